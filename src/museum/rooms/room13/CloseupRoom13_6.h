#pragma once
#include "engine/Room.h"
#include "engine/SwapPuzzle.h"

namespace museum::rooms::room13 {

// The safe in the wall: four digits that turn on a click open it on 6724. Behind its door a
// picture cut into six pieces, swapped two at a time; whole, it gives way to the lever that
// lowers the ladder. The room's copy of the picture follows every swap.
class CloseupRoom13_6 : public engine::Closeup {
  public:
    explicit CloseupRoom13_6(engine::Room& room);

    static constexpr const char* kCode = "6724";
    // The picture the puzzle cuts up, drawn as the room is built (so fetched ahead with it).
    static constexpr const char* kPicture = "paint_zone/painting";
    engine::SwapPuzzle& puzzle() { return puzzle_; }

  private:
    void digitClicked(int k);
    void swapped();

    engine::SwapPuzzle puzzle_;
};

} // namespace museum::rooms::room13
