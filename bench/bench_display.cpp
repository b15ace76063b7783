// Hit testing and the clock: the two things every tap and every frame pay for.
#include "display/Stage.h"
#include "display/Timer.h"

#include <benchmark/benchmark.h>

using namespace display;

namespace {

// 500 objects, 8 levels deep: groups of rectangles, every object named.
void buildTree(DisplayObject& parent, int depth, int& left) {
    // left is shared by the whole recursion, so the tree fills depth first: early branches get all
    // four children, and later ones stop when the count reaches 0.
    for (int i = 0; i < 4 && left > 0; ++i) {
        --left;
        if (depth == 7) {
            auto& r = parent.addChild(std::make_unique<FillRect>(20, 20, 0xffffff, "leaf"));
            r.x = i * 25;
            continue;
        }
        auto& g = parent.addChild(std::make_unique<DisplayObject>("group"));
        g.x = i * 3;
        g.y = i * 2;
        buildTree(g, depth + 1, left);
    }
}

void BM_HitTest500Deep8(benchmark::State& state) {
    Stage stage;
    int left = 500;
    while (left > 0)
        buildTree(stage, 0, left);
    double x = 0;
    for (auto _ : state) {
        // Steps the point right and wraps to 0 once past 900, so consecutive calls test different
        // places.
        x = x > 900 ? 0 : x + 7.3;
        benchmark::DoNotOptimize(stage.hitTest(x, 270));
    }
}
BENCHMARK(BM_HitTest500Deep8);

void BM_FrameWith200TweensAnd100Timers(benchmark::State& state) {
    // The clock is shared by the process, so it is reset here and again at the end.
    Clock::main().reset();
    std::vector<std::unique_ptr<DisplayObject>> objs;
    std::vector<std::unique_ptr<Timer>> timers;
    int ticks = 0;
    for (int i = 0; i < 100; ++i) {
        // Intervals run from 100 to 793, which spreads the ticks over many frames.
        timers.push_back(std::make_unique<Timer>(100 + i * 7));
        timers.back()->onTick = [&ticks] { ++ticks; };
        timers.back()->start();
    }
    auto restart = [&] {
        // The huge duration keeps the tweens running: at 1000 / 60 per pass they would need 60
        // million passes to end.
        for (auto& o : objs)
            tweenTo(*o, 1e9, {.x = 100, .alpha = 0.5});
    };
    for (int i = 0; i < 200; ++i)
        objs.push_back(std::make_unique<DisplayObject>("o"));
    // Must follow the loop above, since restart tweens whatever objs holds when it is called.
    restart();
    for (auto _ : state)
        Clock::main().advance(1000.0 / 60);
    benchmark::DoNotOptimize(ticks);
    objs.clear();
    timers.clear();
    Clock::main().reset();
}
BENCHMARK(BM_FrameWith200TweensAnd100Timers);

} // namespace

BENCHMARK_MAIN();
