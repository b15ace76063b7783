/*
 * Opens a drawer once and lets two covers be cut with the same item, with a pickup behind each
 * part. A cover's alpha is its state, 0 for whole and 1 for cut, which tear() reads to refuse a
 * second cut and to tell when both are done.
 */
#include "museum/rooms/room19/CloseupRoom19_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room19 {

using app::SoundManager;
using display::DisplayObject;
using engine::Inventory;

CloseupRoom19_2::CloseupRoom19_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom19_2")) {
    hide({"open", "cable", "handle"});
    for (const char* t : {"t1", "t2"})
        get<DisplayObject>(t).alpha = 0;
    onClick("drawerBtn", [this] {
        SoundManager::doPlay("SFXRoom6Open");
        room.show({"drawer"});
        show({"open", "cable"});
        // Hiding the button makes opening a single event, so a cable already taken isn't shown
        // again.
        hide({"drawerBtn"});
    });
    pickup({.item = "ItemCable", .at = "cable", .steps = {1}});
    onClick("t1", [this] { tear(1); });
    onClick("t2", [this] { tear(2); });
    pickup({.item = "ItemCashierHandle", .at = "handle", .steps = {3}});
}

void CloseupRoom19_2::tear(int n) {
    auto& cover = get<DisplayObject>("t" + std::to_string(n));
    if (cover.alpha != 0 || Inventory::getSelectedType() != "ItemVent") return;
    SoundManager::doPlay("SFXRoom19RadioTear");
    cover.alpha = 1;
    cover.mouseEnabled = false;
    // Only the second cover hides something to take; the first may be cut before or after it.
    if (n == 2) show({"handle"});
    // The blade stays for the other speaker until both are cut.
    if (get<DisplayObject>("t1").alpha != 0 && get<DisplayObject>("t2").alpha != 0)
        Inventory::_instance->removeItemOfType("ItemVent");
}

} // namespace museum::rooms::room19
