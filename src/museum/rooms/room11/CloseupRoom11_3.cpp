/*
 * Trades the screwdriver for an opened vent: until that item is selected and the button clicked,
 * the note and relic stay hidden. The click spends the screwdriver and updates the room's picture
 * too.
 */
#include "museum/rooms/room11/CloseupRoom11_3.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room11 {

using engine::Inventory;

CloseupRoom11_3::CloseupRoom11_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom11_3")) {
    hide({"vent_open", "note", "relic"});

    onClick("vent_btn", [this] {
        if (Inventory::getSelectedType() != "ItemScrewdriverRoom11") return;
        app::SoundManager::doPlay("SFXRoom9Fuse");
        Inventory::_instance->removeItemOfType("ItemScrewdriverRoom11");
        show({"relic", "vent_open", "note"});
        room.show({"vent_removed"});
        get("vent_btn").mouseEnabled = false;
        hide({"vent_btn"});
        // Step 3 is the opening itself; step 4 belongs to the relic, which cannot be reached
        // before it.
        passAnswer(3);
    });
    pickup({.item = "ItemRelic3", .at = "relic", .steps = {4}});
}

} // namespace museum::rooms::room11
