#pragma once
// Level 1 entered as a player enters it, with helpers that play the tutorial by real taps on
// the real art.
#include "RoomFixture.h"

#include "engine/Intro.h"
#include "museum/rooms/Room1.h"

namespace testing_support {

struct Level1 : RoomFixture<museum::rooms::Room1> {
    // The tutorial started 0.2 s after the room was built.
    explicit Level1(int language = 1) : RoomFixture(1, language) {}
    engine::Intro& intro() { return *h.main->game->intro; }
    const std::string& line(int i) { return h.main->fontAry.at(static_cast<std::size_t>(i)); }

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

  private:
    int played_ = 0;
};

} // namespace testing_support
