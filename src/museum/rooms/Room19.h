#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 19. The drawer's cable starts the television's peg game, whose solution lights the
// screen on the register's digits; the centred film shows which of them go on white keys and
// which on black. The handle below the window opens the trap door on the toys and the chair
// leg, the vase's screwdriver opens the fan, whose blade cuts the radio's speakers open on the
// register's handle. The pulled handle shows the order of the tiles, the tiles give the key,
// and the mended stool under the window reaches the lock.
class Room19 : public engine::RoomOf<Room19> {
  public:
    Room19();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;

  private:
    void trapDoor();
    void fan();
};

} // namespace museum::rooms
