/*
 * Mirrors CloseupRoom14_2 from the other side: taking the box while the match is held yields a lit
 * match instead of a box. The grenade is a plain pickup, and each handler checks whether the other
 * object is gone.
 */
#include "museum/rooms/room14/CloseupRoom14_4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room14 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom14_4::CloseupRoom14_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom14_4")) {
    auto& box = get<DisplayObject>("box");
    auto& grenade = get<DisplayObject>("grenade");
    onClick("box", [this, &box, &grenade] {
        room.hide({"matchbox"});
        // Whichever of match and box is taken second does the lighting, so a player never holds
        // both.
        if (Inventory::_instance->hasItem("ItemMatch")) {
            // The match strikes on the box at once: the pair's step is not this pickup's.
            Inventory::_instance->removeItemOfType("ItemMatch");
            engine::takeItem("ItemLitMatch", box);
            app::SoundManager::doPlay("SFXRoom14FireMatch");
            return;
        }
        engine::takeItem("ItemMatchbox", box);
        // Passes the step only if the grenade went first; otherwise the grenade's handler does so.
        if (!grenade.visible) passAnswer(1);
    });
    onClick("grenade", [this, &box, &grenade] {
        engine::takeItem("ItemGrenade", grenade);
        room.hide({"accessories"});
        if (!box.visible) passAnswer(1);
    });
}

} // namespace museum::rooms::room14
