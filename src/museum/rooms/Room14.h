#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 14, the armoury. The grenade from the table smashes the weapon case for its knife and
// powder magazine; the cannon, taken apart, is propped on the stool; rope and knife make a fuse,
// the magazine gives its powder, matchbox and match a flame. Ball and powder in, the fuse fitted
// and lit, the shot blasts the exit door open.
class Room14 : public engine::RoomOf<Room14> {
  public:
    Room14();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
