#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 11, the storeroom. Four relic chips lie about: under the loose tile (with the first
// note), on the shelf (with the knife), in the box the knife cuts open (with the screwdriver)
// and behind the vent the screwdriver opens (with the second note). Set in the chest's sockets
// in the second note's order they bring up the star; all five in the first note's order open
// the chest on the door key.
class Room11 : public engine::RoomOf<Room11> {
  public:
    Room11();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
