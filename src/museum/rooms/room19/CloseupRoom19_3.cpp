/*
 * Runs a peg game whose board is held in the pictures: a peg's frame is its state, and pegs()
 * reads the position back from them. item() takes the film, and the cable, which starts the game
 * through resetPegs(). move() applies the legal moves and calls solved() when the two colours have
 * changed sides.
 */
#include "museum/rooms/room19/CloseupRoom19_3.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room19 {

using app::SoundManager;
using display::DisplayObject;
using engine::Inventory;

CloseupRoom19_3::CloseupRoom19_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom19_3")) {
    for (int n = 1; n <= kPegs; ++n) {
        // With all the places empty until the cable is in, move() finds no direction and does
        // nothing but play its sound.
        peg(n).gotoAndStop(kEmpty);
        onClick("b" + std::to_string(n), [this, n] { move(n); });
    }
    hide({"gameScreen", "plug", "reset", "resetBtn", "tvOn", "fNormal", "fLit"});
    onClick("tvBtn", [this] { item(); });
    onClick("resetBtn", [this] { resetPegs(); });
}

display::Picture& CloseupRoom19_3::peg(int n) const {
    return get("b" + std::to_string(n));
}

std::vector<int> CloseupRoom19_3::pegs() const {
    std::vector<int> s;
    for (int n = 1; n <= kPegs; ++n)
        s.push_back(peg(n).currentFrame());
    return s;
}

void CloseupRoom19_3::resetPegs() {
    // Gives 1 1 1 3 2 2 2 from peg 1 to peg 7; the position move() waits for is its mirror image.
    for (int n = 1; n <= kPegs; ++n)
        peg(n).gotoAndStop(n < 4 ? kFirst : n == 4 ? kEmpty : kSecond);
}

void CloseupRoom19_3::item() {
    const std::string selected = Inventory::getSelectedType();
    if (selected == "ItemFilm") {
        Inventory::_instance->removeItemOfType("ItemFilm");
        // The film may come before or after the game is solved: here it takes the look that fits,
        // and solved() changes an unlit one.
        show({get("tvOn").visible ? "fLit" : "fNormal"});
        room.show({"film"});
    } else if (selected == "ItemCable" && !gameIsOn) {
        SoundManager::doPlay("SFXRoom9Fuse");
        Inventory::_instance->removeItemOfType("ItemCable");
        gameIsOn = true;
        room.show({"tvGameOn"});
        resetPegs();
        show({"gameScreen", "plug", "reset", "resetBtn"});
    }
}

void CloseupRoom19_3::move(int n) {
    SoundManager::doPlay("SFXRoom19TVButton");
    // A peg of the first colour goes right only, one of the second left only: a step into the
    // gap or a jump over one peg into it.
    const int state = peg(n).currentFrame();
    const int dir = state == kFirst ? 1 : state == kSecond ? -1 : 0;
    if (dir == 0) return;
    // The near place is tried first, then the one beyond it. From the start, peg 3 steps into 4;
    // peg 5 then finds 4 taken and jumps to 3.
    for (int to : {n + dir, n + 2 * dir}) {
        if (to < 1 || to > kPegs || peg(to).currentFrame() != kEmpty) continue;
        peg(n).gotoAndStop(kEmpty);
        peg(to).gotoAndStop(state);
        break;
    }
    if (pegs() == std::vector<int>{kSecond, kSecond, kSecond, kEmpty, kFirst, kFirst, kFirst})
        solved();
}

void CloseupRoom19_3::solved() {
    // With the pegs and the reset locked, the solved position stays and the step can't be reported
    // again.
    for (int n = 1; n <= kPegs; ++n)
        peg(n).mouseEnabled = false;
    get<DisplayObject>("resetBtn").mouseEnabled = false;
    SoundManager::doPlay("SFXRoom19TV");
    room.show({"tvOn"});
    show({"tvOn"});
    if (get("fNormal").visible) {
        hide({"fNormal"});
        show({"fLit"});
    }
    passAnswer(8);
}

} // namespace museum::rooms::room19
