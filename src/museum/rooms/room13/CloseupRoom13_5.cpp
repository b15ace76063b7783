/*
 * Handles a vent that takes two clicks: the first, with the key selected, opens it, and the next
 * one leaves the room and passes step 7.
 */
#include "museum/rooms/room13/CloseupRoom13_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room13 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom13_5::CloseupRoom13_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom13_5")) {
    onClick("vent", [this] {
        auto& vent = get<DisplayObject>("vent");
        // Alpha doubles as the state: 0 is shut, 1 is open. The return below keeps the opening
        // click from also leaving.
        if (vent.alpha == 0) {
            if (Inventory::getSelectedType() != "ItemKeyRoom13") return;
            app::SoundManager::doPlay("SFXRoom13Vent");
            Inventory::_instance->removeItemOfType("ItemKeyRoom13");
            vent.alpha = 1;
            room.show({"shaft"});
            return;
        }
        // Disabled first, so the exit cannot be taken twice.
        vent.mouseEnabled = false;
        room.goBack();
        room.roomReady();
        passAnswer(7);
    });
}

} // namespace museum::rooms::room13
