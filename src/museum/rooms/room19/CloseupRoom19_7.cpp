/*
 * A tap on a dark tile pulses its glow and pushes its number to `runes`; when push reports the
 * sequence complete, the tiles stop taking taps and, two seconds later, the open brick and the key
 * appear.
 */
#include "museum/rooms/room19/CloseupRoom19_7.h"

#include "app/SoundManager.h"
#include "display/Timer.h"

namespace museum::rooms::room19 {

using display::DisplayObject;

CloseupRoom19_7::CloseupRoom19_7(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom19_7")) {
    hide({"brick_open", "key"});
    for (int n = 1; n <= kTiles; ++n) {
        get<DisplayObject>("s" + std::to_string(n)).alpha = 0;
        onClick("s" + std::to_string(n), [this, n] { tile(n); });
    }
    pickup({.item = "ItemKeyRoom19", .at = "key", .steps = {12}});
}

void CloseupRoom19_7::tile(int n) {
    auto& glow = get<DisplayObject>("s" + std::to_string(n));
    // A tile still glowing does not count again.
    if (glow.alpha != 0) return;
    app::SoundManager::doPlay("SFXRoom10Runes");
    display::pulse(glow, kGlowUpMs, 0, kGlowDownMs);
    // Restarting before the push makes this 2 the first number of the new try, so after 2, 9, 6
    // the player can go straight on with 2, 9, 1, 10, 6.
    if (n == 2) runes.restart();
    if (!runes.push(std::to_string(n))) return;
    for (int m = 1; m <= kTiles; ++m)
        get<DisplayObject>("s" + std::to_string(m)).mouseEnabled = false;
    display::delayedCall(*this, kOpenMs, [this] {
        show({"brick_open", "key"});
        app::SoundManager::doPlay("SFXRoom16Statue");
    });
}

} // namespace museum::rooms::room19
