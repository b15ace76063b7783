#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 5. The spike from the shelf opens the pipe on the cabinet's key; the three circles of
// the cabinet's lock are set as the wall design shows; the ladder from the cabinet stands under
// the vent, and the screwdriver (glue, tip and handle put together) opens it.
class Room5 : public engine::RoomOf<Room5> {
  public:
    Room5();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
