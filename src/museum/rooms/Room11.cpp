/*
 * Handles the storeroom's exit in two steps: a press on door_btn uses up the selected key and
 * shows the open door, and a press on door_open calls roomReady. Each press goes through the
 * shared Room handling first. The close-ups are handed to the base class in the constructor.
 */
#include "museum/rooms/Room11.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room11/CloseupRoom11_1.h"
#include "museum/rooms/room11/CloseupRoom11_2.h"
#include "museum/rooms/room11/CloseupRoom11_3.h"
#include "museum/rooms/room11/CloseupRoom11_4.h"
#include "museum/rooms/room11/CloseupRoom11_5.h"

namespace museum::rooms {

using engine::Inventory;

Room11::Room11()
    : RoomOf(11,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "door_btn", "door_open"},
             engine::closeupsOf<room11::CloseupRoom11_1, room11::CloseupRoom11_2,
                                room11::CloseupRoom11_3, room11::CloseupRoom11_4,
                                room11::CloseupRoom11_5>()) {}

void Room11::setUp() {
    hide({"chest_open", "tile_removed", "vent_removed", "box_cut", "relic4", "note",
          "doorOpenImage"});
}

void Room11::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "door_btn") {
        // Without the key selected, nothing changes here and door_btn stays for another try.
        if (Inventory::getSelectedType() != "ItemKeyRoom13") return;
        Inventory::_instance->removeItemOfType("ItemKeyRoom13");
        hide({"door_btn"});
        // doorOpenImage is only the picture; the press that finishes the level comes from
        // door_open, a separate object.
        show({"doorOpenImage"});
        app::SoundManager::doPlay("SFXRoom5LockerOpen");
    } else if (name == "door_open") {
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
