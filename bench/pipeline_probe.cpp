// The art pipeline's figures inside one process, started by bench_pipeline (one mode per run, so
// each measures a fresh process). Prints "key value" lines.
//   pipeline_probe rooms N   plays levels 1 to N (N at most 20) in the real loop: each room is
//                            completed, its exit zoom prefetches the next, which is entered;
//                            every close-up of each is opened (in the loop, as a tap opens it).
//                            Prints the resident memory after each room, the longest pass of the
//                            loop while leaving a room and while entering one (making it, its
//                            first frame, its entry zoom) and while a close-up opens.
//   pipeline_probe window MS the tutorial in a 1280 x 720 window for MS milliseconds; prints the
//                            resident memory and the frames drawn.
#include "app/Main.h"
#include "app/SoundManager.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Clock.h"
#include "display/Library.h"
#include "display/Timer.h"
#include "display/Trace.h"
#include "engine/Game.h"
#include "engine/Room.h"
#include "museum/rooms/Registry.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/SdlHost.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

double rssMb() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
        in.ignore(1 << 20, '\n');
    }
    return 0;
}

// The peak resident memory since the last call (the kernel's high-water mark, then reset).
double peakSinceMb() {
    double kb = 0;
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmHWM:") {
            in >> kb;
            break;
        }
        in.ignore(1 << 20, '\n');
    }
    std::ofstream("/proc/self/clear_refs") << "5";
    return kb / 1024;
}

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Game {
    explicit Game(platform::sdl::SdlHost& host)
        : dir(std::filesystem::temp_directory_path() / ("mr-probe-" + std::to_string(getpid()))),
          storage(dir) {
        display::setTraceSink([](const std::string&) {});
        native.answers["qiv_getIntersFlag"] = "false";
        native.answers["qiv_getRateFlag"] = "false";
        com::qiv::sdk::extension::QivSDKInterface::setChannel(&native);
        billing::SDKManager::setAudio(&host.audio());
        app::SoundManager::setAudio(&host.audio());
        main = std::make_unique<app::Main>(
            app::Platform{host.stage(), host.audio(), storage, host.app(), native}, 2);
    }
    ~Game() {
        main.reset();
        com::qiv::sdk::extension::QivSDKInterface::setChannel(nullptr);
        storage.flush();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    platform::Storage storage;
    platform::RecordingChannel native;
    std::unique_ptr<app::Main> main;
};

// The real loop for `ms`, drawing a frame every 1/60 s as a zoom does.
void zoomFrames(platform::sdl::SdlHost& host, double ms) {
    auto& dot = host.stage().addChild(std::make_unique<display::FillRect>(1, 1, 0));
    display::Timer tick(1000.0 / 60);
    tick.onTick = [&] { dot.x = dot.x > 0 ? 0 : 1; };
    tick.start();
    display::Lifetime owner;
    display::delayedCall(owner, ms, [&] { host.requestQuit(); });
    host.run();
    host.stage().removeChild(dot);
}

// The passes of the real loop around a change of room: `leave` starts it (the room's
// completion, or the first room's entry), the loop runs until the new room's entry zoom is over.
struct Passes {
    std::vector<double> leaving; // from the completion to the new room (the exit zoom)
    double entry = 0; // the pass that made the new room (and drew its first frame if that was
                      // quick; otherwise the next pass draws it)
    std::vector<double> entering; // the passes of its entry zoom after that
};
Passes changeRoom(platform::sdl::SdlHost& host, engine::Game& game,
                  const std::function<void()>& leave) {
    Passes p;
    const int before = game.currentRoom;
    bool entered = false;
    double enteredAt = 0;
    display::Lifetime owner;
    display::delayedCall(owner, 50, leave);
    std::uint64_t first = host.passes();
    host.run([&] {
        double last = host.lastPassMs();
        if (host.passes() == first + 1) return; // the pass before the loop's first is not its
        if (!entered && game.currentRoom != before) {
            entered = true;
            enteredAt = nowMs();
            p.entry = last;
        } else if (entered) {
            p.entering.push_back(last);
            // The entry zoom lasts 800 ms; a few frames more show the room at rest.
            if (nowMs() - enteredAt > 1000) host.requestQuit();
        } else {
            p.leaving.push_back(last);
        }
    });
    return p;
}

double longest(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int rooms(const std::filesystem::path& assets, int n) {
    display::Library::main().setDirectory(assets / "art");
    platform::sdl::SdlHost host(platform::sdl::Options{.headless = true, .assetDir = assets});
    Game g(host);
    std::vector<std::uint8_t> px;
    host.renderPixels(960, 540, px);
    g.main->gotoGame();
    double longestEntry = 0, longestExit = 0;
    std::vector<double> entries, zoomPasses, openings;
    for (int i = 0; i < n; ++i) {
        int level = i + 1;
        auto& game = *g.main->game;
        Passes p;
        if (i == 0) {
            // As on the level select: the room decodes while the screen before it is shown.
            game.prefetchLevel(1);
            zoomFrames(host, 600);
            p = changeRoom(host, game, [&] { game.gotoRoom(1); });
        } else {
            // Completing the room: its exit zoom prefetches the next, which it then enters.
            p = changeRoom(host, game, [&] { game.room->roomReady(); });
        }
        double changePeak = peakSinceMb();
        double entering = std::max(p.entry, longest(p.entering));
        longestEntry = std::max(longestEntry, entering);
        if (i > 0) longestExit = std::max(longestExit, longest(p.leaving));
        entries.push_back(p.entry);
        zoomPasses.insert(zoomPasses.end(), p.entering.begin(), p.entering.end());
        if (i > 0) zoomPasses.insert(zoomPasses.end(), p.leaving.begin(), p.leaving.end());
        std::printf("entry %d level %d leaving_ms %.1f entry_pass_ms %.1f entering_ms %.1f "
                    "zoom_frame_median_ms %.1f peak_mb %.1f\n",
                    i + 1, level, longest(p.leaving), p.entry, entering, medianOf(p.entering),
                    changePeak);
        auto& room = *game.room;
        for (int k = 1; k <= static_cast<int>(room.closeups.size()); ++k) {
            // Opened in the real loop, as a tap opens it: its first frames.
            double opening = 0;
            {
                display::Lifetime owner;
                display::delayedCall(owner, 20, [&] { room.openCloseup(k); });
                display::delayedCall(owner, 300, [&] { host.requestQuit(); });
                std::uint64_t first = host.passes();
                host.run([&] {
                    if (host.passes() > first + 1) opening = std::max(opening, host.lastPassMs());
                    host.wake();
                });
            }
            openings.push_back(opening);
            host.renderPixels(960, 540, px);
            room.goBack();
            std::printf("closeup %d.%d peak_mb %.1f opening_ms %.1f\n", level, k, peakSinceMb(),
                        opening);
        }
        host.renderPixels(960, 540, px);
        std::printf("room %d rss_mb %.1f\n", i + 1, rssMb());
    }
    std::printf("longest_entry_ms %.1f\nlongest_exit_ms %.1f\nmedian_entry_pass_ms %.1f\n"
                "longest_entry_pass_ms %.1f\nmedian_zoom_frame_ms %.1f\n"
                "longest_closeup_opening_ms %.1f\nmedian_closeup_opening_ms %.1f\n",
                longestEntry, longestExit, medianOf(entries), longest(entries),
                medianOf(zoomPasses), longest(openings), medianOf(openings));
    return 0;
}

int window(const std::filesystem::path& assets, int ms) {
    display::Library::main().setDirectory(assets / "art");
    platform::sdl::SdlHost host(platform::sdl::Options{.assetDir = assets});
    Game g(host);
    // Through the start-up notice to the menu, then level 1 with its tutorial.
    auto runFor = [&](double forMs) {
        display::Lifetime owner;
        display::delayedCall(owner, forMs, [&] { host.requestQuit(); });
        host.run();
    };
    runFor(2500);
    g.main->gotoGame();
    g.main->game->gotoRoom(1);
    std::uint64_t frames0 = host.framesPresented();
    runFor(ms);
    std::printf("window_rss_mb %.1f\nframes %llu\n", rssMb(),
                static_cast<unsigned long long>(host.framesPresented() - frames0));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // a stuck run still shows how far it came
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    auto assets = exe.parent_path().parent_path() / "assets";
    std::string mode = argv[1];
    int n = std::atoi(argv[2]);
    if (mode == "rooms") return rooms(assets, n);
    if (mode == "window") return window(assets, n);
    return 2;
}
