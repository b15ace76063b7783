#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 4. The cabinet's note gives the time that opens the clock; the notes under the chair and
// in the clock each give half of the chest's pin order; pliers and the hat's hairpin make the
// lock pick that opens the chest, whose key unlocks the door.
class Room4 : public engine::RoomOf<Room4> {
  public:
    Room4();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
