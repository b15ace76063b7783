#pragma once
#include "engine/Room.h"

#include "display/Timer.h"

namespace testing_support {

// A plain room drawn in code, for tests of the level sequence and of engine mechanisms apart
// from any real room: a lever in its one close-up unlocks the door.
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

// While on, every level plays the stand-in room (the Harness turns it off when it ends).
void useStandIns(bool on);

} // namespace testing_support
