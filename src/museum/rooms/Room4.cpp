/*
 * Handles the locked door and the exit of the room, after the shared Room handling. The door gives
 * way to ItemKey4 alone, and a press on the exit then reports the room as finished.
 */
#include "museum/rooms/Room4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room4/CloseupRoom4_1.h"
#include "museum/rooms/room4/CloseupRoom4_2.h"
#include "museum/rooms/room4/CloseupRoom4_3.h"
#include "museum/rooms/room4/CloseupRoom4_4.h"
#include "museum/rooms/room4/CloseupRoom4_5.h"

namespace museum::rooms {

using engine::Inventory;

Room4::Room4()
    : RoomOf(4,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "door", "exit_btn"},
             engine::closeupsOf<room4::CloseupRoom4_1, room4::CloseupRoom4_2, room4::CloseupRoom4_3,
                                room4::CloseupRoom4_4, room4::CloseupRoom4_5>()) {}

void Room4::setUp() {
    // These show later states of the clock and the chest, so they must start hidden.
    hide({"clock", "clock_note", "chest_open"});
}

void Room4::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "door") {
        // The key has to be selected, not just owned; any other selection leaves the door and the
        // inventory as they were.
        if (Inventory::getSelectedType() != "ItemKey4") return;
        app::SoundManager::doPlay("SFXRoom5LockerUnlock");
        hide({"door"});
        Inventory::_instance->removeItemOfType("ItemKey4");
    } else if (name == "exit_btn") {
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
