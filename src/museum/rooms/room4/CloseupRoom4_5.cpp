/*
 * Runs a chest with a four-pin lock. Tapping the lock with the pick selected shows the pins, and
 * each tap on a pin goes through step, which moves it and asks solved whether all four stand
 * right; if so, open shows the key. The pins' own y positions are the only record of the lock's
 * state.
 */
#include "museum/rooms/room4/CloseupRoom4_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

#include <cmath>

namespace museum::rooms::room4 {

using display::DisplayObject;
using engine::Inventory;

namespace {
// For pins 1 to 4 the heights are -40, 0, 40 and -40.
constexpr int kSolution[] = {CloseupRoom4_5::kUp, CloseupRoom4_5::kMiddle, CloseupRoom4_5::kDown,
                             CloseupRoom4_5::kUp};
// Rounded to a whole number, so that a tiny fraction in y can't spoil the comparison with the
// three fixed heights.
long height(const DisplayObject& pin) {
    return std::lround(pin.y);
}
} // namespace

CloseupRoom4_5::CloseupRoom4_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom4_5")) {
    hide({"lockpick_menu", "chest_open", "key_btn", "keyimg"});

    onClick("lock_btn", [this] {
        if (Inventory::getSelectedType() != "ItemLockpick2") return;
        // The pick stays in the bar until the lock gives.
        hide({"lock_btn"});
        show({"lockpick_menu"});
        passAnswer(4);
    });
    for (int k = 1; k <= 4; ++k)
        onClick("lockpick_menu/p" + std::to_string(k), [this, k] { step(k); });
    // Both the tap area and the picture stay hidden until open shows them.
    pickup({.item = "ItemKey4", .at = "key_btn", .picture = "keyimg", .steps = {5, 6}});
}

DisplayObject& CloseupRoom4_5::pin(int k) const {
    return get<DisplayObject>("lockpick_menu/p" + std::to_string(k));
}

void CloseupRoom4_5::step(int k) {
    app::SoundManager::doPlay("SFXRoom4Lockpick", 0, 0, 2);
    auto& p = pin(k);
    long h = height(p);
    // A pin at any other height goes to the top, which brings it back into the cycle.
    p.y = h == kUp ? kMiddle : h == kMiddle ? kDown : kUp;
    if (solved()) open();
}

bool CloseupRoom4_5::solved() const {
    for (int k = 1; k <= 4; ++k)
        if (height(pin(k)) != kSolution[k - 1]) return false;
    return true;
}

void CloseupRoom4_5::open() {
    hide({"lockpick_menu"});
    show({"chest_open", "key_btn", "keyimg"});
    room.show({"chest_open"});
    Inventory::_instance->removeItemOfType("ItemLockpick2");
    app::SoundManager::doPlay("SFXRoom2OpenCase");
}

} // namespace museum::rooms::room4
