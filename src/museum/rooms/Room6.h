#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 6. The handle from the floor opens the table's drawer on one clock weight; the lighter
// lights the candles in the painting's order, 2, 3, 1, and the painting rises on the other
// weight; the key in the shoes unlocks the clock, both weights hung in it open its cabin on the
// crowbar, and the crowbar pries the planks off the exit.
class Room6 : public engine::RoomOf<Room6> {
  public:
    Room6();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
