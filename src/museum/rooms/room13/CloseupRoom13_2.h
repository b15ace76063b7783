#pragma once
#include "engine/Room.h"

namespace museum::rooms::room13 {

// The desk's locked drawer: the crowbar breaks its hasp; inside lie the lever blueprint and the
// vent key.
class CloseupRoom13_2 : public engine::Closeup {
  public:
    explicit CloseupRoom13_2(engine::Room& room);

  private:
    int taken_ = 0;
};

} // namespace museum::rooms::room13
