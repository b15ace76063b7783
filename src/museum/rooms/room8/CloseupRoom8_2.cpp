/*
 * Opens the cabinet with its key and offers the card inside. The key's click swaps closed for leaf
 * and shows locker_opened in the room, while the card's pickup is registered from the start.
 */
#include "museum/rooms/room8/CloseupRoom8_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room8 {

using engine::Inventory;

CloseupRoom8_2::CloseupRoom8_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom8_2")) {
    hide({"leaf"});
    onClick("closed", [this] {
        if (Inventory::getSelectedType() != "ItemKeyRoom8") return;
        room.show({"locker_opened"});
        Inventory::_instance->removeItemOfType("ItemKeyRoom8");
        app::SoundManager::doPlay("SFXRoom8Drawer");
        hide({"closed"});
        show({"leaf"}); // the door swung open, clear of the card
    });
    pickup({.item = "ItemCardRoom8", .at = "card", .steps = {6}});
}

} // namespace museum::rooms::room8
