/*
 * Holds two puzzles that work apart from each other. The drawer needs its handle fitted before it
 * opens on the weight. The candles are lit and put out in an inner view, and candle copies each
 * flame to the wider view and to the room, while lastCandles follows the order of lighting. When
 * that order is complete, solved locks the candles and opens the painting after a short delay.
 */
#include "museum/rooms/room6/CloseupRoom6_2.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

namespace museum::rooms::room6 {

using app::SoundManager;
using engine::Inventory;

CloseupRoom6_2::CloseupRoom6_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom6_2")) {
    hide({"handle_placed", "drawer_open", "lever", "f1", "f2", "f3", "open_painting",
          "candles_closeup", "candles_closeup/c1", "candles_closeup/c2", "candles_closeup/c3",
          "candles_closeup/closed"});
    addInnerView("candles_closeup");

    onClick("drawer_btn", [this] { drawer(); });
    // The open drawer stays in view; the weight on it lets the tap through.
    onClick("drawer_open", [this] {
        // The drawer reacts only while the weight is showing in it.
        auto& weight = get("lever");
        if (!weight.visible) return;
        engine::takeItem("ItemLever2", weight);
        passAnswer(1);
    });
    onClick("candles_btn", [this] { show({"candles_closeup"}); });
    for (int k = 1; k <= 3; ++k)
        onClick("candles_closeup/b" + std::to_string(k), [this, k] { candle(k); });
}

// This takes two taps: the first, with the handle selected, fits it and uses it up; the next finds
// it in place and opens the drawer, whatever is selected.
void CloseupRoom6_2::drawer() {
    if (get("handle_placed").visible) {
        hide({"drawer_btn"});
        show({"drawer_open", "lever"});
        room.show({"drawer_open"});
        SoundManager::doPlay("SFXRoom6Open");
    } else if (Inventory::getSelectedType() == "ItemHandleRoom6") {
        SoundManager::doPlay("SFXRoom6Handle");
        show({"handle_placed"});
        room.show({"handle_placed"});
        Inventory::_instance->removeItemOfType("ItemHandleRoom6");
    }
}

void CloseupRoom6_2::candle(int k) {
    const std::string n = std::to_string(k);
    auto& flame = get("candles_closeup/c" + n);
    // Lighting needs the lighter, which is never used up; putting out needs nothing.
    if (!flame.visible && Inventory::getSelectedType() != "ItemLighter") return;
    // Flipped before the sound is chosen and the copies are set, since they all read the new
    // state.
    flame.visible = !flame.visible;
    SoundManager::doPlay(flame.visible ? "SFXRoom6Lighter" : "SFXRoom6Candle");
    get("f" + n).visible = flame.visible;
    room.get("f" + n).visible = flame.visible;
    // Putting out any candle starts the order afresh, so the right order must be lit without a
    // candle put out in between.
    if (!flame.visible)
        lastCandles.restart();
    else if (lastCandles.push("f" + n))
        solved();
}

void CloseupRoom6_2::solved() {
    // Stops taps during the 500 ms wait, which could otherwise put out a flame after the puzzle is
    // solved.
    for (const char* b : {"candles_closeup/b1", "candles_closeup/b2", "candles_closeup/b3"})
        get(b).mouseEnabled = false;
    passAnswer(2);
    display::delayedCall(*this, 500, [this] {
        SoundManager::doPlay("SFXRoom6Open");
        show({"candles_closeup/closed", "open_painting"});
        // The room's lever appears together with the painting, not when the drawer opens.
        room.show({"open_painting", "lever"});
    });
}

} // namespace museum::rooms::room6
