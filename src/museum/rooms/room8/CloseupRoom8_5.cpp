/*
 * Keeps each monitor's state in nothing but the visible flags of its two pictures, all hidden at
 * first; tap() moves one monitor to its next state.
 */
#include "museum/rooms/room8/CloseupRoom8_5.h"

#include "app/SoundManager.h"

namespace museum::rooms::room8 {

using display::DisplayObject;

CloseupRoom8_5::CloseupRoom8_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom8_5")) {
    for (std::size_t m = 0; m < kScreens.size(); ++m) {
        for (const char* pic : kScreens[m])
            get<DisplayObject>(pic).visible = false;
        onClick("m" + std::to_string(m + 1), [this, m] { tap(m); });
    }
}

void CloseupRoom8_5::tap(std::size_t m) {
    auto& camera = get<DisplayObject>(kScreens[m][0]);
    auto& symbol = get<DisplayObject>(kScreens[m][1]);
    app::SoundManager::doPlay("SFXRoom8TV");
    if (camera.visible) {
        camera.visible = false;
    } else if (symbol.visible) {
        symbol.visible = false;
    } else {
        camera.visible = symbol.visible = true;
        // m counts from 0, so 3 is the fourth monitor, m4; each time it is switched on, the step
        // is passed.
        if (m == 3) passAnswer(3);
    }
}

} // namespace museum::rooms::room8
