#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 16, the stone hall. Both heaps of stones moved, the crowbar levers the statue aside and
// opens the clue view behind it; the clue shows where the mural opens, the mural hides the block
// puzzle, whose dynamite frees the stone key; the key works the door mechanism (right leaf).
// The six-piece picture put in order and its missing plate put in opens the left leaf.
class Room16 : public engine::RoomOf<Room16> {
  public:
    Room16();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
