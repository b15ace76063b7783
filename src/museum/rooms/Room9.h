#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 9. The crowbar pries the fuse box open; the fuse from under the bench and the tape from
// the toolbox give the keypad power; the keycard behind the painting goes into it, and the code
// on the plate behind the painting lifts the bars from the exit.
class Room9 : public engine::RoomOf<Room9> {
  public:
    Room9();

    void itemClicked(display::Event& e) override;

    // Set by the fuse box (close-up 4), read by the keypad (close-up 5).
    bool fusePlaced = false;
    bool wiresPlaced = false;
    bool powered() const { return fusePlaced && wiresPlaced; }
    // The fuse box gives power: the keypad's lamps light, in the room and in its close-ups.
    void powerUp();

  protected:
    void setUp() override;
};

} // namespace museum::rooms
