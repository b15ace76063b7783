/*
 * Opens a cabinet in stages: the key shows the lock, the circles are turned until they match
 * kSolution, and after a delay the door gives way to the ladder. The flags keep the stages in
 * order: unlocked_ lets the key work only once, lockDone freezes the solved circles, and
 * ladderTaken_ is set when the ladder is picked up.
 */
#include "museum/rooms/room5/CloseupRoom5_2.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

namespace museum::rooms::room5 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom5_2::CloseupRoom5_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom5_2")) {
    hide({"lock"});
    // The order matters: circles[0] is circle1 and is compared with kSolution[0].
    for (const char* n : {"lock/circle1", "lock/circle2", "lock/circle3"})
        circles.emplace_back(get<DisplayObject>(n));

    onClick("closedLocker", [this] {
        // After the key the door only stops reacting: it still covers the ladder.
        if (ladderTaken_ || unlocked_ || Inventory::getSelectedType() != "ItemKey5") return;
        unlocked_ = true;
        show({"lock"});
        Inventory::_instance->removeItemOfType("ItemKey5");
        app::SoundManager::doPlay("SFXRoom5LockerUnlock");
    });
    for (std::size_t i = 0; i < circles.size(); ++i)
        onClick("lock/circle" + std::to_string(i + 1), [this, i] { turn(i); });
    pickup({.item = "ItemLadder", .at = "ladder", .roomCopy = "ladder1", .steps = {5}},
           [this] { ladderTaken_ = true; });
}

void CloseupRoom5_2::turn(std::size_t i) {
    // Taps can still arrive during the 600 ms before the door opens; without this they would turn
    // the solved circles and could mark the step again.
    if (lockDone) return;
    app::SoundManager::doPlay("SFXRoom5LockerPuzzle");
    circles[i].turn();
    if (!display::standAt(circles, {kSolution[0], kSolution[1], kSolution[2]})) return;
    lockDone = true;
    app::SoundManager::doPlay("SFXRoom5LockerUnlock");
    passAnswer(4);
    // The door opens in place, whether or not the player is still looking.
    display::delayedCall(*this, kOpenDelayMs, [this] { open(); });
}

void CloseupRoom5_2::open() {
    hide({"closedLocker", "lock"});
    room.hide({"cabinetClosed"});
    room.show({"ladder1"});
    app::SoundManager::doPlay("SFXRoom2OpenCase");
}

} // namespace museum::rooms::room5
