/*
 * Handles the way out of the study: the selected ItemDiamond swaps door_btn for door_open, and a
 * press on door_open then calls roomReady. Visibility is the only record this class keeps of the
 * door, with no flag beside it. Each press passes through Room::itemClicked before the door is
 * looked at.
 */
#include "museum/rooms/Room12.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room12/CloseupRoom12_1.h"
#include "museum/rooms/room12/CloseupRoom12_2.h"
#include "museum/rooms/room12/CloseupRoom12_3.h"
#include "museum/rooms/room12/CloseupRoom12_4.h"
#include "museum/rooms/room12/CloseupRoom12_5.h"
#include "museum/rooms/room12/CloseupRoom12_6.h"

namespace museum::rooms {

using engine::Inventory;

Room12::Room12()
    : RoomOf(12,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "closeup_btn_6", "door_open", "door_btn"},
             engine::closeupsOf<room12::CloseupRoom12_1, room12::CloseupRoom12_2,
                                room12::CloseupRoom12_3, room12::CloseupRoom12_4,
                                room12::CloseupRoom12_5, room12::CloseupRoom12_6>()) {}

void Room12::setUp() {
    // door_open is among the constructor's press names but starts hidden; this class shows it only
    // once the diamond has been used.
    hide({"door_open", "ceiling_door", "note", "carpet", "wall_safe"});
}

void Room12::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "door_btn") {
        if (Inventory::getSelectedType() != "ItemDiamond") return;
        app::SoundManager::doPlay("SFXRoom12Glass");
        // The item goes together with door_btn, so the exchange is not repeated.
        Inventory::_instance->removeItemOfType("ItemDiamond");
        hide({"door_btn"});
        show({"door_open"});
    } else if (name == "door_open") {
        roomReady();
        passAnswer(9);
    }
}

} // namespace museum::rooms
