#pragma once
#include "engine/Room.h"

namespace museum::rooms::room19 {

// Below the window: the trap door's handle, and the vase with the screwdriver inside.
class CloseupRoom19_4 : public engine::Closeup {
  public:
    explicit CloseupRoom19_4(engine::Room& room);

  private:
    void tookOne();
    int taken_ = 0;
};

} // namespace museum::rooms::room19
