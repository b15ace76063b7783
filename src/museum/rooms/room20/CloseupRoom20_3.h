#pragma once
#include "engine/Room.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace display {
class LineLayer;
}

namespace museum::rooms::room20 {

// The table: the rope, the telescope's number dials, its lens slots and the sky view. The two
// numbers of each dial turn the telescope onto the stars; the lenses in the order the maker's
// plate shows bring them into focus; with the pen and paper the figure of the star map is copied
// star by star, without lifting the pen.
class CloseupRoom20_3 : public engine::Closeup {
  public:
    explicit CloseupRoom20_3(engine::Room& room);

    static constexpr int kStars = 20;

    bool codeDone = false;
    // Row b's two values, then row a's.
    std::array<int, 4> curCode{0, 0, 0, 0};
    // Per row, which of its two values the next digit replaces.
    std::array<int, 2> curSelect{0, 0};
    // The lens each slot holds (1 or 2), or 0: slot 1 holds lens 2 and slot 2 lens 1.
    std::array<int, 3> lens{2, 1, 0};
    std::optional<int> oldLens; // the selected slot, 1 .. 3
    std::vector<int> curStarPath;
    struct StarJoins {
        std::set<int> joined;
        int paths = 0;
    };
    std::array<StarJoins, kStars + 1> curMapPath{}; // by star number, 1 .. 20
    bool wrongStar = false;
    display::LineLayer* lines = nullptr; // the copied lines, over the star field

  private:
    void digit(int row, int d);
    void slot(int k);
    void placeLenses();
    void openView();
    void resetDrawing();
    void star(int n);
};

} // namespace museum::rooms::room20
