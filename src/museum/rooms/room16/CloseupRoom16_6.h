#pragma once
#include "engine/Room.h"

namespace museum::rooms::room16 {

// The door and its mechanism: the stone key fits the socket, and worked it opens the right leaf.
class CloseupRoom16_6 : public engine::Closeup {
  public:
    explicit CloseupRoom16_6(engine::Room& room);
};

} // namespace museum::rooms::room16
