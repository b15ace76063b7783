/*
 * Answers presses on the cabinet, the door and the exit once the shared Room handling has run.
 * Progress is not kept in fields: the visible flags of the scene objects are the state, and setUp
 * lays out how they start.
 */
#include "museum/rooms/Room3.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room3/CloseupRoom3_1.h"
#include "museum/rooms/room3/CloseupRoom3_2.h"
#include "museum/rooms/room3/CloseupRoom3_3.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room3::Room3()
    : RoomOf(3,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "cabinet_btn", "door", "exit_btn"},
             engine::closeupsOf<room3::CloseupRoom3_1, room3::CloseupRoom3_2,
                                room3::CloseupRoom3_3>()) {}

void Room3::setUp() {
    show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "box_closed", "cabinet", "cabinet_btn",
          "noteimg", "lasers", "screw", "door", "exit_btn"});
}

void Room3::itemClicked(display::Event& e) {
    // Copied before the base handler runs, so the tests below do not depend on the event or its
    // target afterwards.
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "cabinet_btn") {
        auto& cabinet = get<DisplayObject>("cabinet");
        // The cabinet takes two presses: with ItemKey selected the first hides its front and uses
        // up the key, and the next, finding the front gone, takes the note. Without the key a
        // closed cabinet ignores the press.
        if (cabinet.visible && Inventory::getSelectedType() == "ItemKey") {
            cabinet.visible = false;
            Inventory::_instance->removeItemOfType("ItemKey");
            app::SoundManager::doPlay("SFXRoom3Safe");
        } else if (!cabinet.visible) {
            hide({"cabinet_btn"});
            engine::takeItem("ItemNote", get<DisplayObject>("noteimg"));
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
