// A monkey in every room: for each level, seeded random taps, drags, back
// keys, trips to the background and the passing of time, under the sanitizers. Any report, crash
// or exception fails the run; a hang runs into the test's time limit.
//
// MR_MONKEY_SEED (default 1) and MR_MONKEY_STEPS (default 5000) replay or lengthen a run; each
// run first names its level and seed on stderr, so a crash report says how to replay it.
#include "../game/Harness.h"

#include "display/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

using testing_support::Harness;

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    auto n = std::strtoull(v, &end, 10);
    return end && !*end ? n : fallback;
}

void visibleNamed(display::DisplayObject& o, std::vector<display::DisplayObject*>& out) {
    if (!o.visible) return;
    if (!o.name.empty()) out.push_back(&o);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        visibleNamed(o.childAt(i), out);
}

class Monkey {
  public:
    Monkey(Harness& h, int level, std::uint64_t seed) : h_(h), level_(level), rng_(seed) {}

    struct Counts {
        int taps = 0, objectTaps = 0, drags = 0, strokes = 0, backKeys = 0, trips = 0, waits = 0,
            videos = 0, reentries = 0;
        std::size_t mostSteps = 0, steps = 0; // walkthrough steps done by the player, of all
        int total() const {
            return taps + objectTaps + drags + strokes + backKeys + trips + waits + videos;
        }
    };

    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            step();
            if (i % 25 == 24) stayInLevel();
        }
    }
    Counts counts;

  private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    int pick(int n) { return std::uniform_int_distribution<>(0, n - 1)(rng_); }

    display::Point anyPoint() {
        return {uniform(0, display::Stage::kWidth), uniform(0, display::Stage::kHeight)};
    }
    // A point on a visible named object, as a finger on what it sees: a few random points in the
    // object's box, the first one whose tap reaches it; else anywhere.
    display::Point onSomething() {
        std::vector<display::DisplayObject*> named;
        visibleNamed(h_.stage, named);
        for (int tries = 0; tries < 6 && !named.empty(); ++tries) {
            auto* o = named[static_cast<std::size_t>(pick(static_cast<int>(named.size())))];
            // The bar's options button leads out of the level, which starts the room afresh:
            // mostly leave it alone, so that the monkey gets deep into its room.
            if (o->name == "options" && pick(10) != 0) continue;
            auto b = o->bounds();
            if (b.empty()) continue;
            for (int k = 0; k < 4; ++k) {
                display::Point p{uniform(b.x, b.x + b.w), uniform(b.y, b.y + b.h)};
                if (auto* t = h_.stage.hitTest(p.x, p.y); t && o->contains(*t)) return p;
            }
        }
        return anyPoint();
    }
    void frames(double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 60)
            display::Clock::main().advance(std::min(1000.0 / 60, ms - t));
    }
    void step() {
        int r = pick(100);
        if (r < 40) { // a tap on something
            auto p = onSomething();
            h_.stage.pointerDown(p.x, p.y);
            h_.stage.pointerUp(p.x, p.y);
            ++counts.objectTaps;
        } else if (r < 55) { // a tap anywhere
            auto p = anyPoint();
            h_.stage.pointerDown(p.x, p.y);
            h_.stage.pointerUp(p.x, p.y);
            ++counts.taps;
        } else if (r < 67) { // a drag from something to anywhere, in small steps
            auto from = onSomething(), to = anyPoint();
            h_.stage.pointerDown(from.x, from.y);
            const int n = 2 + pick(10);
            for (int i = 1; i <= n; ++i) {
                h_.stage.pointerMove(from.x + (to.x - from.x) * i / n,
                                     from.y + (to.y - from.y) * i / n);
                frames(1000.0 / 60);
            }
            h_.stage.pointerUp(to.x, to.y);
            ++counts.drags;
        } else if (r < 72) { // a press and a release apart, or one that leaves the window
            auto a = onSomething(), b = anyPoint();
            h_.stage.pointerDown(a.x, a.y);
            frames(uniform(0, 300));
            if (pick(3) == 0) {
                h_.stage.pointerLeave();
            } else {
                h_.stage.pointerMove(b.x, b.y);
                h_.stage.pointerUp(b.x, b.y);
            }
            ++counts.strokes;
        } else if (r < 76) {
            h_.events.backKey();
            ++counts.backKeys;
        } else if (r < 79) { // to the background and back, time passing meanwhile
            h_.events.deactivate();
            frames(uniform(0, 500));
            h_.events.activate();
            ++counts.trips;
        } else if (r < 81) { // a rewarded video ends, well or not
            h_.native.deliver("OnPlayVideoSuc", pick(2) ? R"({"videoResult":1})" : "{}");
            ++counts.videos;
        } else { // time passes: timers, delayed calls and tweens run
            frames(pick(4) == 0 ? uniform(500, 3000) : uniform(0, 400));
            ++counts.waits;
        }
    }
    // The monkey may finish the room or walk out to the menus; it is put back into its level.
    void stayInLevel() {
        auto& main = *h_.main;
        bool inLevel = main.game && main.game->visible && main.game->currentRoom == level_ &&
                       main.game->onStageVisible();
        if (main.game && main.game->currentRoom == level_) {
            auto& state = main.game->getCurAnswerState();
            counts.steps = state.size();
            counts.mostSteps =
                std::max(counts.mostSteps,
                         static_cast<std::size_t>(std::count(state.begin(), state.end(), -1)));
        }
        if (inLevel) {
            away_ = 0;
            return;
        }
        if (++away_ < 4) return; // let it wander a little
        away_ = 0;
        h_.enter(level_);
        ++counts.reentries;
    }

    Harness& h_;
    int level_;
    std::mt19937_64 rng_;
    int away_ = 0;
};

class MonkeyInRoom : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(MonkeyInRoom, RandomInputBreaksNothing) {
    const int level = GetParam();
    ASSERT_TRUE(museum::rooms::hasRoom(level)) << "no room for level " << level;
    const std::uint64_t base = envNumber("MR_MONKEY_SEED", 1);
    const int steps = static_cast<int>(envNumber("MR_MONKEY_STEPS", 5000));
    const std::uint64_t seed = base * 1000003u + static_cast<std::uint64_t>(level);
    std::fprintf(stderr,
                 "monkey: level %d, seed %llu (replay: MR_MONKEY_SEED=%llu test_monkey "
                 "--gtest_filter='*Level%02d')\n",
                 level, static_cast<unsigned long long>(seed),
                 static_cast<unsigned long long>(base), level);
    SCOPED_TRACE("level " + std::to_string(level) + ", MR_MONKEY_SEED=" + std::to_string(base));

    Harness h;
    h.native.answers["qiv_getVideoFlag"] = "true"; // the tips dialog's video path too
    display::Random::main().seed(seed);
    h.start();
    h.main->gameInfo.curChapter = level - 1; // as the level select would let it in
    h.enter(level);
    Monkey monkey(h, level, seed);
    monkey.run(steps);
    const auto& c = monkey.counts;
    std::printf("monkey: level %d: %d inputs (%d taps on objects, %d anywhere, %d drags, %d "
                "strokes, %d back keys, %d trips to the background, %d video ends, %d waits), "
                "put back into the level %d times, at most %zu of %zu walkthrough steps done\n",
                level, c.total(), c.objectTaps, c.taps, c.drags, c.strokes, c.backKeys, c.trips,
                c.videos, c.waits, c.reentries, c.mostSteps, c.steps);
    EXPECT_EQ(c.total(), steps);
}

INSTANTIATE_TEST_SUITE_P(Rooms, MonkeyInRoom, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", info.param);
                             return std::string(name);
                         });
