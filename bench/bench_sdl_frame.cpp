// One full frame at 1920 x 1080 with the software renderer: a room, the inventory column and
// some text. Each iteration moves one item a little, so the loop has a reason to draw.
#include "SdlBenchScene.h"
#include "display/Clock.h"
#include "platform/sdl/SdlHost.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

void BM_SdlFrame1080p(benchmark::State& state) {
    auto dir =
        std::filesystem::temp_directory_path() / ("mr-bench-frame-" + std::to_string(::getpid()));
    platform::sdl::Options o;
    o.headless = true;
    o.windowWidth = 1920;
    o.windowHeight = 1080;
    platform::sdl::SdlHost host(o);
    auto scene = sdlbench::buildScene(host.stage(), dir);
    auto onePass = [&] { host.run([&] { host.requestQuit(); }); };
    onePass(); // loads the textures
    int i = 0;
    for (auto _ : state) {
        scene.slots[0]->x = 865 + (++i & 1);
        onePass();
    }
    state.counters["frames"] = static_cast<double>(host.framesPresented());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SdlFrame1080p)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
