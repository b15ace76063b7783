#pragma once
#include "display/QuarterTurn.h"
#include "engine/Room.h"

#include <vector>

namespace museum::rooms::room5 {

// The metal cabinet. The key opens the plate over its lock: three circles that turn a quarter
// clockwise per tap. Set as the wall design shows (the first circle at 90 degrees, the second
// at 180, the third at 0), they open the door on the ladder.
class CloseupRoom5_2 : public engine::Closeup {
  public:
    static constexpr int kSolution[3] = {90, 180, 0};
    static constexpr display::Ms kOpenDelayMs = 600;

    explicit CloseupRoom5_2(engine::Room& room);

    bool lockDone = false;
    std::vector<display::QuarterTurn> circles; // circle1 to circle3

  private:
    void turn(std::size_t i);
    void open();
    bool unlocked_ = false;
    bool ladderTaken_ = false;
};

} // namespace museum::rooms::room5
