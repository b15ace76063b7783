/*
 * Takes the player from placing the ladder to opening the vent and leaving through it. Each stage
 * is recorded in the visibility of a scene object, which the next stage reads: ladder2 must show
 * before closedVent yields, and opening that reveals ventOpen, the way out. The background's frame
 * follows along, 1 at the start and 2 with the vent open.
 */
#include "museum/rooms/Room5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room5/CloseupRoom5_1.h"
#include "museum/rooms/room5/CloseupRoom5_2.h"
#include "museum/rooms/room5/CloseupRoom5_3.h"
#include "museum/rooms/room5/CloseupRoom5_4.h"
#include "museum/rooms/room5/CloseupRoom5_5.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room5::Room5()
    : RoomOf(5,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "ventOpen", "ladder2Btn", "ladder1", "closedVent"},
             engine::closeupsOf<room5::CloseupRoom5_1, room5::CloseupRoom5_2, room5::CloseupRoom5_3,
                                room5::CloseupRoom5_4, room5::CloseupRoom5_5>()) {}

void Room5::setUp() {
    get("background").gotoAndStop(1);
    // ladder2 has to start hidden: its visible flag is what tells the vent that the ladder is in
    // place.
    hide({"ventOpen", "ladder1", "key", "ladder2"});
    // The ladder stands over the cabinet's hotspot: presses go through it to the cabinet.
    get<DisplayObject>("ladder1").mouseEnabled = false;
}

void Room5::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "ladder2Btn") {
        if (Inventory::getSelectedType() != "ItemLadder") return;
        show({"ladder2"});
        Inventory::_instance->removeItemOfType("ItemLadder");
        app::SoundManager::doPlay("SFXRoom5Ladder");
        passAnswer(6);
    } else if (name == "closedVent") {
        // Out of reach until the ladder stands under it.
        if (Inventory::getSelectedType() != "ItemScrewdriver" ||
            !get<DisplayObject>("ladder2").visible)
            return;
        // Reached only when both conditions hold, so a screwdriver tried before the ladder stands
        // there is not used up.
        Inventory::_instance->removeItemOfType("ItemScrewdriver");
        show({"ventOpen"});
        hide({"closedVent"});
        get("background").gotoAndStop(2);
        app::SoundManager::doPlay("SFXRoom5Vent");
    } else if (name == "ventOpen") {
        get("background").gotoAndStop(2);
        // Leaving is a separate press from opening: the first swaps closedVent for ventOpen, the
        // second lands here.
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
