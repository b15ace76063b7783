#pragma once
#include "engine/Room.h"
#include "engine/Sockets.h"

namespace museum::rooms::room11 {

// The chest: five sockets in its front for the relics. Ring, triangle, square, circle in the
// first four bring up the star in the fifth; square, circle, triangle, ring, star open it on the
// door key.
class CloseupRoom11_5 : public engine::Closeup {
  public:
    explicit CloseupRoom11_5(engine::Room& room);

    engine::Sockets sockets;
    bool relic5Show = false;

  private:
    void socket(int k);
    void open();
};

} // namespace museum::rooms::room11
