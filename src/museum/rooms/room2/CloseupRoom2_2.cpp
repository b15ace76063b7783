#include "museum/rooms/room2/CloseupRoom2_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room2.h"

namespace museum::rooms::room2 {

using engine::Inventory;

CloseupRoom2_2::CloseupRoom2_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom2_2")) {
    get("brokenvase").visible = false;
    get("lockpick").visible = false;

    // The extinguisher stays in the bar.
    onPress("vasebtn", [this] {
        if (Inventory::getSelectedType() != "ItemExtinguisher") return;
        get("vasebtn").mouseEnabled = false;
        get("brokenvase").visible = true;
        get("lockpick").visible = true;
        Room2::_instance->get("vasebroken").visible = true;
        Room2::_instance->get("vase").visible = false;
        app::SoundManager::doPlay("SFXRoom2Vase");
    });
    onPress("lockpick", [this] {
        auto& lockpick = get("lockpick");
        Inventory::addItem("ItemLockpick", lockpick.x, lockpick.y + 20);
        lockpick.mouseEnabled = false;
        lockpick.visible = false;
        Room2::passAnswer(2);
    });
}

} // namespace museum::rooms::room2
