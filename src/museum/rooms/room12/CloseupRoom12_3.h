#pragma once
#include "engine/Room.h"

namespace museum::rooms::room12 {

// The armchair's seat: the hairpin lies on its cushion.
class CloseupRoom12_3 : public engine::Closeup {
  public:
    explicit CloseupRoom12_3(engine::Room& room);
};

} // namespace museum::rooms::room12
