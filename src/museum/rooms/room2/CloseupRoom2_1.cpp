#include "museum/rooms/room2/CloseupRoom2_1.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room2.h"

namespace museum::rooms::room2 {

using engine::Inventory;

CloseupRoom2_1::CloseupRoom2_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom2_1")) {
    get("handle").visible = false;
    get("dooropen").visible = false;
    get("extinguisher").visible = false;

    onPress("addHandleBtn", [this] {
        if (get("handle").visible || Inventory::getSelectedType() != "ItemHandle") return;
        get("handle").visible = true;
        Inventory::_instance->removeItemOfType("ItemHandle");
        app::SoundManager::doPlay("SFXRoom2Handle");
    });
    // Every turn of the handle opens the case again, sound and all.
    onPress("handle", [this] {
        get("dooropen").visible = true;
        if (!extinguisherTaken) get("extinguisher").visible = true;
        Room2::_instance->get("extinguisherdoor").visible = false;
        app::SoundManager::doPlay("SFXRoom2OpenCase");
    });
    onPress("extinguisher", [this] {
        auto& extinguisher = get("extinguisher");
        Inventory::addItem("ItemExtinguisher", extinguisher.x, extinguisher.y + 100);
        extinguisherTaken = true;
        extinguisher.mouseEnabled = false;
        extinguisher.visible = false;
        Room2::_instance->get("extinguisher").visible = false;
        Room2::passAnswer(1);
    });
}

} // namespace museum::rooms::room2
