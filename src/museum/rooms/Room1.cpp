#include "museum/rooms/Room1.h"

#include "app/Main.h"
#include "display/Timer.h"
#include "engine/Game.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"

namespace museum::rooms {

using display::DisplayObject;
using display::Picture;
using engine::Inventory;

Room1* Room1::_instance = nullptr;

engine::Intro* Room1::intro() {
    return engine::Game::_instance ? engine::Game::_instance->intro.get() : nullptr;
}

void Room1::passAnswer(unsigned step) {
    if (engine::Game::_instance) engine::Game::_instance->passAnswer(step);
}

Room1::Room1() : Room(1, 5, display::Library::main().create("Room1")) {
    _instance = this;
    clickables = {&get<DisplayObject>("note2"),         &get<DisplayObject>("closeup_btn_1"),
                  &get<DisplayObject>("closeup_btn_2"), &get<DisplayObject>("closeup_btn_3"),
                  &get<DisplayObject>("closeup_btn_4"), &get<DisplayObject>("closeup_btn_5"),
                  &get<DisplayObject>("door")};
    Room1::init();
}

Room1::~Room1() {
    if (_instance == this) _instance = nullptr;
}

void Room1::init() {
    Room::init();
    get("door").visible = false;
    get("background").gotoAndStop(1);
    alpha = 0;
    showMe();
    display::delayedCall(*this, 200, [] {
        auto* game = engine::Game::_instance;
        if (!game || !game->intro) return;
        game->intro->startTutorial();
        game->addChild(*game->intro);
    });
}

void Room1::itemClicked(display::Event& e) {
    if (over()) return;
    const std::string name = e.target->name;
    engine::Intro* in = intro();
    // The tutorial lets through only the press its line asks for.
    if (in && in->actionsDone == 0 && name != "closeup_btn_5") return;
    if (in && in->actionsDone == 3 && name != "closeup_btn_2") return;

    Room::itemClicked(e);

    if (name == "closeup_btn_5") {
        if (!in) return;
        in->hideArrow();
        ++in->actionsDone;
        in->onClick2();
    } else if (name == "closeup_btn_2") {
        if (!in || in->actionsDone >= 4) return;
        in->moveArrowToSlot0();
        in->setText(app::Main::_instance->fontAry.at(5));
        in->setTakesPresses(false);
    } else if (name == "note2") {
        auto& note = get("note2");
        Inventory::addItem("ItemNote2", note.x, note.y);
        note.mouseEnabled = false;
        note.visible = false;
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
    if (closeup(2).done) {
        get("door").visible = true;
        get("background").gotoAndStop(2);
    }
    if (in && in->actionsDone == 2) {
        in->actionsDone = 3;
        in->onClick2();
    }
}

} // namespace museum::rooms
