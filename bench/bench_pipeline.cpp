// The art pipeline's figures, each from fresh processes:
// - StartToExit: the game from exec to exit after one screenshot (headless, the dummy sound
//   driver) against a bare SDL program that presents one picture on the dummy video driver, run
//   alternately N times; medians and their ratio.
// - DemoPeakRss: the headless demo through every level; the process's peak resident memory.
// - Rooms: levels 1 to 20 played in the real loop (each room completed, the next prefetched
//   during its exit zoom and entered, every close-up opened); resident memory after 5 and 20
//   rooms, the growth per room between them, and the passes of the loop while entering a room
//   (the one making it and drawing its first frame; those of its entry zoom) and leaving one,
//   and the longest pass while a close-up opens (each opened in the loop as a tap would).
// - TutorialWindow: the tutorial in a 1280 x 720 window (the dummy video driver without a
//   display); resident memory.
#include "SdlBenchScene.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Run {
    bool ok = false;
    double ms = 0;      // from spawn to exit
    double peakMb = 0;  // the child's peak resident memory
    std::string output; // its standard output
};

std::vector<char*> environment(std::vector<std::string>& vars, bool dummyVideo) {
    for (char** e = environ; *e; ++e)
        vars.emplace_back(*e);
    if (dummyVideo && !std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        vars.emplace_back("SDL_VIDEODRIVER=dummy");
    if (!std::getenv("SDL_AUDIODRIVER")) vars.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> env;
    for (auto& v : vars)
        env.push_back(v.data());
    env.push_back(nullptr);
    return env;
}

Run spawnRun(const std::vector<std::string>& args, const std::filesystem::path& cwd,
             bool dummyVideo = true) {
    Run r;
    std::vector<std::string> vars;
    auto env = environment(vars, dummyVideo);
    int out[2];
    if (pipe(out) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    auto here = std::filesystem::current_path();
    std::filesystem::current_path(cwd);
    long long t0 = monotonicNs();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), env.data());
    std::filesystem::current_path(here);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return r;
    }
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        r.output.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    r.ms = static_cast<double>(monotonicNs() - t0) / 1e6;
    r.peakMb = static_cast<double>(use.ru_maxrss) / 1024;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// The game under test; MR_BENCH_MUSEUM names another build's (to compare with it).
std::string museum() {
    const char* other = std::getenv("MR_BENCH_MUSEUM");
    return other && *other ? other : MR_MUSEUM;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::filesystem::path scratch(const std::string& tag) {
    auto d = std::filesystem::temp_directory_path() /
             ("mr-bench-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

void BM_StartToExit(benchmark::State& state) {
    auto dir = scratch("start");
    std::string png = (dir / "Start_0.png").string();
    sdlbench::writePng(png, 1920, 1080, false);
    std::ofstream(dir / "one.tap") << "shot one.png\n";
    const int runs = static_cast<int>(state.range(0));
    std::vector<double> bare, game;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            Run b = spawnRun({MR_START_BARE, png}, dir);
            std::filesystem::remove_all(dir / "data");
            Run g = spawnRun({museum(), "--headless", "--data-dir", (dir / "data").string(),
                              "--script", (dir / "one.tap").string()},
                             dir);
            if (!b.ok || !g.ok) {
                state.SkipWithError("a start-up program failed");
                break;
            }
            bare.push_back(b.ms);
            game.push_back(g.ms);
        }
        if (!bare.empty()) state.SetIterationTime(median(game) / 1000);
    }
    if (!bare.empty()) {
        state.counters["bare_ms"] = median(bare);
        state.counters["game_ms"] = median(game);
        state.counters["ratio"] = median(game) / median(bare);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToExit)->Arg(15)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DemoPeakRss(benchmark::State& state) {
    auto dir = scratch("demo");
    for (auto _ : state) {
        Run r = spawnRun({museum(), "--headless", "--demo", "--data-dir", (dir / "data").string()},
                         dir);
        if (!r.ok) {
            state.SkipWithError("the demo failed");
            break;
        }
        state.SetIterationTime(r.ms / 1000);
        state.counters["peak_rss_mb"] = r.peakMb;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DemoPeakRss)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

std::map<std::string, double> keyValues(const std::string& text) {
    std::map<std::string, double> kv;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string key;
        double v = 0;
        if (l >> key) {
            if (key == "room") {
                int n = 0;
                std::string what;
                l >> n >> what >> v;
                kv["room" + std::to_string(n)] = v;
            } else if (l >> v) {
                kv[key] = v;
            }
        }
    }
    return kv;
}

void BM_Rooms(benchmark::State& state) {
    auto dir = scratch("rooms");
    const int n = 20;
    for (auto _ : state) {
        Run r = spawnRun({MR_PROBE, "rooms", std::to_string(n)}, dir);
        auto kv = keyValues(r.output);
        if (!r.ok || !kv.count("room20")) {
            state.SkipWithError("the probe failed");
            break;
        }
        state.SetIterationTime(r.ms / 1000);
        state.counters["rss_5_rooms_mb"] = kv["room5"];
        state.counters["rss_20_rooms_mb"] = kv["room20"];
        state.counters["growth_per_room_mb"] = (kv["room20"] - kv["room5"]) / 15;
        state.counters["peak_rss_mb"] = r.peakMb;
        state.counters["longest_entry_ms"] = kv["longest_entry_ms"];
        state.counters["longest_exit_ms"] = kv["longest_exit_ms"];
        state.counters["median_entry_pass_ms"] = kv["median_entry_pass_ms"];
        state.counters["longest_entry_pass_ms"] = kv["longest_entry_pass_ms"];
        state.counters["median_zoom_frame_ms"] = kv["median_zoom_frame_ms"];
        state.counters["longest_closeup_opening_ms"] = kv["longest_closeup_opening_ms"];
        state.counters["median_closeup_opening_ms"] = kv["median_closeup_opening_ms"];
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Rooms)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TutorialWindow(benchmark::State& state) {
    auto dir = scratch("window");
    for (auto _ : state) {
        Run r = spawnRun({MR_PROBE, "window", "3000"}, dir);
        auto kv = keyValues(r.output);
        if (!r.ok || !kv.count("window_rss_mb")) {
            state.SkipWithError("the probe failed");
            break;
        }
        state.SetIterationTime(r.ms / 1000);
        state.counters["rss_mb"] = kv["window_rss_mb"];
        state.counters["peak_rss_mb"] = r.peakMb;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TutorialWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
