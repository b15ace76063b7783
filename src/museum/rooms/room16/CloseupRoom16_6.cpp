/*
 * Moves the door mechanism through the pictures tA, tB and tC, changing the room's copies along
 * with them. The stone key turns tA into tB, and a click on tB removes the right leaf and shows
 * tC.
 */
#include "museum/rooms/room16/CloseupRoom16_6.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room16 {

using engine::Inventory;

CloseupRoom16_6::CloseupRoom16_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom16_6")) {
    hide({"tB", "tC", "statue"});
    onClick("tA", [this] {
        if (Inventory::getSelectedType() != "ItemStoneKey") return;
        Inventory::_instance->removeItemOfType("ItemStoneKey");
        hide({"tA"});
        room.hide({"triggerA"});
        room.show({"triggerB"});
        show({"tB"});
        app::SoundManager::doPlay("SFXRoom7Door");
    });
    onClick("tB", [this] {
        auto& tB = get("tB");
        if (!tB.mouseEnabled) return;
        // tB is not hidden when tC appears, so this flag is what stops a second click from running
        // the step again.
        tB.mouseEnabled = false;
        app::SoundManager::doPlay("SFXRoom16Statue");
        app::SoundManager::doPlay("SFXRoom16Lever");
        room.hide({"door_right"});
        hide({"doorRight"});
        room.show({"triggerC"});
        show({"tC"});
    });
}

} // namespace museum::rooms::room16
