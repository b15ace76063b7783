/*
 * Links the box in the drawer to the lock's inner view. A tap on box_btn reads the key's visible
 * flag: hidden, it opens the puzzle panel; visible, it takes the key. In the panel, step()
 * advances one figure and compares all four with the wanted order; a match shows the key, blocks
 * further steps and hides the panel after kCloseMs.
 */
#include "museum/rooms/room8/CloseupRoom8_3.h"

#include "app/SoundManager.h"
#include "display/StateCycle.h"
#include "display/Timer.h"

namespace museum::rooms::room8 {

using display::DisplayObject;

CloseupRoom8_3::CloseupRoom8_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom8_3")) {
    hide({"box_open", "key", "puzzle_panel"});
    addInnerView("puzzle_panel"); // Back closes the lock's view first, then the drawer
    for (int k = 1; k <= 4; ++k) {
        // Keys count from 1 and kStart from 0. The start is 1, 4, 3, 2 against the wanted 1, 2, 3,
        // 4, so b2 and b4 begin wrong.
        key(k).gotoAndStop(kStart[static_cast<std::size_t>(k - 1)]);
        onClick("puzzle_panel/b" + std::to_string(k), [this, k] { step(k); });
    }
    onClick("box_btn", [this] {
        auto& boxKey = get<DisplayObject>("key");
        if (!boxKey.visible) {
            show({"puzzle_panel"});
            return;
        }
        engine::takeItem("ItemKeyRoom8", boxKey);
        get<DisplayObject>("box_btn").mouseEnabled = false;
        passAnswer(5);
    });
}

display::Picture& CloseupRoom8_3::key(int k) const {
    return get("puzzle_panel/b" + std::to_string(k));
}

void CloseupRoom8_3::step(int k) {
    if (solved) return;
    display::nextState(key(k));
    app::SoundManager::doPlay("SFXRoom8Figures");
    if (!display::showStates({&key(1), &key(2), &key(3), &key(4)},
                             {kTriangle, kDiamond, kHexagon, kCircle}))
        return;
    solved = true;
    for (int i = 1; i <= 4; ++i)
        key(i).mouseEnabled = false;
    show({"box_open", "key"});
    app::SoundManager::doPlay("SFXRoom7Door");
    passAnswer(4);
    // The lock's view closes itself (if Back has not already); the drawer stays open.
    display::delayedCall(*this, kCloseMs, [this] { hide({"puzzle_panel"}); });
}

} // namespace museum::rooms::room8
