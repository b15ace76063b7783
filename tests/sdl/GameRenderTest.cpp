// The real game drawn by the SDL host, headless: what a translucent room lets show.
#include "Helpers.h"
#include "app/Main.h"
#include "app/SoundManager.h"
#include "billing/GameDispatcher.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Library.h"
#include "display/Trace.h"
#include "engine/Game.h"
#include "platform/headless/HeadlessAudio.h"

using namespace sdltest;

namespace {

class GameRender : public ::testing::Test {
  protected:
    void SetUp() override {
        display::Clock::main().reset();
        display::setTraceSink([](const std::string&) {});
        display::Library::main().setDirectory(MR_ASSET_DIR "/art");
        for (const char* flag : {"qiv_getIntersFlag", "qiv_getRateFlag", "qiv_getVideoFlag"})
            native.answers[flag] = "false";
        com::qiv::sdk::extension::QivSDKInterface::resetForTests();
        billing::SDKManager::resetForTests();
        billing::GameDispatcher::resetForTests();
        com::qiv::sdk::extension::QivSDKInterface::setChannel(&native);
    }
    void TearDown() override {
        main.reset();
        host.reset();
        storage.reset();
        display::Clock::main().reset();
        display::setTraceSink({});
        com::qiv::sdk::extension::QivSDKInterface::resetForTests();
        billing::SDKManager::resetForTests();
        billing::GameDispatcher::resetForTests();
        app::SoundManager::setAudio(nullptr);
    }
    app::Main& start() {
        host.emplace(headless(960, 540, MR_ASSET_DIR));
        storage = std::make_unique<platform::Storage>(scratch.dir() / "data");
        app::SoundManager::setAudio(&host->audio());
        billing::SDKManager::setAudio(&host->audio());
        main = std::make_unique<app::Main>(
            app::Platform{host->stage(), host->audio(), *storage, host->app(), native},
            app::Main::kChinese);
        return *main;
    }
    static void advance(double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 60)
            display::Clock::main().advance(std::min(1000.0 / 60, ms - t));
    }
    // The window's frame painted in full (as after an expose).
    Pixels frame() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        push(e);
        onePass(*host);
        Pixels p;
        EXPECT_TRUE(host->readFrame(p.w, p.h, p.rgba));
        return p;
    }

    Scratch scratch;
    platform::RecordingChannel native;
    std::optional<platform::sdl::SdlHost> host;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<app::Main> main;
};

// Level 3 fades in with the note's code locked in the closed cabinet: halfway through the entry
// zoom the note must add nothing to the picture, on screen or in a shot. And a room faded
// without the snapshot that covers it during the zoom hides it the same way.
TEST_F(GameRender, TheEntryZoomShowsNothingOfWhatTheClosedCabinetHides) {
    auto& game = start();
    game.gotoGame();
    game.game->gotoRoom(3);
    advance(250);
    auto* room = host->stage().find("Room3");
    auto* note = host->stage().find("noteimg");
    auto* zoomShot = host->stage().find("zoomShot");
    ASSERT_TRUE(room && note && zoomShot);
    ASSERT_GT(room->alpha, 0.3);
    ASSERT_LT(room->alpha, 0.9);
    display::killTweensOf(room); // held halfway: the loop below lets real time pass
    for (bool snapshot : {true, false}) {
        SCOPED_TRACE(snapshot ? "under the zoom's snapshot" : "the live room faded");
        zoomShot->visible = snapshot;
        note->visible = true;
        Pixels shotWith = shot(*host);
        note->visible = false;
        Pixels shotWithout = shot(*host);
        note->visible = true;
        Pixels frameWith = frame();
        note->visible = false;
        Pixels frameWithout = frame();
        EXPECT_TRUE(shotWith.rgba == shotWithout.rgba);
        EXPECT_TRUE(frameWith.rgba == frameWithout.rgba);
        // The cabinet does show, faded.
        Rgb c = shotWith.at(390, 200);
        EXPECT_GT(c.r + c.g + c.b, 60) << c;
    }
}

// What a room draws as it is built (the entry zoom's snapshot of it, the pictures its close-ups
// cut up) was fetched ahead with its level, so entering decodes nothing on the main thread.
TEST_F(GameRender, EnteringARoomDecodesOnlyWhatWasFetchedAhead) {
    setenv("MR_AHEAD_BUDGET_MB", "1024", 1); // room for every level's fetch at once
    auto& game = start();
    unsetenv("MR_AHEAD_BUDGET_MB");
    game.gotoGame();
    for (int level = 1; level <= 20; ++level) {
        game.game->prefetchLevel(level);
        host->waitForDecodes();
        const auto before = host->imagesDecodedOnMainThread();
        game.game->gotoRoom(level);
        EXPECT_EQ(host->imagesDecodedOnMainThread(), before) << "level " << level;
    }
}

} // namespace
