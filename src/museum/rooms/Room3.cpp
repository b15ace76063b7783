#include "museum/rooms/Room3.h"

#include "app/SoundManager.h"
#include "engine/Game.h"
#include "engine/Inventory.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room3* Room3::_instance = nullptr;

void Room3::passAnswer(unsigned step) {
    if (engine::Game::_instance) engine::Game::_instance->passAnswer(step);
}

Room3::Room3() : Room(3, 3, display::Library::main().create("Room3")) {
    _instance = this;
    clickables = {&get<DisplayObject>("closeup_btn_1"), &get<DisplayObject>("closeup_btn_2"),
                  &get<DisplayObject>("closeup_btn_3"), &get<DisplayObject>("cabinet_btn"),
                  &get<DisplayObject>("door"),          &get<DisplayObject>("exit_btn")};
    Room3::init();
}

Room3::~Room3() {
    if (_instance == this) _instance = nullptr;
}

void Room3::init() {
    Room::init();
    for (const char* n :
         {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "box_closed", "cabinet", "cabinet_btn",
          "noteimg", "lasers", "screw", "door", "exit_btn"})
        get<DisplayObject>(n).visible = true;
    alpha = 0;
    showMe();
}

void Room3::itemClicked(display::Event& e) {
    if (over()) return;
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "cabinet_btn") {
        auto& cabinet = get<DisplayObject>("cabinet");
        if (cabinet.visible && Inventory::getSelectedType() == "ItemKey") {
            cabinet.visible = false;
            Inventory::_instance->removeItemOfType("ItemKey");
            app::SoundManager::doPlay("SFXRoom3Safe");
        } else if (!cabinet.visible) {
            auto& note = get<DisplayObject>("noteimg");
            get<DisplayObject>("cabinet_btn").visible = false;
            note.visible = false;
            Inventory::addItem("ItemNote", note.x, note.y);
            passAnswer(2);
        }
    } else if (name == "door") {
        if (Inventory::getSelectedType() != "ItemScrew") return;
        get<DisplayObject>("door").visible = false;
        Inventory::_instance->removeItemOfType("ItemScrew");
        app::SoundManager::doPlay("SFXRoom3Vent");
    } else if (name == "exit_btn") {
        roomReady();
        passAnswer(5);
    }
}

} // namespace museum::rooms
