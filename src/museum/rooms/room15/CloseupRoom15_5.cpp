/*
 * Handles taking the anvil and the chain, filling the bucket and setting the anvil under the
 * lifted weight. The first three go through the same Room15 methods as in CloseupRoom15_3, so both
 * views share one path.
 */
#include "museum/rooms/room15/CloseupRoom15_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room15.h"

namespace museum::rooms::room15 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom15_5::CloseupRoom15_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom15_5")) {
    hide({"anvilPlaced", "tileReleased", "wTileComplete", "weightHeld"});

    pickup({.item = "ItemAnvil", .at = "anvil"}, [] { Room15::_instance->tookAnvil(); });
    pickup({.item = "ItemChain", .at = "chain"}, [] { Room15::_instance->tookChain(); });
    onClick("waterBtn", [this] { Room15::_instance->fillBucket(get<DisplayObject>("waterBtn")); });
    onClick("anvilBtn", [this] {
        // The anvil fits under the weight only while the chain holds it off the tile.
        if (Inventory::getSelectedType() != "ItemAnvil" || get<DisplayObject>("wTile").visible)
            return;
        Inventory::_instance->removeItemOfType("ItemAnvil");
        show({"anvilPlaced"});
        // This is more than a picture: CloseupRoom15_4 reads its visibility to choose between
        // OnAnvil and OnTile when the chain is untied.
        room.show({"anvilPlaced"});
        hide({"anvilBtn"});
        app::SoundManager::doPlay("SFXRoom16Statue");
        passAnswer(4);
    });
}

} // namespace museum::rooms::room15
