/*
 * Takes the sword, the hammer and the chain in that order, each on the picture the one before it
 * brought up. The first three click handlers check the selected item, remove it from the bar and
 * show the next picture. Taking the chain off again decides where Room15's weight comes to rest.
 */
#include "museum/rooms/room15/CloseupRoom15_4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room15.h"

namespace museum::rooms::room15 {

using display::DisplayObject;
using engine::Inventory;
using Weight = Room15::Weight;

CloseupRoom15_4::CloseupRoom15_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom15_4")) {
    hide({"sword", "swordIn", "chain"});

    onClick("crack", [this] {
        if (Inventory::getSelectedType() != "ItemSword") return;
        app::SoundManager::doPlay("SFXRoom15Sword");
        Inventory::_instance->removeItemOfType("ItemSword");
        show({"sword"});
        passAnswer(2);
    });
    onClick("sword", [this] {
        if (Inventory::getSelectedType() != "ItemHammerRoom15") return;
        app::SoundManager::doPlay("SFXRoom15Sword");
        Inventory::_instance->removeItemOfType("ItemHammerRoom15");
        hide({"sword"});
        show({"swordIn"});
        // The room's picture appears only at this stage, because a loose sword is taken back by
        // onBack and the room would go on showing it.
        room.show({"swordWall"});
    });
    onClick("swordIn", [this] {
        if (Inventory::getSelectedType() != "ItemChain") return;
        app::SoundManager::doPlay("SFXRoom15Chain");
        Inventory::_instance->removeItemOfType("ItemChain");
        show({"chain"});
        Room15::_instance->setWeight(Weight::Held);
        passAnswer(3);
    });
    onClick("chain", [this] {
        passAnswer(5);
        auto& chain = get<DisplayObject>("chain");
        Room15::give("ItemChain", chain);
        app::SoundManager::doPlay("SFXRoom15Chain");
        chain.visible = false;
        if (room.get<DisplayObject>("anvilPlaced").visible) {
            // The weight rests on the anvil for good: the sword has done its work.
            Room15::_instance->setWeight(Weight::OnAnvil);
            // Without this, a click on swordIn with the chain selected would set the weight to
            // Held again.
            for (const char* n : {"crack", "sword", "swordIn", "chain"})
                get<DisplayObject>(n).mouseEnabled = false;
        } else {
            Room15::_instance->setWeight(Weight::OnTile);
        }
    });
}

void CloseupRoom15_4::onBack() {
    auto& sword = get<DisplayObject>("sword");
    // Hammering hides this picture and shows swordIn instead, so a sword driven home stays in the
    // wall.
    if (!sword.visible) return;
    Room15::give("ItemSword", sword);
    sword.visible = false;
    app::SoundManager::doPlay("SFXRoom15RemoveSword");
}

} // namespace museum::rooms::room15
