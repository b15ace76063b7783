/*
 * Loads and fires a cannon through two click targets. The barrel takes ball and powder and records
 * each in a flag; the touch hole takes the fuse and then the lit match. Firing needs the fuse and
 * both flags, and replaces the room's door with the damaged one.
 */
#include "museum/rooms/room14/CloseupRoom14_1.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room14 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom14_1::CloseupRoom14_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom14_1")) {
    // The fuse is drawn in the touch hole, invisible until fitted: the hole takes the taps.
    get<DisplayObject>("fuse").alpha = 0;
    hide({"ballIn", "powderIn", "blast"});

    onClick("cannonBtn", [this] {
        const std::string selected = Inventory::getSelectedType();
        if (selected == "ItemCannonBall") {
            Inventory::_instance->removeItemOfType("ItemCannonBall");
            cannonLoaded = true;
            show({"ballIn"});
        } else if (selected == "ItemGunpowder") {
            Inventory::_instance->removeItemOfType("ItemGunpowder");
            powderLoaded = true;
            show({"powderIn"});
        } else {
            // Leaves before the loading sound, so a click with any other item is silent and spends
            // nothing.
            return;
        }
        app::SoundManager::doPlay("SFXRoom14Powder");
    });
    onClick("fuse", [this] {
        const std::string selected = Inventory::getSelectedType();
        // The fuse can go in before, between or after the loads, as this branch does not look at
        // the flags. A lit match used too early matches neither branch and stays in the inventory.
        if (!fuseFitted() && selected == "ItemFuseRoom14") {
            Inventory::_instance->removeItemOfType("ItemFuseRoom14");
            get<DisplayObject>("fuse").alpha = 1;
            app::SoundManager::doPlay("SFXRoom6Open");
            passAnswer(5);
        } else if (fuseFitted() && selected == "ItemLitMatch" && cannonLoaded && powderLoaded) {
            fire();
        }
    });
}

bool CloseupRoom14_1::fuseFitted() const {
    auto& fuse = get<DisplayObject>("fuse");
    // Both tests are needed: before fitting the fuse is visible at alpha 0, and after firing it is
    // hidden but still at alpha 1.
    return fuse.visible && fuse.alpha == 1;
}

void CloseupRoom14_1::fire() {
    Inventory::_instance->removeItemOfType("ItemLitMatch");
    // Hiding the fuse makes fuseFitted() false again, so a spent cannon cannot be fired a second
    // time.
    hide({"fuse", "ballIn", "powderIn"});
    show({"blast"});
    room.show({"doorDamaged"});
    room.hide({"door"});
    app::SoundManager::doPlay("SFXRoom14Cannon");
    app::SoundManager::doPlay("SFXRoom14FireMatch");
    // Only this close-up closes, and only if the player has left it open; the smoke clears.
    closeLater(1000, [this] { hide({"blast"}); });
}

} // namespace museum::rooms::room14
