// Idle: a drawn stage with nothing changing and nothing due. Over 10 s the loop must present
// no frame and use under 1 % of one core (user + system time of the whole process, its sound
// thread included). Also the frame rate while a tween runs.
#include "SdlBenchScene.h"
#include "platform/sdl/SdlHost.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// A running total, so callers subtract two readings. With several busy threads it can grow faster
// than wall time.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto sec = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

void idle(benchmark::State& state, bool headless) {
    // Checked before the host is built, so a skipped case creates no window and no scratch folder.
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under Xvfb for the windowed case");
        return;
    }
    const double seconds = static_cast<double>(state.range(0));
    auto dir =
        std::filesystem::temp_directory_path() / ("mr-bench-idle-" + std::to_string(::getpid()));
    platform::sdl::Options o;
    o.headless = headless;
    platform::sdl::SdlHost host(o);
    auto scene = sdlbench::buildScene(host.stage(), dir);
    // Runs before the counters are read, so the cost of the first drawing stays out of the idle
    // figures.
    host.run([&] { host.requestQuit(); }); // the first frame
    for (auto _ : state) {
        std::uint64_t frames0 = host.framesPresented(), passes0 = host.passes();
        double cpu0 = cpuSeconds();
        auto t0 = std::chrono::steady_clock::now();
        // host.run() blocks this thread, so the quit comes from another one that sleeps meanwhile.
        // requestQuit must therefore keep working when called from outside the loop's thread.
        std::thread quitter([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            host.requestQuit();
        });
        host.run();
        // A std::thread that is still joinable when destroyed ends the program, so join before
        // leaving the iteration.
        quitter.join();
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double cpu = cpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        // Share of one core: 0.05 s of CPU over 10 s of wall time gives 0.5.
        state.counters["cpu_percent"] = 100 * cpu / wall;
        state.counters["frames"] = static_cast<double>(host.framesPresented() - frames0);
        // Passes are counted apart from frames, which shows how often the loop woke without
        // presenting.
        state.counters["passes"] = static_cast<double>(host.passes() - passes0);
    }
    std::filesystem::remove_all(dir);
}

// While a tween runs the loop draws at about the display rate, and no faster.
void BM_SdlTweenRate(benchmark::State& state) {
    auto dir =
        std::filesystem::temp_directory_path() / ("mr-bench-tween-" + std::to_string(::getpid()));
    platform::sdl::Options o;
    o.headless = true;
    platform::sdl::SdlHost host(o);
    auto scene = sdlbench::buildScene(host.stage(), dir);
    host.run([&] { host.requestQuit(); });
    for (auto _ : state) {
        std::uint64_t frames0 = host.framesPresented();
        double cpu0 = cpuSeconds();
        auto t0 = std::chrono::steady_clock::now();
        display::Tween::Options opt;
        // The tween itself ends the run, so no timer thread is needed here; set this before
        // tweenTo receives the options.
        opt.onFinish = [&] { host.requestQuit(); };
        display::tweenTo(*scene.slots[0], 1000, {.x = 600}, opt);
        host.run();
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(wall);
        // Divides by the measured time, not the nominal second: 60 frames in 1.2 s give 50.
        state.counters["fps"] = static_cast<double>(host.framesPresented() - frames0) / wall;
        state.counters["cpu_percent"] = 100 * (cpuSeconds() - cpu0) / wall;
    }
    std::filesystem::remove_all(dir);
}
// One iteration only: a second would start with the picture already at x = 600 and have nothing to
// move.
BENCHMARK(BM_SdlTweenRate)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_SdlIdleHeadless(benchmark::State& s) {
    idle(s, true);
}
void BM_SdlIdleWindow(benchmark::State& s) {
    idle(s, false);
}
// Arg(10) is the number of seconds idle() reads through state.range(0).
BENCHMARK(BM_SdlIdleHeadless)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SdlIdleWindow)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
