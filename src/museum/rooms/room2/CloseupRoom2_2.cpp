/*
 * A press on vasebtn with ItemExtinguisher selected shows the broken vase and the lock pick here
 * and swaps the vase in the room. The button is disabled at the same time, so a second blow cannot
 * bring back a lock pick already taken.
 */
#include "museum/rooms/room2/CloseupRoom2_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room2 {

CloseupRoom2_2::CloseupRoom2_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom2_2")) {
    hide({"brokenvase", "lockpick"});

    // The extinguisher stays in the bar.
    onPress("vasebtn", [this] {
        if (engine::Inventory::getSelectedType() != "ItemExtinguisher") return;
        get("vasebtn").mouseEnabled = false;
        show({"brokenvase", "lockpick"});
        room.show({"vasebroken"});
        room.hide({"vase"});
        app::SoundManager::doPlay("SFXRoom2Vase");
    });
    pickup({.item = "ItemLockpick",
            .at = "lockpick",
            .offset = {0, 20},
            .steps = {2},
            .onPress = true});
}

} // namespace museum::rooms::room2
