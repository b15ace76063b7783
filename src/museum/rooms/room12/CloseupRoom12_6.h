#pragma once
#include "engine/Room.h"

namespace museum::rooms::room12 {

// The lock of the glass door: its key is stuck, and the hairpin pushes it out.
class CloseupRoom12_6 : public engine::Closeup {
  public:
    explicit CloseupRoom12_6(engine::Room& room);
};

} // namespace museum::rooms::room12
