#pragma once
#include "engine/Room.h"

#include "display/Timer.h"

namespace museum::rooms {

// A room drawn in code for levels whose art and puzzles are not made yet: a lever in its one
// close-up unlocks the door. It runs the whole level sequence.
class StandInRoom : public engine::Room {
  public:
    explicit StandInRoom(int level);
    void itemClicked(display::Event& e) override;
    void goBack() override;
};

class StandInCloseup : public engine::Closeup {
  public:
    StandInCloseup(engine::Room& room, int level, int k);
};

} // namespace museum::rooms
