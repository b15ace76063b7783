#include "museum/rooms/room20/SlidingTiles.h"

#include <gtest/gtest.h>

#include <vector>

using museum::rooms::room20::SlidingTiles;
using museum::rooms::room20::TileRect;

namespace {

constexpr double C = SlidingTiles::kCell;

// Pieces given in cells: column, row, width, height.
SlidingTiles board(const std::vector<TileRect>& cells) {
    SlidingTiles b;
    for (auto& c : cells)
        b.rects.push_back({c.x * C, c.y * C, c.width * C, c.height * C});
    return b;
}

// The window's layout: the key tile (piece 5) in the second row's last cell.
const std::vector<TileRect> kWindow{{2, 2, 2, 1}, {0, 2, 1, 2}, {3, 0, 1, 1}, {1, 1, 2, 1},
                                    {3, 1, 1, 1}, {1, 2, 1, 2}, {2, 0, 1, 1}, {2, 3, 2, 1}};

} // namespace

TEST(SlidingTiles, FreeDistancesRunCellByCellUpToThePiecesAndTheEdges) {
    struct Case {
        std::vector<TileRect> cells;
        std::size_t piece;
        std::array<double, 4> expect; // left, right, up, down, in cells
    };
    const Case cases[] = {
        // The window as built: the key tile is boxed in; the free cells are at the top left.
        {kWindow, 4, {0, 0, 0, 0}},
        {kWindow, 3, {1, 0, 0, 0}},
        {kWindow, 6, {2, 0, 0, 0}},
        {kWindow, 1, {0, 0, 2, 0}},
        // Alone on the board a single cell goes three cells at most, and not past the edges.
        {{{0, 0, 1, 1}}, 0, {0, 3, 0, 3}},
        {{{1, 2, 1, 1}}, 0, {1, 2, 2, 1}},
        {{{3, 3, 1, 1}}, 0, {3, 0, 3, 0}},
        // Both ends of a two-cell edge are probed: a piece before either end stops it.
        {{{0, 0, 1, 2}, {3, 1, 1, 1}}, 0, {0, 2, 0, 2}},
        {{{0, 0, 2, 1}, {1, 3, 1, 1}}, 0, {0, 2, 0, 2}},
    };
    for (auto& c : cases) {
        const SlidingTiles b = board(c.cells);
        const auto d = b.freeDistances(c.piece);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d[static_cast<std::size_t>(k)], c.expect[static_cast<std::size_t>(k)] * C)
                << "piece " << c.piece + 1 << " of " << c.cells.size() << ", direction " << k;
    }
}

TEST(SlidingTiles, TheBoardsEdgeOrTwoPiecesAtOnceStopItOnceNeverBelowNothing) {
    // At the edge with seven other pieces on the board the probe point off the board lowers the
    // distance by one cell, not by one per piece.
    SlidingTiles b = board(kWindow);
    for (std::size_t i = 0; i < b.rects.size(); ++i)
        for (auto d :
             {SlidingTiles::Left, SlidingTiles::Right, SlidingTiles::Up, SlidingTiles::Down}) {
            const double got = b.freeDistance(i, d);
            EXPECT_GE(got, 0) << "piece " << i + 1 << ", direction " << d;
            EXPECT_LE(got, 3 * C);
        }
    EXPECT_EQ(b.freeDistance(1, SlidingTiles::Left), 0);  // column 1
    EXPECT_EQ(b.freeDistance(7, SlidingTiles::Down), 0);  // last row
    EXPECT_EQ(b.freeDistance(2, SlidingTiles::Right), 0); // last column
    EXPECT_EQ(b.freeDistance(2, SlidingTiles::Up), 0);    // first row
    // One piece before each end of a two-cell edge: stopped at once, not sent back a cell.
    SlidingTiles two = board({{1, 0, 1, 2}, {0, 0, 1, 1}, {0, 1, 1, 1}});
    EXPECT_EQ(two.freeDistance(0, SlidingTiles::Left), 0);
    // Free for two cells, then two pieces: two cells.
    SlidingTiles far = board({{0, 0, 2, 1}, {0, 3, 1, 1}, {1, 3, 1, 1}});
    EXPECT_EQ(far.freeDistance(0, SlidingTiles::Down), 2 * C);
}

TEST(SlidingTiles, SnapsToTheNearestCellHalvesUp) {
    EXPECT_EQ(SlidingTiles::snap(55.9), 0);
    EXPECT_EQ(SlidingTiles::snap(56), C);
    EXPECT_EQ(SlidingTiles::snap(167.9), C);
    EXPECT_EQ(SlidingTiles::snap(168), 2 * C);
    EXPECT_EQ(SlidingTiles::snap(-20), 0);
    EXPECT_EQ(SlidingTiles::snap(336), 3 * C);
}
