/*
 * Gives each lock a handler that spends its item, sets its flag and shows its picture. Both
 * handlers end in opened(), which acts only when keyUsed and pickUsed are both set.
 */
#include "museum/rooms/room7/CloseupRoom7_4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room7 {

using engine::Inventory;

CloseupRoom7_4::CloseupRoom7_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom7_4")) {
    hide({"key", "pick_open"});
    onClick("key_lock", [this] {
        if (Inventory::getSelectedType() == "ItemKeyRoom7") {
            app::SoundManager::doPlay("SFXRoom7Door");
            Inventory::_instance->removeItemOfType("ItemKeyRoom7");
            keyUsed = true;
            show({"key"});
        }
        opened();
    });
    onClick("pick_lock", [this] {
        if (Inventory::getSelectedType() == "ItemNeedle") {
            app::SoundManager::doPlay("SFXRoom5LockerOpen");
            Inventory::_instance->removeItemOfType("ItemNeedle");
            pickUsed = true;
            show({"pick_open"}); // the needle stays in the turned lock
        }
        opened();
    });
}

// Runs after each click on either lock, whether or not an item was used. With one flag set it
// returns; with both set, it shows the open door and leaves the view.
void CloseupRoom7_4::opened() {
    if (!keyUsed || !pickUsed) return;
    room.show({"door_open"});
    room.goBack();
}

} // namespace museum::rooms::room7
