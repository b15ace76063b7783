/*
 * Checks quarter-step turning, where the logical angle is kept apart from the angle being drawn.
 * turn() moves degrees() on at once and leaves a tween on the shared Clock::main() to bring the
 * object's rotation after it. The tests move that clock by hand, and those that turn something
 * start and end with it reset.
 */
#include "display/QuarterTurn.h"
#include "display/Clock.h"

#include <gtest/gtest.h>

using namespace display;

namespace {
// Declared first in a test, so destroyed last: the closing reset runs once the turns and objects
// are gone.
struct Fresh {
    Fresh() { Clock::main().reset(); }
    ~Fresh() { Clock::main().reset(); }
};
} // namespace

TEST(QuarterTurn, AnglesFoldIntoTheNearestQuarter) {
    // Angles wrap as well as round: -450 plus two full turns is 270, quarter 3, while 359 rounds
    // up to a full turn and gives 0, not 4.
    const std::pair<double, int> cases[] = {{0, 0},    {90, 1},  {180, 2}, {270, 3},
                                            {360, 0},  {450, 1}, {-90, 3}, {-180, 2},
                                            {-450, 3}, {44, 0},  {46, 1},  {359, 0}};
    for (auto [deg, q] : cases)
        EXPECT_EQ(quarterOf(deg), q) << deg;
}

TEST(QuarterTurn, StartsAtThePlacedAngleTurnsClockwiseAndComesRoundInFour) {
    Fresh f;
    DisplayObject o("ring");
    o.rotation = -90; // placed at 270
    QuarterTurn t(o);
    EXPECT_EQ(t.degrees(), 270);
    EXPECT_DOUBLE_EQ(o.rotation, 270);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        t.turn();
        seen.push_back(t.degrees()); // at once, before the picture has moved
        Clock::main().advance(1000);
        EXPECT_DOUBLE_EQ(o.rotation, t.degrees()); // lands on the quarter, never 360
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 90, 180, 270}));
}

TEST(QuarterTurn, ThePictureTurnsForwardAndQuickTapsEachAddAQuarter) {
    Fresh f;
    DisplayObject o("ring");
    o.rotation = 270;
    QuarterTurn t(o, 200);
    t.turn();
    Clock::main().advance(100);
    EXPECT_GT(o.rotation, 270); // on its way clockwise through 315, not back through 180
    EXPECT_LT(o.rotation, 360);
    // The second turn counts from the first one's goal, 0, and not from the angle drawn at that
    // moment, so the goal becomes 90.
    t.turn(); // before the first has landed
    EXPECT_EQ(t.degrees(), 90);
    Clock::main().advance(100);
    EXPECT_GT(o.rotation, 0);
    EXPECT_LT(o.rotation, 90);
    Clock::main().advance(200);
    EXPECT_DOUBLE_EQ(o.rotation, 90);
}

TEST(QuarterTurn, ATurnDiesWithItsObject) {
    Fresh f;
    auto o = std::make_unique<DisplayObject>("ring");
    QuarterTurn t(*o);
    t.turn();
    o.reset();
    Clock::main().advance(1000); // the tween would write into the gone object
    EXPECT_EQ(Clock::main().runningTweens(), 0u);
}

TEST(QuarterTurn, StandAtComparesEveryTurnInOrder) {
    Fresh f;
    DisplayObject a("a"), b("b");
    b.rotation = 180;
    std::vector<QuarterTurn> turns;
    turns.emplace_back(a);
    turns.emplace_back(b);
    EXPECT_TRUE(standAt(turns, {0, 180}));
    // 360 counts as 0 and -180 as 180; a list shorter or longer than the turns fails.
    EXPECT_TRUE(standAt(turns, {360, -180}));
    EXPECT_FALSE(standAt(turns, {180, 0}));
    EXPECT_FALSE(standAt(turns, {0}));
    EXPECT_FALSE(standAt(turns, {0, 180, 0}));
}
