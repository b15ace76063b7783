/*
 * Handles what is pressed directly in the room: the stool's two places, the trap door, the fan and
 * the exit. Progress sits partly in visible flags and partly in the alpha of the two stool
 * hotspots, where 0 means not yet used and 1 means done. The trap door and the fan each go through
 * two stages, a tool first and a bare press after it, and have a method of their own.
 */
#include "museum/rooms/Room19.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room19/CloseupRoom19_1.h"
#include "museum/rooms/room19/CloseupRoom19_2.h"
#include "museum/rooms/room19/CloseupRoom19_3.h"
#include "museum/rooms/room19/CloseupRoom19_4.h"
#include "museum/rooms/room19/CloseupRoom19_5.h"
#include "museum/rooms/room19/CloseupRoom19_6.h"
#include "museum/rooms/room19/CloseupRoom19_7.h"

namespace museum::rooms {

using app::SoundManager;
using display::DisplayObject;
using engine::Inventory;

Room19::Room19()
    : RoomOf(19,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "closeup_btn_6", "closeup_btn_7", "ventBtn", "lidBtn", "stool", "stool_placed",
              "door_btn"},
             engine::closeupsOf<room19::CloseupRoom19_1, room19::CloseupRoom19_2,
                                room19::CloseupRoom19_3, room19::CloseupRoom19_4,
                                room19::CloseupRoom19_5, room19::CloseupRoom19_6,
                                room19::CloseupRoom19_7>()) {}

void Room19::setUp() {
    // Alpha 0 is used instead of hiding, because both hotspots must take presses while nothing of
    // them is drawn.
    get<DisplayObject>("stool").alpha = 0;
    get<DisplayObject>("stool_placed").alpha = 0;
    hide({"lid1", "lid2", "symbols", "tvGameOn", "closeup_btn_5", "tvOn", "film", "drawer", "v1",
          "v2"});
}

void Room19::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    const std::string selected = Inventory::getSelectedType();
    if (name == "lidBtn") {
        trapDoor();
    } else if (name == "ventBtn") {
        fan();
    } else if (name == "stool") {
        // The hotspot covers the broken stool with bare floor once it is taken.
        auto& stool = get<DisplayObject>("stool");
        // Nonzero alpha means the floor patch is already drawn, so the stool can't be given twice.
        if (stool.alpha != 0) return;
        const auto b = stool.bounds();
        Inventory::addItem("ItemStoolBroken", b.x + b.w / 2, b.y + b.h / 2);
        stool.alpha = 1;
        stool.mouseEnabled = false;
        passAnswer(0);
    } else if (name == "stool_placed") {
        auto& placed = get<DisplayObject>("stool_placed");
        // The mended stool is accepted once; after that, alpha 1 is also the sign that door_btn
        // looks for.
        if (placed.alpha != 0 || selected != "ItemStool") return;
        Inventory::_instance->removeItemOfType("ItemStool");
        placed.alpha = 1;
        SoundManager::doPlay("SFXRoom8Chair");
    } else if (name == "door_btn") {
        // The key alone isn't enough: without the stool in place the press ends here and the key
        // stays in the inventory.
        if (selected != "ItemKeyRoom19" || get<DisplayObject>("stool_placed").alpha == 0) return;
        Inventory::_instance->removeItemOfType("ItemKeyRoom19");
        roomReady();
        passAnswer(13);
    }
}

// A visible lid1 means the handle is fitted. The first press needs the handle and marks step 4;
// the next one lifts the lid, whatever is selected.
void Room19::trapDoor() {
    if (!get("lid1").visible) {
        if (Inventory::getSelectedType() != "ItemHandleRoom19") return;
        SoundManager::doPlay("SFXRoom2Handle");
        Inventory::_instance->removeItemOfType("ItemHandleRoom19");
        show({"lid1"});
        passAnswer(4);
        return;
    }
    // lidBtn must go along with lid1: a hidden lid1 reads as a missing handle, so a further press
    // would ask for the handle again.
    hide({"lid1", "lidBtn"});
    show({"lid2", "closeup_btn_5"});
    SoundManager::doPlay("SFXRoom2OpenCase");
}

// v1 stands for the unscrewed fan and v2 for the fan without its blade. The screwdriver shows v1,
// a second press shows v2 and gives ItemVent, and a third finds v2 visible and returns, so the
// blade is given once.
void Room19::fan() {
    if (!get("v1").visible) {
        if (Inventory::getSelectedType() != "ItemScrewdriverRoom19") return;
        SoundManager::doPlay("SFXRoom19ScrewFan");
        Inventory::_instance->removeItemOfType("ItemScrewdriverRoom19");
        show({"v1"});
        return;
    }
    auto& bladeless = get("v2");
    if (bladeless.visible) return;
    bladeless.visible = true;
    const auto b = bladeless.bounds();
    Inventory::addItem("ItemVent", b.x + b.w / 2, b.y + b.h / 2);
    passAnswer(6);
}

} // namespace museum::rooms
