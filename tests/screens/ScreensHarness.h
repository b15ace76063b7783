#pragma once
// The game harness, with what the front-end tests ask of it again and again.
#include "game/Harness.h"
#include "screens/Screens.h"

namespace testing_support {

class ScreensHarness : public Harness {
  public:
    using Harness::Harness;

    // Starts the game and lets the start-up notice go, so the main menu takes taps.
    app::Main& started(int language = 2) {
        start(language);
        display::Clock::main().advance(2000);
        return *main;
    }
    int clicks() const {
        int n = 0;
        for (auto& p : audio.plays())
            n += p.name == "Click";
        return n;
    }
    screens::MainMenu& menu() { return *main->menu; }
    screens::OptionsPanel& options() { return *main->options; }
    screens::ChapterSelect& chapters() { return *main->chapters; }
    screens::HowToPlay& howToPlay() { return *main->howToPlay; }
    // The level select shown, as the main menu's play button leaves it.
    screens::ChapterSelect& openChapters() {
        tap(menu().playBtn);
        return chapters();
    }
    // Ends the room now being played, as using its exit does, and waits out the zoom.
    void finishRoom() {
        main->game->room->roomReady();
        advance(1500);
    }
    // The topmost child of Main, by name.
    std::string top() const { return main->childAt(main->numChildren() - 1).name; }
};

} // namespace testing_support
