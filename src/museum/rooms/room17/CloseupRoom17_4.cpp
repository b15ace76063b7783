/*
 * Toggles a globe between two sides by flipping pictures here and in the room. A tap on text spins
 * it as well, unless globusRotated is hidden and ItemSeaCutOut is selected: then the item is used
 * up and the globe opens a second later.
 */
#include "museum/rooms/room17/CloseupRoom17_4.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

namespace museum::rooms::room17 {

using app::SoundManager;
using engine::Inventory;

CloseupRoom17_4::CloseupRoom17_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom17_4")) {
    hide({"text", "globusOpen"});
    onClick("globusBtn", [this] { spin(); });
    onClick("text", [this] { missingPlace(); });
}

void CloseupRoom17_4::spin() {
    SoundManager::doPlay("SFXRoom17Globe", 0, 1, 2.5);
    for (auto* p : {&get("globusRotated"), &get("text"), &room.get("globusRotate")})
        p->visible = !p->visible;
    passAnswer(0);
}

void CloseupRoom17_4::missingPlace() {
    if (get("globusRotated").visible || Inventory::getSelectedType() != "ItemSeaCutOut") {
        spin();
        return;
    }
    SoundManager::doPlay("SFXRoom7Figures");
    Inventory::_instance->removeItemOfType("ItemSeaCutOut");
    // Hiding both tap targets keeps the globe from being spun in the second before it opens.
    hide({"text", "globusBtn"});
    passAnswer(3);
    display::delayedCall(*this, 1000, [this] {
        show({"globusOpen"});
        room.show({"globus"});
    });
}

} // namespace museum::rooms::room17
