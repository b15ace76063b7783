/*
 * Leads a box through five counted taps: three connect cables, the fourth and fifth give items.
 * The third also changes close-up 2, where the broken oven then offers the charge. Taps before the
 * box is open return early and don't count.
 */
#include "museum/rooms/room18/CloseupRoom18_4.h"

#include "app/SoundManager.h"
#include "museum/rooms/Room18.h"
#include "museum/rooms/room18/CloseupRoom18_2.h"

namespace museum::rooms::room18 {

using app::SoundManager;

CloseupRoom18_4::CloseupRoom18_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom18_4")) {
    hide({"open", "c1", "c2", "c3", "allen", "hide"});
    onClick("boxBtn", [this] { tap(); });
}

void CloseupRoom18_4::tap() {
    // Shut until the oven breaks.
    if (!get("open").visible) return;
    switch (++taps) {
    case 1:
    case 2:
        show({taps == 1 ? "c1" : "c2"});
        SoundManager::doPlay("SFXRoom3Safe");
        break;
    case 3: {
        show({"c3"});
        SoundManager::doPlay("SFXRoom3Safe");
        // The cast is unchecked, so close-up 2 must remain a CloseupRoom18_2.
        static_cast<CloseupRoom18_2&>(room.closeup(2)).chargeReady();
        Room18::_instance->showOven(Room18::ChargeInside);
        room.show({"wiresFixed", "wiresGround"});
        break;
    }
    case 4:
        show({"allen"});
        engine::takeItem("ItemAllen", get("allenKey"));
        break;
    default:
        // The fifth tap switches the button off, so the cables are given and the step reported
        // only once.
        get<display::DisplayObject>("boxBtn").mouseEnabled = false;
        show({"hide"});
        engine::takeItem("ItemCables", get("spareCables"));
        room.hide({"wiresGround"});
        passAnswer(10);
    }
}

} // namespace museum::rooms::room18
