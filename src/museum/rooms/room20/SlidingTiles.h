#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace museum::rooms::room20 {

// A piece's place on the window's board, in board units.
struct TileRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool contains(double px, double py) const {
        return x <= px && px < x + width && y <= py && py < y + height;
    }
    bool operator==(const TileRect&) const = default;
};

// The window's sliding puzzle: a board of 4 x 4 cells of 112 units with rectangular pieces on
// the grid. A piece moves along one axis at a time, never into another piece or off the board.
class SlidingTiles {
  public:
    static constexpr double kCell = 112;
    static constexpr double kBoard = 4 * kCell;
    enum Dir { Left, Right, Up, Down };

    std::vector<TileRect> rects;

    // How far piece `i` can go towards `d` in whole cells (0, 112, 224 or 336): the next cell
    // is tried at both ends of the leading edge, up to three cells; another piece or the
    // board's edge there stops it, and lowers the distance by one cell however many things
    // stand there.
    double freeDistance(std::size_t i, Dir d) const;
    // Left, right, up and down.
    std::array<double, 4> freeDistances(std::size_t i) const;
    // The nearest grid line, halves rounding up.
    static double snap(double v);
    static bool onBoard(double px, double py) {
        return px >= 0 && px < kBoard && py >= 0 && py < kBoard;
    }
};

} // namespace museum::rooms::room20
