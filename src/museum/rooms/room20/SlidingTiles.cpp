/*
 * Measures how far a rectangular piece can slide by probing the board cell by cell ahead of its
 * leading edge, and rounds coordinates to the grid. It only reads rects; moving a piece is left to
 * the caller.
 */
#include "museum/rooms/room20/SlidingTiles.h"

#include <cmath>

namespace museum::rooms::room20 {

double SlidingTiles::freeDistance(std::size_t i, Dir d) const {
    const TileRect& r = rects.at(i);
    // A piece 112 wide at x = 0 going right probes x = 223, 335 and 447; if all are free the
    // result is 336, and if 335 is taken it is 112.
    double c = kCell;
    for (;;) {
        // The two ends of the leading edge, c - 1 beyond it.
        double ax = 0, ay = 0, bx = 0, by = 0;
        switch (d) {
        case Left:
            ax = bx = r.x - c + 1, ay = r.y, by = r.y + r.height - 1;
            break;
        case Right:
            ax = bx = r.x + r.width + c - 1, ay = r.y, by = r.y + r.height - 1;
            break;
        case Up:
            ay = by = r.y - c + 1, ax = r.x, bx = r.x + r.width - 1;
            break;
        case Down:
            ay = by = r.y + r.height + c - 1, ax = r.x, bx = r.x + r.width - 1;
            break;
        }
        // Both ends share the coordinate that moves, so testing one against the board's edge is
        // enough.
        bool blocked = !onBoard(ax, ay);
        for (std::size_t k = 0; k < rects.size() && !blocked; ++k)
            blocked = k != i && (rects[k].contains(ax, ay) || rects[k].contains(bx, by));
        if (blocked) return c - kCell;
        if (c > 2 * kCell) return c;
        c += kCell;
    }
}

std::array<double, 4> SlidingTiles::freeDistances(std::size_t i) const {
    return {freeDistance(i, Left), freeDistance(i, Right), freeDistance(i, Up),
            freeDistance(i, Down)};
}

// Floor after adding a half also sends negative halves up: 168 gives 224 and -56 gives 0.
double SlidingTiles::snap(double v) {
    return std::floor(v / kCell + 0.5) * kCell;
}

} // namespace museum::rooms::room20
