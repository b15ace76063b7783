// The command line: builds the platform, starts the game, runs the loop, a script or the demo.
#include "app/Main.h"
#include "app/Demo.h"
#include "app/SoundManager.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Library.h"
#include "display/Prefetch.h"
#include "display/Random.h"
#include "display/Timer.h"
#include "display/Trace.h"
#include "platform/Script.h"
#include "platform/Storage.h"
#include "platform/sdl/SdlHost.h"
#include "platform/services/ServiceSimulator.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Args {
    std::optional<std::filesystem::path> dataDir, script;
    bool headless = false, demo = false;
    std::uint64_t seed = 20261230;
    std::optional<int> language; // none: the system's
};

void usage() {
    std::cerr << "usage: museum [--data-dir DIR] [--headless] [--seed N] [--script FILE] [--demo]\n"
                 "              [--language en|zh]\n";
}

bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::cerr << "museum: " << s << " needs " << what << "\n";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (s == "--headless") {
            a.headless = true;
        } else if (s == "--demo") {
            a.demo = true;
        } else if (s == "--data-dir") {
            auto v = value("a directory");
            if (!v) return false;
            if (v->empty()) {
                std::cerr << "museum: --data-dir needs a directory, not an empty name\n";
                return false;
            }
            a.dataDir = *v;
        } else if (s == "--script") {
            auto v = value("a file");
            if (!v) return false;
            a.script = *v;
        } else if (s == "--language") {
            auto v = value("en or zh");
            if (!v) return false;
            if (*v == "en") {
                a.language = app::Main::kEnglish;
            } else if (*v == "zh") {
                a.language = app::Main::kChinese;
            } else {
                std::cerr << "museum: --language takes en or zh\n";
                return false;
            }
        } else if (s == "--seed") {
            auto v = value("a number");
            if (!v) return false;
            // Digits only: no sign, no spaces, nothing that wraps around.
            const char* end = v->data() + v->size();
            auto [ptr, ec] = std::from_chars(v->data(), end, a.seed);
            if (v->empty() || ec != std::errc() || ptr != end) {
                std::cerr << "museum: --seed needs a plain unsigned number, not '" << *v << "'\n";
                return false;
            }
        } else if (s == "--help" || s == "-h") {
            usage();
            std::exit(0);
        } else {
            std::cerr << "museum: unknown option " << s << "\n";
            return false;
        }
    }
    return true;
}

std::filesystem::path assetDir(const char* argv0) {
    if (const char* env = std::getenv("MUSEUM_ASSETS")) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    return exe.parent_path().parent_path() / "assets";
}

// The per-user data folder, where SDL would put it on this platform.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "Lumerid" / "MuseumRooms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Lumerid" / "MuseumRooms";
    return std::filesystem::current_path() / "museum-data";
}

// Runs the real loop for `ms` of game time; false when the player closed the window meanwhile.
bool runFor(platform::sdl::SdlHost& host, double ms) {
    display::Lifetime owner;
    bool due = false;
    display::delayedCall(owner, ms, [&] {
        due = true;
        host.requestQuit();
    });
    host.run();
    return due;
}

