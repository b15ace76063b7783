// The game itself on the SDL host: level 1's tutorial (its owl animating) and a still screen
// (the level select), each held for 10 s of real time after the way there was played in
// virtual time. Counters: the process's CPU (user + system, every thread) as a share of one
// core, frames presented and pixels repainted per frame, and resident memory now and at its
// peak. The Window cases need a display (for example `xvfb-run -s "-screen 0 1280x720x24"`);
// the Headless ones draw into a 1280 x 720 surface in process, the same drawing work without a
// window system.
#include "app/Main.h"
#include "app/SoundManager.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Library.h"
#include "display/Random.h"
#include "display/Timer.h"
#include "display/Trace.h"
#include "platform/Script.h"
#include "platform/Storage.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto sec = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

// VmRSS or VmHWM of this process, in MB.
double memoryMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024;
    return 0;
}

// With MR_BENCH_SHOTS=DIR: the frame as the window shows it (repainted in parts, pictures
// resampled once) and a shot of the same size drawn in full, to compare.
void saveFrames(platform::sdl::SdlHost& host, const std::filesystem::path& dir,
                const std::string& name) {
    std::filesystem::create_directories(dir);
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    if (!host.readFrame(w, h, px)) return;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (dir / (name + "_frame.png")).c_str());
    SDL_FreeSurface(s);
    host.saveShot(dir / (name + "_shot.png"), w, h);
}

const char* kTutorial = "wait 2100\ntap playBtn\ntap card1\nwait 1500\n";
const char* kLevelSelect = "wait 2100\ntap playBtn\nwait 1500\n";

void hold(benchmark::State& state, bool headless, const char* way, const char* name) {
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under Xvfb for the windowed case");
        return;
    }
    display::setTraceSink([](const std::string&) {});
    auto dir =
        std::filesystem::temp_directory_path() / ("mr-bench-tut-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    display::Random::main().seed(1);
    display::Library::main().setDirectory(MR_ASSET_DIR "/art");
    platform::sdl::Options o;
    o.headless = headless;
    o.windowWidth = 1280;
    o.windowHeight = 720;
    o.assetDir = MR_ASSET_DIR;
    platform::sdl::SdlHost host(o);
    platform::Storage storage(dir);
    platform::Storage::setMain(&storage);
    platform::RecordingChannel native;
    com::qiv::sdk::extension::QivSDKInterface::setChannel(&native);
    billing::SDKManager::setAudio(&host.audio());
    app::SoundManager::setAudio(&host.audio());
    {
        app::Main game(app::Platform{host.stage(), host.audio(), storage, host.app(), native},
                       app::Main::kChinese);
        platform::ScriptRunner runner(host.stage(), {});
        std::istringstream script(way);
        if (!runner.run(script).ok) {
            state.SkipWithError("the way to the screen failed");
        } else {
            host.run([&] { host.requestQuit(); }); // the screen as it is now, in full
            for (auto _ : state) {
                const auto& st = host.renderStats();
                std::uint64_t frames0 = host.framesPresented(), px0 = st.paintedPixels;
                double cpu0 = cpuSeconds();
                auto t0 = std::chrono::steady_clock::now();
                std::thread quitter([&] {
                    std::this_thread::sleep_for(std::chrono::seconds(10));
                    host.requestQuit();
                });
                host.run();
                quitter.join();
                double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                state.SetIterationTime(wall);
                double frames = static_cast<double>(host.framesPresented() - frames0);
                state.counters["cpu_percent"] = 100 * (cpuSeconds() - cpu0) / wall;
                state.counters["fps"] = frames / wall;
                state.counters["px_per_frame"] =
                    frames > 0 ? static_cast<double>(st.paintedPixels - px0) / frames : 0;
                state.counters["rss_mb"] = memoryMb("VmRSS:");
                state.counters["peak_rss_mb"] = memoryMb("VmHWM:");
                state.counters["software"] = host.softwareRenderer();
                state.counters["resampled_mb"] = static_cast<double>(st.scaledBytes) / (1 << 20);
            }
            if (const char* out = std::getenv("MR_BENCH_SHOTS")) saveFrames(host, out, name);
        }
    }
    com::qiv::sdk::extension::QivSDKInterface::setChannel(nullptr);
    storage.flush();
    platform::Storage::setMain(nullptr);
    std::filesystem::remove_all(dir);
}

void BM_TutorialWindow(benchmark::State& s) {
    hold(s, false, kTutorial, "tutorial_window");
}
void BM_TutorialHeadless(benchmark::State& s) {
    hold(s, true, kTutorial, "tutorial_headless");
}
void BM_StillScreenWindow(benchmark::State& s) {
    hold(s, false, kLevelSelect, "select_window");
}
void BM_StillScreenHeadless(benchmark::State& s) {
    hold(s, true, kLevelSelect, "select_headless");
}
BENCHMARK(BM_TutorialWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_TutorialHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_StillScreenWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_StillScreenHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
