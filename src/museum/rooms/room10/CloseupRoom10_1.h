#pragma once
#include "engine/Room.h"

namespace museum::rooms::room10 {

// The skull on its ledge: the gem in its jaws and the bone beside it, to take.
class CloseupRoom10_1 : public engine::Closeup {
  public:
    explicit CloseupRoom10_1(engine::Room& room);

  private:
    int taken_ = 0;
};

} // namespace museum::rooms::room10
