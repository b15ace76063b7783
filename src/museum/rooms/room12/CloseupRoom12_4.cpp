/*
 * Runs a puzzle in two stages on one picture. Clicks with the marker ring spots until the needed
 * ones are all marked, then a timer clears the picture away and brings up a dial. Digits dialled
 * there feed a sequence, and completing it starts a second timer that reveals the diamond. The
 * alpha of the spots is the only record of what has been ringed.
 */
#include "museum/rooms/room12/CloseupRoom12_4.h"

#include "app/SoundManager.h"
#include "display/PointAt.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

namespace museum::rooms::room12 {

using display::DisplayObject;
using engine::Inventory;

namespace {
std::string spotName(int i) {
    return "p" + std::to_string(i);
}
std::string digitName(int d) {
    return "b" + std::to_string(d);
}
} // namespace

CloseupRoom12_4::CloseupRoom12_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom12_4")) {
    hide({"circleBig", "circle", "safe_closed", "safe_open", "diamond"});
    for (int i = 0; i < kSpots; ++i) {
        // Alpha 0 keeps a spot unseen but still clickable; mark() sets it to 1, and marked() reads
        // that back.
        get<DisplayObject>(spotName(i)).alpha = 0;
        onClick(spotName(i), [this, i] { mark(i); });
    }
    showDigits(false);
    for (int d = 0; d <= 9; ++d)
        onClick(digitName(d), [this, d] { dial(d); });
    pickup({.item = "ItemDiamond", .at = "diamond", .steps = {7, 8}});
}

bool CloseupRoom12_4::marked(int spot) const {
    return get<DisplayObject>(spotName(spot)).alpha == 1;
}

void CloseupRoom12_4::mark(int spot) {
    if (Inventory::getSelectedType() != "ItemMarker") return;
    get<DisplayObject>(spotName(spot)).alpha = 1;
    Inventory::_instance->deselect();
    app::SoundManager::doPlay("SFXRoom12Marker");
    // Once all six changes are ringed the painting gives way, once: a ring made in the second
    // before it does (p0, or one ringed twice) must not start it again.
    if (givingWay_) return;
    // Counting from 1 leaves p0 out: with p0 to p5 ringed, p6 is still at alpha 0 and nothing
    // happens yet.
    for (int i = 1; i < kSpots; ++i)
        if (!marked(i)) return;
    givingWay_ = true;
    passAnswer(5);
    display::delayedCall(*this, kGiveWayMs, [this] { giveWay(); });
}

void CloseupRoom12_4::giveWay() {
    // The marker is kept through all the rings, since each one only deselects it, and is spent
    // here.
    Inventory::_instance->removeItemOfType("ItemMarker");
    for (int i = 0; i < kSpots; ++i) {
        auto& spot = get<DisplayObject>(spotName(i));
        spot.mouseEnabled = false;
        spot.visible = false;
    }
    hide({"canvas"});
    room.show({"wall_safe"});
    app::SoundManager::doPlay("SFXRoom6Open");
    correctCode = 5;
    const std::string c = std::to_string(correctCode);
    // The sequence is empty until now, which does no harm because the digits stay hidden until
    // showDigits(true) below. Only the tail counts: dialling 9, 2, 5, 7, 5 opens the safe.
    safeCode_ = engine::Sequence({"2", c, "7", c}, engine::Sequence::Match::Tail);
    show({"circleBig", "circle", "safe_closed"});
    showDigits(true);
}

void CloseupRoom12_4::dial(int digit) {
    app::SoundManager::doPlay("SFXRoom3BoxClick");
    display::pointAt(get<DisplayObject>("circle"), get<DisplayObject>(digitName(digit)));
    if (!safeCode_.push(std::to_string(digit))) return;
    // The digits go at once, so nothing more can be dialled while the opening is pending.
    showDigits(false);
    display::delayedCall(*this, kOpenMs, [this] {
        hide({"circleBig", "circle", "safe_closed"});
        show({"safe_open", "diamond"});
        app::SoundManager::doPlay("SFXRoom3Safe");
    });
}

void CloseupRoom12_4::showDigits(bool on) {
    for (int d = 0; d <= 9; ++d) {
        auto& b = get<DisplayObject>(digitName(d));
        b.visible = on;
        b.mouseEnabled = on;
    }
}

} // namespace museum::rooms::room12
