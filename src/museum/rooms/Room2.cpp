#include "museum/rooms/Room2.h"

#include "engine/Game.h"
#include "engine/Inventory.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room2* Room2::_instance = nullptr;

void Room2::passAnswer(unsigned step) {
    if (engine::Game::_instance) engine::Game::_instance->passAnswer(step);
}

Room2::Room2() : Room(2, 4, display::Library::main().create("Room2")) {
    _instance = this;
    clickables = {&get<DisplayObject>("closeup_btn_1"), &get<DisplayObject>("closeup_btn_2"),
                  &get<DisplayObject>("closeup_btn_3"), &get<DisplayObject>("closeup_btn_4"),
                  &get<DisplayObject>("handle"),        &get<DisplayObject>("opendoor")};
    Room2::init();
}

Room2::~Room2() {
    if (_instance == this) _instance = nullptr;
}

void Room2::init() {
    Room::init();
    get("vasebroken").visible = false;
    get("opendoor").visible = false;
    get("background").gotoAndStop(1);
    alpha = 0;
    showMe();
}

void Room2::itemClicked(display::Event& e) {
    if (over()) return;
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "handle") {
        auto& handle = get("handle");
        Inventory::addItem("ItemHandle", handle.x, handle.y);
        handle.mouseEnabled = false;
        handle.visible = false;
        passAnswer(0);
    } else if (name == "opendoor") {
        roomReady();
        passAnswer(5);
    } else if (name == "closeup_btn_3") {
        passAnswer(3); // reading the note
    }
}

void Room2::goBack() {
    Room::goBack();
    if (closeup(4).done) {
        get("opendoor").visible = true;
        get("background").gotoAndStop(2);
    }
}

} // namespace museum::rooms
