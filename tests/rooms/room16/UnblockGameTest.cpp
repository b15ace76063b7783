#include "Harness.h"

#include "engine/GeomUtil.h"
#include "museum/rooms/room16/UnblockGame.h"

#include <random>

using display::Point;
using engine::GeomUtil;
using museum::rooms::room16::Block;
using museum::rooms::room16::UnblockGame;

namespace {

TEST(GeomUtil, PointInQuadIsStrictForEitherWinding) {
    struct Case {
        double px, py;
        bool inside;
    };
    // The square (0,0)-(80,0)-(80,80)-(0,80), and a slanted quad.
    const Case square[] = {{40, 40, true},  {1, 1, true},    {79, 79, true},  {0, 40, false},
                           {80, 40, false}, {40, 0, false},  {40, 80, false}, {0, 0, false},
                           {-1, 40, false}, {81, 81, false}, {40, 120, false}};
    for (auto c : square) {
        EXPECT_EQ(GeomUtil::pointInQuad(c.px, c.py, 0, 0, 80, 0, 80, 80, 0, 80), c.inside)
            << c.px << "," << c.py;
        EXPECT_EQ(GeomUtil::pointInQuad(c.px, c.py, 0, 0, 0, 80, 80, 80, 80, 0), c.inside)
            << "reversed " << c.px << "," << c.py;
    }
    // A kite: (50,0) (100,50) (50,100) (0,50).
    const Case kite[] = {{50, 50, true}, {10, 10, false}, {25, 25, false}, {26, 30, true}};
    for (auto c : kite)
        EXPECT_EQ(GeomUtil::pointInQuad(c.px, c.py, 50, 0, 100, 50, 50, 100, 0, 50), c.inside)
            << c.px << "," << c.py;
    EXPECT_EQ(GeomUtil::crossSign(0, 0, 10, 0, 5, 5), 1);
    EXPECT_EQ(GeomUtil::crossSign(0, 0, 10, 0, 5, -5), -1);
    EXPECT_EQ(GeomUtil::crossSign(0, 0, 10, 0, 20, 0), 0);
}

// The puzzle on its own on the stage, played with pointer events.
struct Board : ::testing::Test {
    Board() {
        h.start(1);
        h.advance(2100);
        game = &h.stage.addChild(std::make_unique<UnblockGame>(h.stage, [this] { ++solved; }));
    }
    Block& block(int n) { return *game->blocks.at(static_cast<std::size_t>(n - 1)); }
    // The block's middle on the stage.
    Point middle(Block& b) { return b.localToGlobal({b.size.width / 2, b.size.height / 2}); }
    void press(Block& b) {
        auto p = middle(b);
        at = p;
        h.stage.pointerDown(p.x, p.y);
    }
    void move(double dx, double dy, int steps = 8) {
        for (int i = 1; i <= steps; ++i)
            h.stage.pointerMove(at.x + dx * i / steps, at.y + dy * i / steps);
        at = {at.x + dx, at.y + dy};
    }
    void release() { h.stage.pointerUp(at.x, at.y); }
    // A finger drag of block n by (dx, dy), let go, and its glide over.
    void drag(int n, double dx, double dy) {
        press(block(n));
        move(dx, dy);
        release();
        h.advance(400);
    }
    int sounds() const {
        int n = 0;
        for (auto& p : h.audio.plays())
            n += p.name == "SFXRoom8Handle";
        return n;
    }
    // No two blocks share any area, and all lie in the grid.
    void expectNoOverlap() {
        for (auto* a : game->blocks) {
            if (!a->visible) continue;
            EXPECT_GE(a->x, 0);
            EXPECT_LE(a->x + a->size.width, 480);
            EXPECT_GE(a->y, 0);
            EXPECT_LE(a->y + a->size.height, 480);
            for (auto* b : game->blocks) {
                if (a == b || !b->visible) continue;
                ASSERT_FALSE(a->x < b->x + b->size.width && b->x < a->x + a->size.width &&
                             a->y < b->y + b->size.height && b->y < a->y + a->size.height)
                    << a->name << " at " << a->x << "," << a->y << " overlaps " << b->name << " at "
                    << b->x << "," << b->y;
            }
        }
    }
    testing_support::Harness h;
    UnblockGame* game = nullptr;
    int solved = 0;
    Point at;
};

TEST_F(Board, ProbeStopsAtTheNextBlockOrTheGridEdge) {
    struct Case {
        int block;
        Point from;
        int dx, dy;
        Point limit;
    };
    const Case cases[] = {
        {9, {240, 190}, 1, 0, {240, 190}}, // the dynamite touches block 4
        {9, {0, 190}, -1, 0, {0, 190}},    // the grid's left edge
        {6, {240, 30}, -1, 0, {0, 30}},    // row 1 is free to the left
        {8, {320, 350}, 1, 0, {320, 350}}, // block 5 is right there
        {8, {160, 350}, -1, 0, {80, 350}}, // block 1 in column 1
        {2, {430, 80}, 0, -1, {430, 80}},  // block 6 above
        {1, {30, 400}, 0, 1, {30, 480}},   // the grid's bottom
        {1, {30, 240}, 0, -1, {30, 240}},  // the dynamite above
        {3, {430, 480}, 0, 1, {0, 480}},   // already at the bottom
        {4, {270, 80}, 0, -1, {270, 80}},  // block 6 above
        {5, {350, 160}, 0, -1, {350, 80}}, // one free cell above
    };
    for (auto c : cases) {
        Point l = game->getLimits(c.from, c.dx, c.dy, block(c.block));
        EXPECT_EQ(l.x, c.limit.x) << "block " << c.block;
        EXPECT_EQ(l.y, c.limit.y) << "block " << c.block;
    }
}

TEST_F(Board, TheShortestSolutionTakesSevenMoves) {
    drag(6, -80, 0);
    drag(2, 0, -80);
    drag(7, -240, 0);
    drag(5, 0, 80);
    drag(8, -80, 0);
    drag(4, 0, 160);
    EXPECT_EQ(game->moves, 6);
    EXPECT_EQ(solved, 0);
    press(block(9));
    move(240, 0);
    release();
    EXPECT_EQ(solved, 0) << "solved only when the glide ends";
    h.advance(400);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(game->moves, 7);
    EXPECT_EQ(sounds(), 7);
    EXPECT_EQ(game->gameState, "over");
    EXPECT_FALSE(block(9).visible);
    // Over: presses are refused.
    const double x = block(6).x;
    press(block(6));
    move(80, 0);
    release();
    h.advance(400);
    EXPECT_EQ(block(6).x, x);
    EXPECT_EQ(solved, 1);
}

TEST_F(Board, DragsFollowTheAxisAndStopAtObstacles) {
    // Across the axis nothing moves.
    drag(9, 0, 120);
    EXPECT_EQ(block(9).y, 160);
    EXPECT_EQ(block(9).x, 0);
    // Past an obstacle the block touches it: block 6 runs left to the edge.
    drag(6, -400, 0);
    EXPECT_EQ(block(6).x, 0);
    EXPECT_EQ(block(6).dataObj.x, 1);
    // Over several free cells it is one move.
    EXPECT_EQ(game->moves, 1);
    EXPECT_EQ(sounds(), 1);
    // Block 1 goes down to the bottom and no further.
    drag(1, 0, 300);
    EXPECT_EQ(block(1).y, 320);
    EXPECT_EQ(block(1).dataObj.y, 5);
}

TEST_F(Board, ReleaseRoundsToTheNearestCellHalvesUp) {
    // A tap glides nowhere: no move, no sound.
    press(block(6));
    release();
    h.advance(200);
    EXPECT_EQ(game->moves, 0);
    EXPECT_EQ(sounds(), 0);
    struct Case {
        double dx;
        double x; // where block 6 ends (it starts at 240)
    } cases[] = {{-39, 240}, {-40, 240}, {-41, 160}, {-120, 160}, {-121, 80}};
    for (auto c : cases) {
        press(block(6));
        move(c.dx, 0);
        release();
        h.advance(400);
        EXPECT_EQ(block(6).x, c.x) << c.dx;
        drag(6, 240 - block(6).x, 0); // back
    }
}

TEST_F(Board, GlidesAtTwoHundredUnitsPerSecond) {
    // 40 units: 0.2 s.
    press(block(6));
    move(-120, 0);
    release();
    h.advance(150);
    EXPECT_LT(block(6).x, 160);
    h.advance(60);
    EXPECT_EQ(block(6).x, 160);
    // 10 units: 0.1 s, the shortest glide.
    press(block(6));
    move(-90, 0);
    release();
    h.advance(80);
    EXPECT_NE(block(6).x, 80);
    h.advance(30);
    EXPECT_EQ(block(6).x, 80);
}

TEST_F(Board, LeavingTheWindowLetsGo) {
    press(block(6));
    move(-75, 0);
    h.stage.pointerLeave();
    h.advance(400);
    EXPECT_EQ(block(6).x, 160);
    EXPECT_FALSE(game->dragging);
    EXPECT_EQ(game->moves, 1);
}

TEST_F(Board, PressingAGlidingBlockDropsThatMove) {
    press(block(6));
    move(-60, 0);
    release();
    h.advance(30);
    press(block(6)); // caught mid-glide
    release();
    h.advance(400);
    EXPECT_EQ(block(6).x, 160);
    EXPECT_EQ(game->moves, 0);
    EXPECT_EQ(sounds(), 0);
}

// A block dragged towards a neighbour that is still gliding into its column stops at the space
// the neighbour is taking.
TEST_F(Board, ABlockNeverEntersTheSpaceAGlidingNeighbourTakes) {
    // Block 7 (row 6) let go 35 units into column 1: it glides on into the corner.
    press(block(7));
    move(-205, 0);
    release();
    h.advance(20);
    ASSERT_GT(block(7).x, 20) << "still gliding";
    // Meanwhile block 1 (column 1, rows 4-5) is pushed down towards row 6.
    press(block(1));
    move(0, 80);
    expectNoOverlap();
    release();
    h.advance(400);
    expectNoOverlap();
    EXPECT_EQ(block(7).x, 0);
    EXPECT_EQ(block(1).y, 240);
    EXPECT_EQ(game->moves, 1);
}

TEST_F(Board, BlocksNeverOverlapWhateverTheTiming) {
    std::mt19937 rnd(16);
    for (int round = 0; round < 300; ++round) {
        Block& b = block(static_cast<int>(rnd() % 9) + 1);
        press(b);
        const double d = static_cast<double>(rnd() % 321) - 160;
        for (int i = 0; i < 4; ++i) {
            move(b.horizontal() ? d / 4 : 0, b.horizontal() ? 0 : d / 4, 1);
            expectNoOverlap();
            h.advance(static_cast<double>(rnd() % 20));
        }
        release();
        const double wait = static_cast<double>(rnd() % 120);
        for (double t = 0; t < wait; t += 10) {
            h.advance(10);
            expectNoOverlap();
        }
        if (HasFatalFailure() || game->gameState == "over") break;
    }
    h.advance(1000);
    expectNoOverlap();
    for (auto* b : game->blocks) {
        if (!b->visible) continue;
        EXPECT_EQ(b->x, (b->dataObj.x - 1) * 80);
        EXPECT_EQ(b->y, (b->dataObj.y - 1) * 80);
    }
}

} // namespace
