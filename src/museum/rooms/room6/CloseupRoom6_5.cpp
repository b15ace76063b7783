/*
 * Clears the exit in two taps: one with the crowbar selected swaps the planks for the open door,
 * here and in the room, and leaves the view; a later one on door_exit calls roomReady().
 */
#include "museum/rooms/room6/CloseupRoom6_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room6 {

using engine::Inventory;

CloseupRoom6_5::CloseupRoom6_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom6_5")) {
    hide({"door_open"});

    onClick("planks", [this] {
        if (Inventory::getSelectedType() != "ItemCrowbar") return;
        app::SoundManager::doPlay("SFXRoom6Planks");
        Inventory::_instance->removeItemOfType("ItemCrowbar");
        get("planks").mouseEnabled = false;
        hide({"planks"});
        // Seen open here too, should the player come back to the door.
        show({"door_open"});
        room.hide({"planks"});
        room.show({"door_open"});
        room.goBack();
    });
    onClick("door_exit", [this] {
        // The planks' visible flag doubles as the record that the door is free.
        if (!get("planks").visible) room.roomReady();
    });
}

} // namespace museum::rooms::room6
