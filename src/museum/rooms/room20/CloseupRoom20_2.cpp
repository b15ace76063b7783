/*
 * One button drives the unit through its stages, and the visible pictures tell which stage is
 * next: cover, inside, then map. The first two need the pliers, the last needs no tool. Room20
 * holds the flags condReady and hookReady, which tie this job to the other one done with the
 * pliers.
 */
#include "museum/rooms/room20/CloseupRoom20_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room20.h"

namespace museum::rooms::room20 {

using app::SoundManager;
using display::DisplayObject;
using engine::Inventory;

CloseupRoom20_2::CloseupRoom20_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_2")) {
    hide({"airConOpen", "airConEmpty", "map"});
    onClick("conBtn", [this] { unitClicked(); });
}

void CloseupRoom20_2::unitClicked() {
    const bool pliers = Inventory::getSelectedType() == "ItemPliersRoom20";
    auto& cover = get<DisplayObject>("airConOpen");
    auto& inside = get<DisplayObject>("airConEmpty");
    if (!cover.visible) {
        if (!pliers) return;
        cover.visible = true;
        room.show({"airConOpen"});
        // With the selection dropped, the pliers have to be selected again for the next stage.
        Inventory::_instance->deselect();
        SoundManager::doPlay("SFXRoom20AC");
    } else if (!inside.visible) {
        if (!pliers) return;
        show({"map", "airConEmpty"});
        room.show({"airConEmpty"});
        // The pliers go once they have bent the hook as well.
        auto* r20 = Room20::_instance;
        r20->condReady = true;
        Inventory::_instance->deselect();
        SoundManager::doPlay("SFXRoom20AC");
        // If the hook is still to be done, the pliers stay in the inventory.
        if (r20->hookReady) Inventory::_instance->removeItemOfType("ItemPliersRoom20");
    } else {
        // Disabled before the map is handed over, so further clicks cannot add a second one.
        get<DisplayObject>("conBtn").mouseEnabled = false;
        auto& map = get<DisplayObject>("map");
        const auto b = map.bounds();
        map.visible = false;
        Inventory::addItem("ItemMapRoom20", b.x + b.w / 2, b.y + b.h / 2);
        passAnswer(4);
    }
}

} // namespace museum::rooms::room20
