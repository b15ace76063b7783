/*
 * Handles the fire side of the cave: the cloth is taken, a plain torch becomes a burning one at
 * the hearth, and the burning one lights two wall torches. For the hearth and the wall torches,
 * the item selected in the inventory decides whether a press has any effect here. Each flame's
 * alpha doubles as its state, 0 for unlit and 1 for lit, so no separate flags are kept.
 */
#include "museum/rooms/Room10.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room10/CloseupRoom10_1.h"
#include "museum/rooms/room10/CloseupRoom10_2.h"
#include "museum/rooms/room10/CloseupRoom10_3.h"
#include "museum/rooms/room10/CloseupRoom10_4.h"
#include "museum/rooms/room10/CloseupRoom10_5.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room10::Room10()
    : RoomOf(10,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "cloth_btn", "fire", "flame1", "flame2"},
             engine::closeupsOf<room10::CloseupRoom10_1, room10::CloseupRoom10_2,
                                room10::CloseupRoom10_3, room10::CloseupRoom10_4,
                                room10::CloseupRoom10_5>()) {}

void Room10::setUp() {
    get<DisplayObject>("hider").mouseEnabled = false;
    hide({"closeup_btn_5", "fire"});
    // Unlit, the wall torches' flames are unseen but still take presses.
    get<DisplayObject>("flame1").alpha = 0;
    get<DisplayObject>("flame2").alpha = 0;
}

void Room10::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    // The press area and the picture are separate objects: cloth_btn is hidden, while cloth is
    // what takeItem is given.
    if (name == "cloth_btn") {
        hide({"cloth_btn"});
        engine::takeItem("ItemCloth", get<DisplayObject>("cloth"));
    } else if (name == "fire") {
        if (Inventory::getSelectedType() != "ItemTorch") return;
        auto& fire = get<DisplayObject>("fire");
        Inventory::addItem("ItemTorchFlame", fire.x, fire.y);
        Inventory::_instance->removeItemOfType("ItemTorch");
        app::SoundManager::doPlay("SFXRoom10Fire");
    } else if (name == "flame1") {
        lightWallTorch("flame1", "flame2");
    } else if (name == "flame2") {
        lightWallTorch("flame2", "flame1");
    }
}

// With flame1 lit first, flame2 still has alpha 0, so the method stops halfway and the player
// keeps the burning torch. Lighting flame2 then finds flame1 at 1 and goes on to the end.
void Room10::lightWallTorch(const char* flame, const char* other) {
    auto& f = get<DisplayObject>(flame);
    // A flame already lit stops here, so the closing steps, passAnswer(4) among them, are not
    // repeated.
    if (f.alpha != 0 || Inventory::getSelectedType() != "ItemTorchFlame") return;
    f.alpha = 1;
    app::SoundManager::doPlay("SFXRoom10Fire");
    if (get<DisplayObject>(other).alpha != 1) return;
    // Both burn: the hole shows, and the lit torch has done its work.
    hide({"hider"});
    Inventory::_instance->removeItemOfType("ItemTorchFlame");
    show({"closeup_btn_5"});
    passAnswer(4);
}

} // namespace museum::rooms
