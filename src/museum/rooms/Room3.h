#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 3. The digits 7 and 4 on the exhibits open the code box, whose key opens the cabinet;
// the note in it gives the keypad code that switches off the lasers over the screwdriver, and
// the screwdriver takes the grate off the exit.
class Room3 : public engine::RoomOf<Room3> {
  public:
    Room3();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
