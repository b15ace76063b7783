#pragma once
#include "engine/Room.h"

namespace museum::rooms::room19 {

// Under the trap door: a pile of toys, taken off from the top, over the chair leg.
class CloseupRoom19_5 : public engine::Closeup {
  public:
    explicit CloseupRoom19_5(engine::Room& room);
};

} // namespace museum::rooms::room19
