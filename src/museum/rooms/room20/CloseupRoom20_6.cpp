/*
 * Drives the radio from two sides that may be finished in any order: the circuit puzzle, whose end
 * shows g5, and the two cables, whose plugging hides c1 and c2. Whichever comes last calls spark,
 * which shows the electricity. That in turn lets the fuse be lit and the paper be sent through
 * radio. Progress is kept in the visibility of these pictures rather than in separate flags, apart
 * from coordsSend.
 */
#include "museum/rooms/room20/CloseupRoom20_6.h"

#include "app/SoundManager.h"
#include "display/StateCycle.h"
#include "display/Timer.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room20.h"

#include <string>

namespace museum::rooms::room20 {

using app::SoundManager;
using display::DisplayObject;
using display::Picture;
using engine::Inventory;

namespace {
std::string piece(int n) {
    return "puzzle/s" + std::to_string(n);
}
} // namespace

CloseupRoom20_6::CloseupRoom20_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_6")) {
    // No piece starts joined: s1 stands at 1 and needs 4, s11 stands at 4 and needs 2.
    static constexpr std::array<int, kPieces> start{1, 1, 1, 4, 1, 2, 2, 1, 2, 1, 4};
    for (int n = 1; n <= kPieces; ++n) {
        get(piece(n)).gotoAndStop(start[static_cast<std::size_t>(n - 1)]);
        onClick(piece(n), [this, n] { turn(n); });
    }
    hide({"puzzle", "g2", "g3", "g5", "electricity"});
    onClick("radioBtn", [this] { radio(); });
    // The cable hides its loose picture first, so only the other cable and the circuit remain to
    // be checked.
    onClick("c1", [this] {
        show({"g2"});
        hide({"c1"});
        if (!get<DisplayObject>("c2").visible && get<DisplayObject>("g5").visible) spark(true);
    });
    onClick("c2", [this] {
        show({"g3"});
        hide({"c2"});
        if (!get<DisplayObject>("c1").visible && get<DisplayObject>("g5").visible) spark(false);
    });
    // The fuse is swapped for the burning one, which enters the inventory from the spark's
    // position.
    onClick("electricity", [this] {
        if (Inventory::getSelectedType() != "ItemTubeSulfurFuse") return;
        Inventory::_instance->removeItemOfType("ItemTubeSulfurFuse");
        const auto& e = get<DisplayObject>("electricity");
        Inventory::addItem("ItemTubeSulfurFire", e.x, e.y);
        passAnswer(14);
    });
}

// The first piece out of place ends the check, so the code below runs only with all eleven joined.
void CloseupRoom20_6::turn(int n) {
    auto& p = get(piece(n));
    display::nextState(p);
    SoundManager::doPlay("SFXRoom3Safe");
    for (int k = 1; k <= kPieces; ++k)
        if (get(piece(k)).currentFrame() != kJoined[static_cast<std::size_t>(k - 1)]) return;
    // The puzzle stays in view for another 400 ms; without this a tap in that time could turn a
    // piece out of place or finish it again.
    for (int k = 1; k <= kPieces; ++k)
        get(piece(k)).mouseEnabled = false;
    show({"g5"});
    SoundManager::doPlay("SFXRoom3BoxOpen");
    if (!get<DisplayObject>("c1").visible && !get<DisplayObject>("c2").visible) spark(false);
    passAnswer(12);
    display::delayedCall(*this, 400, [this] { hide({"puzzle"}); });
}

void CloseupRoom20_6::spark(bool markStep) {
    show({"electricity"});
    SoundManager::doPlay("SFXRoom20Electricity", 0, 1, 0.5);
    if (markStep) passAnswer(13);
}

// Until the circuit is joined a tap only brings up the puzzle. After that it sends the paper,
// which must be selected while the spark shows, and only once.
void CloseupRoom20_6::radio() {
    if (!get<DisplayObject>("g5").visible) {
        show({"puzzle"});
        return;
    }
    if (Inventory::getSelectedType() != "ItemPaper" || !get<DisplayObject>("electricity").visible ||
        coordsSend)
        return;
    Inventory::_instance->removeItemOfType("ItemPaper");
    SoundManager::doPlay("SFXRoom20Paper");
    coordsSend = true;
    auto& room20 = *Room20::_instance;
    // With no smoke burning the paper is still used up and coordsSend stays set, but the player
    // remains in the close-up.
    if (!room20.get<DisplayObject>("smokeOnFire").visible) return;
    room20.exitRoom();
    passAnswer(20);
    room20.goBack();
}

} // namespace museum::rooms::room20
