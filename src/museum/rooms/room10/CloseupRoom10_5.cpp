/*
 * Opens the way out in three stages, each uncovering the hotspot of the next: leather, then
 * ventBtn, then door_btn. The later two start hidden, which keeps the order, and changes to the
 * hide and the grate are repeated in the room so both views match.
 */
#include "museum/rooms/room10/CloseupRoom10_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room10 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom10_5::CloseupRoom10_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom10_5")) {
    hide({"ventBtn", "door_btn"});

    onClick("leather", [this] {
        if (Inventory::getSelectedType() != "ItemTool") return;
        // Switched off as well as hidden, so it takes no further presses.
        get<DisplayObject>("leather").mouseEnabled = false;
        hide({"leather"});
        show({"ventBtn"});
        room.hide({"leather"});
        Inventory::_instance->removeItemOfType("ItemTool");
        app::SoundManager::doPlay("SFXRoom9Wires");
        passAnswer(5);
    });
    onClick("ventBtn", [this] {
        if (Inventory::getSelectedType() != "ItemBoneTool") return;
        get<DisplayObject>("ventBtn").mouseEnabled = false;
        hide({"vent"});
        room.hide({"vent"});
        Inventory::_instance->removeItemOfType("ItemBoneTool");
        show({"door_btn"});
        app::SoundManager::doPlay("SFXRoom10Vent");
    });
    onClick("door_btn", [this] {
        // The close-up is left before the room is reported finished.
        room.goBack();
        room.roomReady();
    });
}

} // namespace museum::rooms::room10
