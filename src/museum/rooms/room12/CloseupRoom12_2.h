#pragma once
#include "engine/Room.h"

namespace museum::rooms::room12 {

// The attic hatch in the ceiling: the key opens it, and the photo of the painting lies inside.
class CloseupRoom12_2 : public engine::Closeup {
  public:
    explicit CloseupRoom12_2(engine::Room& room);
};

} // namespace museum::rooms::room12
