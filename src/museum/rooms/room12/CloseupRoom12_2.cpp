/*
 * Opens a hatch with the key and offers the painting behind it. The painting is hidden at first,
 * so step 3, tied to its pickup, cannot come before the hatch is open.
 */
#include "museum/rooms/room12/CloseupRoom12_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room12 {

using engine::Inventory;

CloseupRoom12_2::CloseupRoom12_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom12_2")) {
    hide({"open", "painting"});
    onClick("hatchBtn", [this] {
        // A click with another item, or none, leaves the hatch and the inventory as they were.
        if (Inventory::getSelectedType() != "ItemKeyRoom12") return;
        app::SoundManager::doPlay("SFXRoom12Door");
        Inventory::_instance->removeItemOfType("ItemKeyRoom12");
        show({"open", "painting"});
        room.show({"ceiling_door"});
        auto& hatch = get<display::DisplayObject>("hatchBtn");
        hatch.visible = false;
        hatch.mouseEnabled = false;
    });
    pickup({.item = "ItemPainting", .at = "painting", .steps = {3}});
}

} // namespace museum::rooms::room12
