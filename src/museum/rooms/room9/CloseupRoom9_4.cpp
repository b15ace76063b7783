/*
 * Repairs the box in stages: the prybar removes closed_box, and the fuse and the tape go on their
 * spots in either order. place() checks the selected item and shows it, while the handlers record
 * fusePlaced and wiresPlaced on the Room9 instance and ask powered() after each part.
 * CloseupRoom9_5 asks the same powered() for its keypad.
 */
#include "museum/rooms/room9/CloseupRoom9_4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room9.h"

namespace museum::rooms::room9 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom9_4::CloseupRoom9_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom9_4")) {
    // The fuse and the tape are drawn in place; until placed they are invisible spots.
    get<DisplayObject>("fuse").alpha = 0;
    get<DisplayObject>("wires").alpha = 0;
    hide({"lamp"});

    onClick("closed_box", [this] {
        if (Inventory::getSelectedType() != "ItemPrybar") return;
        Inventory::_instance->removeItemOfType("ItemPrybar");
        Room9::_instance->get<DisplayObject>("closeup_btn_4").alpha = 1;
        app::SoundManager::doPlay("SFXRoom9FuseBox");
        hide({"closed_box"});
        passAnswer(3);
    });
    onClick("fuse", [this] {
        if (!place("fuse", "ItemFuse")) return;
        // Set before powered() is asked below, so that the check can count this part.
        Room9::_instance->fusePlaced = true;
        room.show({"box_fuse"});
        Inventory::_instance->removeItemOfType("ItemFuse");
        app::SoundManager::doPlay("SFXRoom9Fuse");
        if (Room9::_instance->powered()) {
            Room9::_instance->powerUp();
            passAnswer(4);
        }
    });
    onClick("wires", [this] {
        if (!place("wires", "ItemDucktape")) return;
        app::SoundManager::doPlay("SFXRoom9Wires");
        Room9::_instance->wiresPlaced = true;
        room.show({"box_tape"});
        Inventory::_instance->removeItemOfType("ItemDucktape");
        // The same check stands in both handlers, since either part may be the last.
        if (Room9::_instance->powered()) {
            Room9::_instance->powerUp();
            passAnswer(4);
        }
    });
}

// Leaves the item in the inventory: the caller removes it, and only on true. A false return has
// changed nothing, so the tap can be repeated.
bool CloseupRoom9_4::place(const char* spot, const char* item) {
    if (Inventory::getSelectedType() != item) return false;
    auto& o = get<DisplayObject>(spot);
    o.mouseEnabled = false;
    o.alpha = 1;
    return true;
}

} // namespace museum::rooms::room9
