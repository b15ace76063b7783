#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 18. A laboratory: the oven at 0 yields a pot of gel; water poured into the flask shows
// the drawer's code, and the drawer gives the tubes; alcohol, stirring and the gel fill the
// tubes, poured together into the pot; the full pot at 250 breaks the oven, whose side box,
// wired up, turns it into a charge. The charge, its cables and the machine's controller on the
// door, and the heater's key turned in the controller, blow the door open.
class Room18 : public engine::RoomOf<Room18> {
  public:
    Room18();

    void itemClicked(display::Event& e) override;

    // Looks of the room's `oven` window.
    enum OvenLook { GelInside = 1, ChargeInside = 2, Empty = 3, FullPotInside = 4 };
    void showOven(OvenLook look);

  protected:
    void setUp() override;
};

} // namespace museum::rooms