// Starts the game and runs it as the arguments say; the exit status.
int run(const Args& args, const char* argv0) {
    const auto assets = assetDir(argv0);
    display::Random::main().seed(args.seed);
    auto& lib = display::Library::main();
    lib.setDirectory(assets / "art");
    // The runtime's own pictures must be there; anything else missing is an empty picture.
    for (const char* pic : {"BackButton", "NoticeFrame"}) {
        try {
            lib.load(pic);
        } catch (const std::exception& e) {
            std::cerr << "museum: " << e.what() << "\n";
            return 1;
        }
    }

    std::optional<platform::sdl::SdlHost> host;
    try {
        host.emplace(platform::sdl::Options{
            .headless = args.headless || (args.script && !args.demo), .assetDir = assets});
    } catch (const std::exception& e) {
        std::cerr << "museum: " << e.what() << "\n";
        return 1;
    }
    // What the first frame shows decodes while the game builds its screens.
    display::prefetchPicture("GameAdvice", true);
    const auto dataDir = args.dataDir ? *args.dataDir : defaultDataDir();
    platform::Storage storage(dataDir);
    // One game per data folder: a second one would write over the first one's record.
    if (std::string error; !storage.lock(error)) {
        std::cerr << "museum: " << error << "\n";
        return 1;
    }
    platform::Storage::setMain(&storage);

    bool quit = false;
    platform::services::ServiceSimulator services(dataDir, host->stage(), [&] {
        quit = true;
        host->requestQuit();
    });
    com::qiv::sdk::extension::QivSDKInterface::setChannel(&services);
    billing::SDKManager::setAudio(&host->audio());
    app::SoundManager::setAudio(&host->audio());

    const int language = args.language
                             ? *args.language
                             : app::Main::languageFor(platform::sdl::SdlHost::preferredLocales());

    int rc = 0;
    {
        app::Main game(app::Platform{host->stage(), host->audio(), storage, host->app(), services},
                       language);
        platform::ScriptRunner::Hooks hooks{
            .shot =
                [&](const std::filesystem::path& p) {
                    std::error_code ec;
                    if (p.has_parent_path())
                        std::filesystem::create_directories(p.parent_path(), ec);
                    return !ec && host->saveShot(p);
                },
            .backKey = [&] { host->app().backKey(); },
            .background = [&] { host->app().deactivate(); },
            .foreground = [&] { host->app().activate(); },
            .quitRequested = [&] { return quit; },
            .interrupted = [&] { return host->quitPending(); },
            .language = language == app::Main::kChinese ? "zh" : "en",
        };
        if (args.script) {
            platform::ScriptRunner runner(host->stage(), hooks);
            auto r = runner.runFile(*args.script);
            if (!r.ok) {
                std::cerr << "line " << r.line << ": " << r.reason << "\n";
                rc = 1;
            } else if (r.quit) {
                std::cerr << "the game quit at line " << r.line << "\n";
            }
        } else if (args.demo) {
            const bool watch = !args.headless;
            auto shots = dataDir / "demo-shots";
            if (!watch) {
                std::error_code ec;
                std::filesystem::create_directories(shots, ec);
                if (ec) {
                    std::cerr << "museum: cannot make " << shots.string() << ": " << ec.message()
                              << "\n";
                    return 1;
                }
                std::cout << "Demo: one screenshot per level in " << shots.string() << std::endl;
                // The walkthroughs' own shots go there too, not into the working folder.
                hooks.shot = [&, shots](const std::filesystem::path& p) {
                    return host->saveShot(shots / p.filename());
                };
            } else {
                hooks.shot = [](const std::filesystem::path&) { return true; };
                hooks.realWait = [&](double ms) {
                    if (!quit && !runFor(*host, ms)) quit = true;
                };
                hooks.tapPauseMs = 700;
            }
            platform::ScriptRunner runner(host->stage(), hooks);
            auto r = app::demo::play(runner, assets / "playthrough", [&](int level) {
                if (watch) return;
                char name[32];
                std::snprintf(name, sizeof name, "level%02d.png", level);
                if (!host->saveShot(shots / name))
                    std::cerr << "museum: cannot write " << (shots / name).string() << "\n";
            });
            if (!r.script.ok) {
                std::cerr << "demo level " << r.level << ", line " << r.script.line << ": "
                          << r.script.reason << "\n";
                rc = 1;
            }
        } else {
            host->run();
        }
    }
    com::qiv::sdk::extension::QivSDKInterface::setChannel(nullptr); // the simulator goes next
    storage.flush();
#ifndef MR_FULL_TEARDOWN
    // The record and the logs are on disk: leave now. Closing the sound device would wait for
    // it to play out its buffer, and the window, the textures and the decoders go with the
    // process anyway. (Sanitizer builds tear everything down, so leaks still show.)
    std::fflush(nullptr);
    std::_Exit(rc);
#endif
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parse(argc, argv, args)) {
        usage();
        return 2;
    }
    // Whatever goes wrong ends in a message and a failure, never an abort.
    try {
        return run(args, argv[0]);
    } catch (const std::exception& e) {
        std::cerr << "museum: " << e.what() << "\n";
        return 1;
    }
}
