/*
 * Trades a selected hairpin for the key. Without the hairpin a click on the key does nothing; with
 * it the hairpin is spent and step 2 is passed.
 */
#include "museum/rooms/room12/CloseupRoom12_6.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room12 {

using engine::Inventory;

CloseupRoom12_6::CloseupRoom12_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom12_6")) {
    onClick("key", [this] {
        if (Inventory::getSelectedType() != "ItemHairpin") return;
        Inventory::_instance->removeItemOfType("ItemHairpin");
        engine::takeItem("ItemKeyRoom12", get<display::DisplayObject>("key"));
        app::SoundManager::doPlay("SFXRoom12Safepin");
        passAnswer(2);
    });
}

} // namespace museum::rooms::room12
