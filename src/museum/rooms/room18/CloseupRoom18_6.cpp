/*
 * Fixes two items to the door through one tap target, in a set order. Whether explosive is visible
 * decides which item is accepted: ItemC4 first, ItemCables after it.
 */
#include "museum/rooms/room18/CloseupRoom18_6.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room18 {

using engine::Inventory;

CloseupRoom18_6::CloseupRoom18_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom18_6")) {
    hide({"explosive", "wire"});
    onClick("doorBtn", [this] {
        const std::string selected = Inventory::getSelectedType();
        if (!get("explosive").visible) {
            if (selected != "ItemC4") return;
            Inventory::_instance->removeItemOfType("ItemC4");
            show({"explosive"});
            room.show({"explosive"});
        } else {
            if (selected != "ItemCables") return;
            Inventory::_instance->removeItemOfType("ItemCables");
            show({"wire"});
            room.show({"wire"});
            // With both items on, the target has no further use.
            get<display::DisplayObject>("doorBtn").mouseEnabled = false;
        }
        // A wrong selection has already returned, so the sound plays only when an item was put on.
        app::SoundManager::doPlay("SFXRoom5Glue");
    });
}

} // namespace museum::rooms::room18
