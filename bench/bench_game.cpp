// What the player waits for: a save on the main thread, and building a room.
#include "app/Main.h"
#include "app/SoundManager.h"
#include "billing/GameDispatcher.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Library.h"
#include "display/Trace.h"
#include "engine/Game.h"
#include "engine/Room.h"
#include "museum/rooms/Registry.h"
#include "platform/headless/HeadlessAudio.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

struct Headless {
    Headless() {
        display::setTraceSink([](const std::string&) {});
        display::Library::main().setDirectory(MR_ASSET_DIR "/art");
        dir = std::filesystem::temp_directory_path() / ("mr-bench-" + std::to_string(::getpid()));
        storage = std::make_unique<platform::Storage>(dir);
        app::SoundManager::setAudio(&audio);
        com::qiv::sdk::extension::QivSDKInterface::setChannel(&native);
        main = std::make_unique<app::Main>(app::Platform{stage, audio, *storage, events, native},
                                           app::Main::kChinese);
    }
    ~Headless() {
        main.reset();
        storage.reset();
        std::filesystem::remove_all(dir);
        display::setTraceSink({});
    }
    std::filesystem::path dir;
    display::Stage stage;
    platform::HeadlessAudio audio;
    platform::AppEvents events;
    platform::RecordingChannel native;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<app::Main> main;
};

// The main thread's share of a save: the record to JSON, the mirror, the hand-off.
void BM_SaveData(benchmark::State& state) {
    Headless h;
    for (auto _ : state) {
        h.main->gameInfo.tipsNum++;
        h.main->saveData();
    }
    h.storage->flush();
}
BENCHMARK(BM_SaveData);

// Level 1's room with its five close-ups, from compiled art: warm (manifests cached after the
// first build) and cold (every manifest read and parsed again, as on a level's first entry).
void buildRoom1(benchmark::State& state, bool cold) {
    Headless h;
    h.main->gotoGame();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            display::Library::main().clearCache();
            state.ResumeTiming();
        }
        auto room = museum::rooms::makeRoom(1);
        benchmark::DoNotOptimize(room.get());
        state.PauseTiming();
        room.reset();
        display::Clock::main().reset();
        state.ResumeTiming();
    }
}
void BM_BuildRoom1(benchmark::State& state) {
    buildRoom1(state, false);
}
void BM_BuildRoom1Cold(benchmark::State& state) {
    buildRoom1(state, true);
}
BENCHMARK(BM_BuildRoom1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildRoom1Cold)->Unit(benchmark::kMillisecond);

// A tap in a real room: the whole display as a player in level 2 has it (menus hidden, the
// game view, the room, the inventory bar).
void BM_HitTestInRoom2(benchmark::State& state) {
    Headless h;
    h.main->gotoGame();
    h.main->game->gotoRoom(2);
    display::Clock::main().advance(1000);
    double x = 0;
    for (auto _ : state) {
        x = x > 840 ? 0 : x + 7.3;
        benchmark::DoNotOptimize(h.stage.hitTest(x, 300));
    }
}
BENCHMARK(BM_HitTestInRoom2);

} // namespace

BENCHMARK_MAIN();
