#pragma once
// A headless game for tests: a stage, recorded sound, a temporary data directory and a
// recording native channel, with Main started on them.
#include "app/Main.h"
#include "app/SaveFile.h"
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

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace testing_support {

// The process id separates parallel test runs and the counter separates calls within one run.
// Leftovers at that path are deleted, so a test starts without old saves.
inline std::filesystem::path tempDir(const std::string& tag) {
    static int n = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("mr-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(d);
    return d;
}

class Harness {
  public:
    // A directory passed in is used with its contents, unlike one from tempDir, but it is still
    // deleted at the end unless removeDir is cleared.
    explicit Harness(std::filesystem::path dataDir = tempDir("game")) : dir(std::move(dataDir)) {
        display::Clock::main().reset();
        display::Library::main().setDirectory(MR_ASSET_DIR "/art");
        display::setTraceSink([this](const std::string& l) { traces.push_back(l); });
        storage = std::make_unique<platform::Storage>(dir);
        app::SoundManager::setAudio(&audio);
        native.answers["qiv_getIntersFlag"] = "false";
        native.answers["qiv_getRateFlag"] = "false";
        native.answers["qiv_getVideoFlag"] = "false";
        com::qiv::sdk::extension::QivSDKInterface::resetForTests();
        billing::SDKManager::resetForTests();
        billing::GameDispatcher::resetForTests();
        com::qiv::sdk::extension::QivSDKInterface::setChannel(&native);
        billing::SDKManager::setAudio(&audio);
    }
    ~Harness() {
        // Main goes first because it was given references to the storage, stage, audio and
        // channel. The sink and audio pointers are cleared afterwards, as they point into this
        // object.
        main.reset();
        storage.reset();
        display::Clock::main().reset();
        display::setTraceSink({});
        com::qiv::sdk::extension::QivSDKInterface::resetForTests();
        billing::SDKManager::resetForTests();
        billing::GameDispatcher::resetForTests();
        app::SoundManager::setAudio(nullptr);
        museum::rooms::setRoomMakerForTests(nullptr);
        if (removeDir) std::filesystem::remove_all(dir);
    }

    app::Main& start(int language = 2) {
        main = std::make_unique<app::Main>(app::Platform{stage, audio, *storage, events, native},
                                           language);
        return *main;
    }
    // Enters a level as the level select does.
    engine::Game& enter(int level) {
        main->gotoGame();
        main->game->gotoRoom(level);
        advance(900); // past the entry zoom
        return *main->game;
    }
    void advance(double ms) {
        // Time moves in frames of a sixtieth of a second with a shortened last one, so advance(20)
        // steps by about 16.67 and then 3.33 ms.
        for (double t = 0; t < ms; t += 1000.0 / 60)
            display::Clock::main().advance(std::min(1000.0 / 60, ms - t));
    }
    // Taps an object as a player would: at a point where it is the object hit.
    void tap(const display::DisplayObject& o) {
        auto p = stage.tapPoint(o);
        ASSERT_TRUE(p) << "cannot tap " << o.name;
        stage.pointerDown(p->x, p->y);
        stage.pointerUp(p->x, p->y);
    }
    int calls(const std::string& fn) const {
        int n = 0;
        for (auto& c : native.calls)
            n += c.function == fn;
        return n;
    }
    std::vector<std::string> args(const std::string& fn) const {
        std::vector<std::string> a;
        for (auto& c : native.calls)
            if (c.function == fn) a.push_back(c.arg.value_or(""));
        return a;
    }
    bool traced(const std::string& part) const {
        for (auto& t : traces)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    app::GameRecord savedRecord() {
        // Saves may still be waiting to be written, so the file is read after a flush.
        storage->flush();
        return app::SaveFile::load(*storage);
    }

    std::filesystem::path dir;
    bool removeDir = true;
    display::Stage stage;
    platform::HeadlessAudio audio;
    platform::AppEvents events;
    platform::RecordingChannel native;
    std::unique_ptr<platform::Storage> storage;
    std::unique_ptr<app::Main> main;
    std::vector<std::string> traces;
};

} // namespace testing_support
