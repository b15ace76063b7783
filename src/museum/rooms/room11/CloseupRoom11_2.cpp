/*
 * Sets up a box that one click opens, provided the tool is selected. The contents start hidden and
 * appear with the open picture; the click spends the tool and retires the button, so it works
 * once.
 */
#include "museum/rooms/room11/CloseupRoom11_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room11 {

using engine::Inventory;

CloseupRoom11_2::CloseupRoom11_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom11_2")) {
    hide({"box_open", "screwdriver", "relic"});

    onClick("box_btn", [this] {
        if (Inventory::getSelectedType() != "ItemToolRoom11") return;
        app::SoundManager::doPlay("SFXRoom11Cardboard");
        Inventory::_instance->removeItemOfType("ItemToolRoom11");
        room.show({"box_cut"});
        show({"box_open", "screwdriver", "relic"});
        get("box_btn").mouseEnabled = false;
        hide({"box_btn"});
    });
    pickup({.item = "ItemScrewdriverRoom11", .at = "screwdriver"});
    // Step 2 hangs on this relic alone; the screwdriver's pickup names no step.
    pickup({.item = "ItemRelic2", .at = "relic", .steps = {2}});
}

} // namespace museum::rooms::room11
