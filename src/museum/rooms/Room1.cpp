/*
 * Runs level 1 together with the tutorial overlay, whose actionsDone count is the state they
 * share. itemClicked refuses presses that come out of turn, goBack refuses to leave a close-up too
 * early, and both move the count on. Without an overlay these refusals fall away.
 */
#include "museum/rooms/Room1.h"

#include "app/Main.h"
#include "display/Timer.h"
#include "engine/Game.h"
#include "engine/Intro.h"
#include "museum/rooms/room1/CloseupRoom1_1.h"
#include "museum/rooms/room1/CloseupRoom1_2.h"
#include "museum/rooms/room1/CloseupRoom1_3.h"
#include "museum/rooms/room1/CloseupRoom1_4.h"
#include "museum/rooms/room1/CloseupRoom1_5.h"

namespace museum::rooms {

Room1::Room1()
    : RoomOf(1,
             {"note2", "closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4",
              "closeup_btn_5", "door"},
             engine::closeupsOf<room1::CloseupRoom1_1, room1::CloseupRoom1_2, room1::CloseupRoom1_3,
                                room1::CloseupRoom1_4, room1::CloseupRoom1_5>()) {}

engine::Intro* Room1::intro() {
    return engine::Game::_instance ? engine::Game::_instance->intro.get() : nullptr;
}

void Room1::setUp() {
    hide({"door"});
    get("background").gotoAndStop(1);
    // Game and overlay are looked up when the delay ends, not captured now, since either may be
    // absent by then.
    display::delayedCall(*this, 200, [] {
        auto* game = engine::Game::_instance;
        if (!game || !game->intro) return;
        game->intro->startTutorial();
        game->addChild(*game->intro);
    });
}

void Room1::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    engine::Intro* in = intro();
    // The tutorial lets through only the press its line asks for.
    if (in && in->actionsDone == 0 && name != "closeup_btn_5") return;
    if (in && in->actionsDone == 3 && name != "closeup_btn_2") return;

    // Comes after the tutorial's checks, so a refused press does not reach the shared handling.
    Room::itemClicked(e);

    if (name == "closeup_btn_5") {
        if (!in) return;
        // The first press takes the count from 0 to 1, and goBack then refuses to leave.
        in->hideArrow();
        ++in->actionsDone;
        in->onClick2();
    } else if (name == "closeup_btn_2") {
        // From a count of 4 on, opening this close-up again leaves the tutorial's arrow and line
        // alone.
        if (!in || in->actionsDone >= 4) return;
        in->moveArrowToSlot0();
        in->setText(app::Main::_instance->fontAry.at(5));
        in->setTakesPresses(false);
    } else if (name == "note2") {
        engine::takeItem("ItemNote2", get("note2"));
        passAnswer(2);
    } else if (name == "door" && roomState == "play") {
        roomReady();
        passAnswer(6);
    }
}

void Room1::goBack() {
    engine::Intro* in = intro();
    if (in) {
        // The tutorial keeps the statue close-up open until the screwdriver is taken, and the
        // panel close-up until the screwdriver is used.
        if (in->actionsDone == 1 || in->tutorialStage == 2) return;
        if (in->actionsDone == 3) return;
        if (in->tutorialStage == 4 && in->actionsDone == 4) return;
    }
    Room::goBack();
    // Checked on every return that gets this far; once close-up 2 is done, setting the same values
    // again does no harm.
    if (closeup(2).done) {
        get("door").visible = true;
        get("background").gotoAndStop(2);
    }
    // Leaving at 2 makes the count 3; while it is 3, goBack refuses and itemClicked accepts only
    // closeup_btn_2.
    if (in && in->actionsDone == 2) {
        in->actionsDone = 3;
        in->onClick2();
    }
}

} // namespace museum::rooms
