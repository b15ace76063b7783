/*
 * Runs a lever that stays down only while a chain holds it. Clicks swap the up and down pictures
 * here and in the room, and onBack settles the outcome from which pictures are visible, so
 * visibility is the only state this code keeps.
 */
#include "museum/rooms/room15/CloseupRoom15_1.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room15.h"

namespace museum::rooms::room15 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom15_1::CloseupRoom15_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom15_1")) {
    hide({"leverB", "chain"});

    onClick("leverA", [this] {
        hide({"leverA"});
        show({"leverB"});
        room.hide({"leverA"});
        room.show({"leverB"});
        app::SoundManager::doPlay("SFXRoom15Lever");
    });
    onClick("leverB", [this] {
        if (Inventory::getSelectedType() != "ItemChain") return;
        app::SoundManager::doPlay("SFXRoom15Chain");
        Inventory::_instance->removeItemOfType("ItemChain");
        show({"chain"});
        app::SoundManager::doPlay("SFXRoom3Vent");
    });
    onClick("chain", [this] {
        auto& chain = get<DisplayObject>("chain");
        Room15::give("ItemChain", chain);
        chain.visible = false;
    });
}

void CloseupRoom15_1::onBack() {
    const bool down = get<DisplayObject>("leverB").visible;
    const bool chained = get<DisplayObject>("chain").visible;
    // Showing the grate matters when the chain was tied on an earlier visit and has since been
    // taken back: that visit hid the grate, and it must return together with the raised lever.
    if (down && !chained) {
        room.show({"grate", "leverA"});
        room.hide({"leverB"});
        show({"leverA"});
        hide({"leverB"});
        app::SoundManager::doPlay("SFXRoom15Lever");
    } else if (chained) {
        room.hide({"grate"});
    }
}

} // namespace museum::rooms::room15
