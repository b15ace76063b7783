/*
 * Checks two separate helpers: seeded deals of distinct numbers, and a pulse that raises, holds
 * and lowers an object's alpha. The deals depend on the seed and the calls made since, so a replay
 * must reseed first. The pulse runs on Clock::main(), which the test resets and then advances by
 * hand.
 */
#include "display/Random.h"
#include "display/DisplayObject.h"

#include <gtest/gtest.h>

#include <set>

using namespace display;

TEST(Random, DistinctDealsDrawEachValueOnceAndReplayFromTheirSeed) {
    Random r;
    std::set<int> firsts;
    for (int seed = 1; seed <= 60; ++seed) {
        r.seed(static_cast<std::uint64_t>(seed));
        for (int count = 0; count <= 5; ++count) {
            auto d = r.distinct(count, 5);
            ASSERT_EQ(d.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(std::set<int>(d.begin(), d.end()).size(), d.size());
            for (int v : d)
                EXPECT_TRUE(v >= 0 && v < 5) << v;
            if (count == 2) firsts.insert(d[0]);
        }
    }
    EXPECT_EQ(firsts.size(), 5u); // every value comes first in some deal
    r.seed(7);
    auto a = r.distinct(5, 5);
    r.seed(7);
    EXPECT_EQ(r.distinct(5, 5), a);
    EXPECT_EQ(r.distinct(9, 3).size(), 3u); // no more than there are
    EXPECT_TRUE(r.distinct(3, 0).empty());
    EXPECT_TRUE(r.distinct(-1, 4).empty());
}

TEST(Pulse, RisesHoldsAndFallsAndANewPulseTakesOver) {
    Clock::main().reset();
    DisplayObject o("glow");
    o.alpha = 0;
    pulse(o, 500, 500, 500);
    struct At {
        double t, alpha;
    };
    // The ramps are eased, not linear: halfway up, alpha is 1 - 0.5 * 0.5 = 0.75, and halfway down
    // it is 0.25.
    const At ats[] = {{250, 0.75}, {500, 1}, {900, 1}, {1250, 0.25}, {1500, 0}, {2000, 0}};
    double now = 0;
    for (const At& a : ats) {
        Clock::main().advance(a.t - now);
        now = a.t;
        EXPECT_NEAR(o.alpha, a.alpha, 1e-9) << a.t;
    }
    // Lit again while falling: it rises from where it is and is not pulled down by the old fall.
    pulse(o, 500, 500, 500);
    // 1250 is halfway through the fall, at alpha 0.25. The old fall had 250 left to run, so a
    // leftover tween would show in the checks below.
    Clock::main().advance(1250);
    pulse(o, 500, 500, 500);
    const double from = o.alpha;
    Clock::main().advance(250);
    EXPECT_GT(o.alpha, from);
    Clock::main().advance(500);
    EXPECT_NEAR(o.alpha, 1, 1e-9);
    Clock::main().advance(1000);
    EXPECT_NEAR(o.alpha, 0, 1e-9);
}
