/*
 * Fills two spots on the door in either order. fit() places an item by raising its spot's alpha to
 * 1, and openIfReady() reads the two alphas as the state, so the door opens on the tap that fills
 * the second spot.
 */
#include "museum/rooms/room8/CloseupRoom8_4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room8 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom8_4::CloseupRoom8_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom8_4")) {
    onClick("card", [this] {
        if (fit("card", "ItemCardRoom8")) app::SoundManager::doPlay("SFXRoom3Button");
        openIfReady();
    });
    onClick("handle", [this] {
        if (fit("handle", "ItemHandleRoom8")) {
            room.show({"handle_placed"});
            app::SoundManager::doPlay("SFXRoom8Handle");
        }
        openIfReady();
    });
}

bool CloseupRoom8_4::fit(const char* spot, const char* item) {
    if (Inventory::getSelectedType() != item) return false;
    auto& s = get<DisplayObject>(spot);
    s.alpha = 1;
    s.mouseEnabled = false;
    Inventory::_instance->removeItemOfType(item);
    return true;
}

void CloseupRoom8_4::openIfReady() {
    // The constructor sets no alpha, so the library's picture has to bring both spots in below 1.
    // done limits the opening to a single run.
    if (done || get<DisplayObject>("card").alpha < 1 || get<DisplayObject>("handle").alpha < 1)
        return;
    done = true;
    room.show({"door_open"});
    room.goBack();
    app::SoundManager::doPlay("SFXRoom8Door");
}

} // namespace museum::rooms::room8
