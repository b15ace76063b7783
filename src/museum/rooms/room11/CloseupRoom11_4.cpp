/*
 * Lifts a tile on a single click, with no item needed, and bares a note and a relic here and in
 * the room.
 */
#include "museum/rooms/room11/CloseupRoom11_4.h"

#include "app/SoundManager.h"

namespace museum::rooms::room11 {

CloseupRoom11_4::CloseupRoom11_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom11_4")) {
    hide({"tile_removed", "note", "relic"});

    onClick("tile_btn", [this] {
        app::SoundManager::doPlay("SFXRoom16Statue");
        show({"note", "relic", "tile_removed"});
        // The room's copy of the relic goes by relic4, the name the pickup below gives as its
        // roomCopy.
        room.show({"note", "relic4", "tile_removed"});
        get("tile_btn").mouseEnabled = false;
        hide({"tile_btn"});
    });
    pickup({.item = "ItemRelic4", .at = "relic", .roomCopy = "relic4", .steps = {0}});
}

} // namespace museum::rooms::room11
