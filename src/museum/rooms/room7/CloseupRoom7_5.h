#pragma once
#include "engine/Room.h"
#include "engine/SwapPuzzle.h"

namespace museum::rooms::room7 {

// The painting, cut into 5 x 3 pieces dealt at random; two clicks swap two pieces, and the
// room's copy of the painting follows every swap. Whole again, the painting moves aside from a
// brass plate whose figures only the magnifying glass makes legible.
class CloseupRoom7_5 : public engine::Closeup {
  public:
    explicit CloseupRoom7_5(engine::Room& room);
    // The painting the puzzle cuts up, drawn as the room is built (so fetched ahead with it).
    static constexpr const char* kPainting = "paint_zone/painting";

    engine::SwapPuzzle& puzzle() { return puzzle_; }

  private:
    void swapped();

    engine::SwapPuzzle puzzle_;
};

} // namespace museum::rooms::room7
