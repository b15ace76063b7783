#pragma once
#include "engine/Room.h"

namespace museum::rooms::room13 {

// Beside the crate: the crowbar and the rolled blue painting, to take.
class CloseupRoom13_1 : public engine::Closeup {
  public:
    explicit CloseupRoom13_1(engine::Room& room);

  private:
    int taken_ = 0;
};

} // namespace museum::rooms::room13
