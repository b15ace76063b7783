// Start-up to the first presented frame: the game's host against a bare SDL program that opens
// a window and presents one texture. Each is started N times, alternately; the medians and
// their ratio are reported. Without a display the children use SDL's offscreen video driver.
#include "SdlBenchScene.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The child's printed number is compared with this clock, so the started programs must print
// CLOCK_MONOTONIC nanoseconds too.
long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Milliseconds from spawning `exe` to the time it prints; negative when it fails.
double startOnce(const std::string& exe, const std::string& png, char** env) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The child's standard output becomes the pipe's write end, and it drops the read end it has
    // no use for.
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::vector<char*> argv{const_cast<char*>(exe.c_str()), const_cast<char*>(png.c_str()),
                            nullptr};
    long long t0 = monotonicNs();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&fa);
    // The parent must close its own write end, or the read loop below would never see the end of
    // the output.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buf[64];
    // Reads to the end before waiting, so a child with much output cannot block on a full pipe
    // while the parent waits for it.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    // A start at 5,000,000,000 and a printed 5,120,000,000 give 120 ms. Time the child spends
    // after printing is not counted.
    return static_cast<double>(std::stoll(text) - t0) / 1e6;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; an even count gives
// the upper middle value, so 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_SdlStartup(benchmark::State& state) {
    auto dir =
        std::filesystem::temp_directory_path() / ("mr-bench-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string png = (dir / "Start_0.png").string();
    sdlbench::writePng(png, 1700, 1080, false);

    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e)
        vars.emplace_back(*e);
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        vars.emplace_back("SDL_VIDEODRIVER=offscreen");
    // Pointers are taken only after vars is complete, because adding a string could move the
    // others. vars must outlive env.
    std::vector<char*> env;
    for (auto& v : vars)
        env.push_back(v.data());
    env.push_back(nullptr);

    const int runs = static_cast<int>(state.range(0));
    std::vector<double> bare, host;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            double b = startOnce(MR_START_BARE, png, env.data());
            double h = startOnce(MR_START_HOST, png, env.data());
            // A failed pair adds to neither list, so both keep the same length. The break leaves
            // only the inner loop, and pairs already measured still count below.
            if (b < 0 || h < 0) {
                state.SkipWithError("a start-up program failed");
                break;
            }
            bare.push_back(b);
            host.push_back(h);
        }
        if (!bare.empty()) state.SetIterationTime(median(host) / 1000);
    }
    if (!bare.empty()) {
        state.counters["bare_ms"] = median(bare);
        state.counters["host_ms"] = median(host);
        state.counters["ratio"] = median(host) / median(bare);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SdlStartup)->Arg(15)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
