#pragma once
#include "engine/Room.h"

namespace museum::rooms::room16 {

// The floor by the mural: the plate (the picture's missing piece) and the crowbar, to take.
class CloseupRoom16_2 : public engine::Closeup {
  public:
    explicit CloseupRoom16_2(engine::Room& room);
};

} // namespace museum::rooms::room16
