#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 2. The handle from the floor opens the fire-extinguisher case, the extinguisher smashes
// the vase, the lock pick inside opens the lid of the door panel, and its three switches set as
// the note shows open the door.
class Room2 : public engine::RoomOf<Room2> {
  public:
    Room2();

    void itemClicked(display::Event& e) override;
    void goBack() override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
