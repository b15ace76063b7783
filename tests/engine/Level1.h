#pragma once
// Level 1 entered as a player enters it, with helpers that play the tutorial by real taps on
// the real art.
#include "Harness.h"

#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room1.h"

namespace testing_support {

struct Level1 {
    explicit Level1(int language = 1) {
        h.start(language);
        h.advance(2100); // the start-up notice has gone
        h.enter(1);      // past the entry zoom; the tutorial started after 0.2 s
    }
    engine::Intro& intro() { return *h.main->game->intro; }
    museum::rooms::Room1& room() { return *museum::rooms::Room1::_instance; }
    const std::string& line(int i) { return h.main->fontAry.at(static_cast<std::size_t>(i)); }
    display::DisplayObject& in(int closeup, const std::string& name) {
        return room().closeup(closeup).get<display::DisplayObject>(name);
    }
    void tapRoom(const std::string& name) { h.tap(room().get<display::DisplayObject>(name)); }
    void tapBack() {
        ASSERT_TRUE(room().backBtn) << "no back button";
        h.tap(*room().backBtn);
    }
    void tapSlot(int i) {
        auto* item = engine::Inventory::slots.at(static_cast<std::size_t>(i));
        ASSERT_TRUE(item) << "slot " << i << " is empty";
        h.tap(*item);
    }
    // Presses at a screen point and says what took the press.
    std::string pressAt(display::Point p) {
        auto* t = h.stage.hitTest(p.x, p.y);
        h.stage.pointerDown(p.x, p.y);
        h.stage.pointerUp(p.x, p.y);
        return t ? t->name : "";
    }

    // Plays the tutorial on to `actions` of its six taps (welcome, statue, screwdriver, back,
    // panel, screwdriver on the cover); each later call goes on from where the last stopped.
    void play(int actions) {
        for (; played_ < actions; ++played_) {
            switch (played_ + 1) {
            case 1:
                h.tap(intro());
                break;
            case 2:
                tapRoom("closeup_btn_5");
                break;
            case 3:
                h.tap(in(5, "screwdriver"));
                h.advance(700); // as slow as a player: the screwdriver reaches slot 0
                break;
            case 4:
                tapBack();
                break;
            case 5:
                tapRoom("closeup_btn_2");
                break;
            case 6:
                tapSlot(0);
                h.tap(in(2, "closed"));
                break;
            }
        }
    }
    // The whole tutorial, and its overlay faded away.
    void finishTutorial() {
        play(6);
        h.tap(intro());
        h.advance(2100);
    }

    Harness h;

  private:
    int played_ = 0;
};

} // namespace testing_support
