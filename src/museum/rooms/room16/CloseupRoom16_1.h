#pragma once
#include "engine/Room.h"

#include <array>

namespace museum::rooms::room16 {

// The six-piece picture: two rows of three places, piece 4 missing. A piece next to the gap
// slides into it; in order (1 2 3 / 4 5 6) the plate fills the gap and the left leaf opens.
class CloseupRoom16_1 : public engine::Closeup {
  public:
    explicit CloseupRoom16_1(engine::Room& room);

    // Piece numbers by place, row after row.
    std::array<std::array<int, 3>, 2> grid{{{3, 4, 1}, {2, 5, 6}}};
    bool gridComplete = false;

  private:
    void clicked(int piece);
    void putPlate();
    void layOut();
    std::array<display::Point, 6> origPos{}; // place r * 3 + c
};

} // namespace museum::rooms::room16
