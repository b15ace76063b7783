#pragma once
#include "engine/Room.h"

namespace engine {
class Intro;
}

namespace museum::rooms {

// Level 1, the room of the tutorial. The exit door is behind a security panel: open its cover
// with the screwdriver, set its four switches as the four notes say and cut its wire.
class Room1 : public engine::RoomOf<Room1> {
  public:
    Room1();

    void itemClicked(display::Event& e) override;
    void goBack() override;

    // The tutorial overlay of the game view (present in every game view).
    static engine::Intro* intro();

  protected:
    void setUp() override;
};

} // namespace museum::rooms
