/*
 * Runs the security panel: unscrewing the cover, turning four switches and cutting a wire.
 * Switches and wire may be done in either order, so each side checks the other: checkDials looks
 * for the cut wire, and the wire's handler looks at dialsReady. Whichever comes second calls
 * solved.
 */
#include "museum/rooms/room1/CloseupRoom1_2.h"

#include "app/SoundManager.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room1.h"

namespace museum::rooms::room1 {

using engine::Inventory;

CloseupRoom1_2::CloseupRoom1_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_2")) {
    get("wireCut").visible = false;
    for (int k = 1; k <= 4; ++k)
        switchAt(k).gotoAndStop(1);

    onClick("closed", [this] {
        if (Inventory::getSelectedType() != "ItemScrewdriver") return;
        Inventory::_instance->removeItemOfType("ItemScrewdriver");
        get("closed").visible = false;
        app::SoundManager::doPlay("UseScrewdriver");
        // The intro may be absent, so it is tested first. onClick2 runs with the count already
        // raised.
        if (engine::Intro* in = Room1::intro()) {
            in->hideArrow();
            in->setTakesPresses(true);
            ++in->actionsDone;
            in->onClick2();
        }
        passAnswer(1);
    });
    for (int k = 1; k <= 4; ++k)
        onClick("switch" + std::to_string(k), [this, k] {
            if (done) return;
            app::SoundManager::doPlay("Toggle");
            auto& s = switchAt(k);
            // Steps through frames 1 to 4 and back: 3 % 4 + 1 gives 4, and 4 % 4 + 1 gives 1. From
            // all ones, the solution 2, 1, 4, 3 takes 1, 0, 3 and 2 taps.
            s.gotoAndStop(s.currentFrame() % 4 + 1);
            checkDials();
        });
    onClick("wireBtn", [this] {
        if (Inventory::getSelectedType() != "ItemPliers") return;
        get("wireCut").visible = true;
        get("wireBtn").mouseEnabled = false;
        app::SoundManager::doPlay("CutWire");
        if (dialsReady) solved(); // the pliers stay, still selected
    });
}

void CloseupRoom1_2::checkDials() {
    for (int k = 1; k <= 4; ++k)
        if (switchAt(k).currentFrame() != kSolution[k - 1]) {
            // Turning a switch away from the solution takes readiness back, so cutting the wire
            // then does not solve the panel.
            dialsReady = false;
            return;
        }
    dialsReady = true;
    if (get("wireCut").visible) solved();
}

void CloseupRoom1_2::solved() {
    done = true;
    get("lamp").gotoAndStop(2); // green: the door is unlocked
    // The room's Back shows the open door, since `done` is now set.
    closeLater(1000, [] { app::SoundManager::doPlay("OpenDoor"); });
}

} // namespace museum::rooms::room1
