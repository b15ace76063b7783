/*
 * Breaks open a drawer with the prybar and then counts the two pickups inside, in either order.
 */
#include "museum/rooms/room13/CloseupRoom13_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room13 {

using engine::Inventory;

CloseupRoom13_2::CloseupRoom13_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom13_2")) {
    // Hiding the contents keeps step 3 behind the prybar, as neither item can be taken before the
    // drawer is open.
    hide({"open", "blueprint", "key"});
    onClick("drawerBtn", [this] {
        if (Inventory::getSelectedType() != "ItemPrybarRoom13") return;
        app::SoundManager::doPlay("SFXRoom13Drawer");
        Inventory::_instance->removeItemOfType("ItemPrybarRoom13");
        show({"open", "blueprint", "key"});
        room.show({"drawer"});
    });
    auto second = [this] {
        // Only a count of exactly 2 passes the step.
        if (++taken_ == 2) passAnswer(3);
    };
    pickup({.item = "ItemBlueprintLever", .at = "blueprint"}, second);
    pickup({.item = "ItemKeyRoom13", .at = "key"}, second);
}

} // namespace museum::rooms::room13
