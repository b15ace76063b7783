#pragma once
#include "engine/Room.h"

#include <array>

namespace museum::rooms::room20 {

// The radio: its circuit, two loose cables, the spark that lights the flare, and the sending
// of the copied stars. Each circuit piece turns a quarter (a straight one a half) per tap;
// turned so that their wires join from the battery to the aerial, the set works, and with both
// cables plugged in it sparks.
class CloseupRoom20_6 : public engine::Closeup {
  public:
    explicit CloseupRoom20_6(engine::Room& room);

    static constexpr int kPieces = 11;
    // The states of s1 .. s11 that join the wires.
    static constexpr std::array<int, kPieces> kJoined{4, 2, 2, 1, 3, 1, 1, 4, 1, 2, 2};

    // The copied constellation has been sent; the room reads it when the flare goes down.
    bool coordsSend = false;

  private:
    void turn(int n);
    void radio();
    void spark(bool markStep);
};

} // namespace museum::rooms::room20
