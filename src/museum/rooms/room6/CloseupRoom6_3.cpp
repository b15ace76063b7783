/*
 * Runs the clock as a chain of taps in which each stage uncovers the next: the key shows
 * upper_open, taps there hang the levers through hang(), and the second lever shows lower_open
 * with the crowbar. Progress is held in the visible flags of the pictures, and the room's own
 * pictures are switched along with them.
 */
#include "museum/rooms/room6/CloseupRoom6_3.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room6 {

using app::SoundManager;
using engine::Inventory;

CloseupRoom6_3::CloseupRoom6_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom6_3")) {
    hide({"upper_open", "lever1_placed", "lever2_placed", "lower_open", "crowbar"});

    onClick("cabin_btn", [this] {
        if (Inventory::getSelectedType() != "ItemKeyRoom6") return;
        SoundManager::doPlay("SFXRoom6Watch");
        get("cabin_btn").mouseEnabled = false;
        show({"upper_open"});
        room.show({"clock_open"});
        Inventory::_instance->removeItemOfType("ItemKeyRoom6");
        passAnswer(5);
    });
    onClick("upper_open", [this] { hang(); });
    // The open cabin stays in view; the crowbar in it lets the tap through.
    onClick("lower_open", [this] {
        auto& crowbar = get("crowbar");
        if (!crowbar.visible) return;
        engine::takeItem("ItemCrowbar", crowbar);
        passAnswer(6);
    });
    // A second way into the shoes, besides the room's hotspot.
    onClick("shoesCloseup", [this] {
        auto& rm = room;
        rm.goBack();
        SoundManager::doPlay("Click", 0, 0, 0.5);
        rm.openCloseup(4);
    });
}

void CloseupRoom6_3::hang() {
    const std::string held = Inventory::getSelectedType();
    for (const char* k : {"1", "2"}) {
        const std::string item = std::string("ItemLever") + k;
        auto& placed = get(std::string("lever") + k + "_placed");
        // One tap hangs at most one lever. With ItemLever2 held, "1" is skipped because the names
        // differ, then "2" is placed and the loop ends.
        if (held != item || placed.visible) continue;
        SoundManager::doPlay("SFXRoom6PlacePart");
        Inventory::_instance->removeItemOfType(item);
        placed.visible = true;
        room.get(std::string("lever") + k).visible = true;
        break;
    }
    // Either lever may come second, so both flags are read after each tap: with only lever2_placed
    // showing, the method stops here.
    if (!get("lever1_placed").visible || !get("lever2_placed").visible) return;
    SoundManager::doPlay("SFXRoom6Open");
    show({"lower_open", "crowbar"});
    get("upper_open").mouseEnabled = false;
    room.show({"clock_cabin_open"});
}

} // namespace museum::rooms::room6
