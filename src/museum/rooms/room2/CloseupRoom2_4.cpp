/*
 * Each press on a knob advances its picture by one frame and compares the three frames with
 * kSolution; a match sets `done`, which freezes the knobs while the close-up waits to close. From
 * the start 1, 2, 3 to 4, 2, 1 the first knob needs three presses, the second none and the third
 * two.
 */
#include "museum/rooms/room2/CloseupRoom2_4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room2 {

using engine::Inventory;

CloseupRoom2_4::CloseupRoom2_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom2_4")) {
    for (int k = 1; k <= 3; ++k)
        switchAt(k).gotoAndStop(kStart[k - 1]);

    // The lock pick stays in the bar.
    onPress("lid", [this] {
        if (Inventory::getSelectedType() != "ItemLockpick") return;
        auto& lid = get("lid");
        lid.mouseEnabled = false;
        lid.visible = false;
        app::SoundManager::doPlay("SFXRoom2Lock");
    });
    for (int k = 1; k <= 3; ++k)
        onPress("switch" + std::to_string(k), [this, k] {
            if (done) return;
            app::SoundManager::doPlay("Toggle");
            auto& s = switchAt(k);
            // Wraps within 1 to 4: frame 3 goes to 4, and frame 4 to 4 % 4 + 1 = 1.
            s.gotoAndStop(s.currentFrame() % 4 + 1);
            checkSwitches();
        });
}

void CloseupRoom2_4::checkSwitches() {
    for (int k = 1; k <= 3; ++k)
        if (switchAt(k).currentFrame() != kSolution[k - 1]) return;
    done = true;
    passAnswer(4);
    // The room's Back shows the open door, since `done` is now set.
    closeLater(1000, [] { app::SoundManager::doPlay("OpenDoor"); });
}

} // namespace museum::rooms::room2
