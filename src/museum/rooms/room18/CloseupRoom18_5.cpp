/*
 * Fills the flask once, using up ItemTubeWater. The water picture starts at alpha 0, unseen but
 * still the tap target, and its alpha also records the filling, so later taps do nothing.
 */
#include "museum/rooms/room18/CloseupRoom18_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room18 {

using engine::Inventory;

CloseupRoom18_5::CloseupRoom18_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom18_5")) {
    get("water").alpha = 0;
    onClick("water", [this] {
        auto& water = get("water");
        if (water.alpha != 0 || Inventory::getSelectedType() != "ItemTubeWater") return;
        app::SoundManager::doPlay("SFXRoom18Pouring");
        Inventory::_instance->removeItemOfType("ItemTubeWater");
        water.alpha = 1;
        room.show({"flaskWater"});
        passAnswer(4);
    });
}

} // namespace museum::rooms::room18
