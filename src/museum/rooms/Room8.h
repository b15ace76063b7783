#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 8, the security office. The red chair placed under the high shelf reaches the door
// handle; the monitors' symbols set the figure lock of the box in the desk drawer, whose key
// opens the file cabinet on the door card; handle and card open the exit door.
class Room8 : public engine::RoomOf<Room8> {
  public:
    Room8();

    void itemClicked(display::Event& e) override;
    // The chair stands under the shelf (its spot is transparent until then).
    bool chairPlaced() const;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
