/*
 * A press on addHandleBtn with ItemHandle selected shows the handle and uses up the item; a press
 * on the handle then shows the open door. The pickup callback sets extinguisherTaken, which keeps
 * later turns of the handle from bringing back an extinguisher already taken.
 */
#include "museum/rooms/room2/CloseupRoom2_1.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room2 {

using engine::Inventory;

CloseupRoom2_1::CloseupRoom2_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom2_1")) {
    hide({"handle", "dooropen", "extinguisher"});

    onPress("addHandleBtn", [this] {
        // Once the handle is on, further presses here do nothing.
        if (get("handle").visible || Inventory::getSelectedType() != "ItemHandle") return;
        show({"handle"});
        Inventory::_instance->removeItemOfType("ItemHandle");
        app::SoundManager::doPlay("SFXRoom2Handle");
    });
    // Every turn of the handle opens the case again, sound and all.
    onPress("handle", [this] {
        show({"dooropen"});
        if (!extinguisherTaken) show({"extinguisher"});
        room.hide({"extinguisherdoor"});
        app::SoundManager::doPlay("SFXRoom2OpenCase");
    });
    pickup({.item = "ItemExtinguisher",
            .at = "extinguisher",
            .roomCopy = "extinguisher",
            .offset = {0, 100},
            .steps = {1},
            .onPress = true},
           [this] { extinguisherTaken = true; });
}

} // namespace museum::rooms::room2
