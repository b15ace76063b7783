/*
 * Runs the memory game on the rune stone. placeGem starts it, newChain picks and plays a chain,
 * and runeClicked checks each tap, leading to a longer chain, to lose or to win. gameActive is the
 * gate: it is closed while a chain plays and after every counted tap, and a delayed step opens it
 * again. Those steps go through later, so that lose can cancel them.
 */
#include "museum/rooms/room10/CloseupRoom10_3.h"

#include "app/SoundManager.h"
#include "display/Random.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

namespace museum::rooms::room10 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom10_3::CloseupRoom10_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom10_3")) {
    hide({"gemPlaced"});
    onClick("gem_btn", [this] { placeGem(); });
    for (int n = 1; n <= kRunes; ++n) {
        // Alpha doubles as state: 0 means dark, and runeClicked accepts a tap only then.
        rune(n).alpha = 0;
        onClick("g" + std::to_string(n), [this, n] { runeClicked(n); });
    }
}

DisplayObject& CloseupRoom10_3::rune(int n) const {
    return get<DisplayObject>("g" + std::to_string(n));
}

void CloseupRoom10_3::placeGem() {
    if (won || Inventory::getSelectedType() != "ItemGem") return;
    show({"gemPlaced"});
    room.show({"stoneGem"});
    Inventory::_instance->removeItemOfType("ItemGem");
    curLevel = kFirstChain;
    newChain();
    hide({"gem_btn"});
    app::SoundManager::doPlay("SFXRoom10Stone");
}

void CloseupRoom10_3::newChain() {
    tarChain.clear();
    curChain.clear();
    // The draw counts from 0 and the runes from 1. A chain cannot be longer than kRunes, as its
    // runes are distinct.
    for (int i : display::Random::main().distinct(curLevel, kRunes))
        tarChain.push_back(i + 1);
    // With two runes, they light at 0 and 1500 ms and taps open at 3000 ms. A glow lasts 500 + 500
    // + 500 ms, exactly one step, so each rune fades as the next lights.
    for (std::size_t i = 0; i < tarChain.size(); ++i)
        later(kStepMs * static_cast<double>(i), [this, n = tarChain[i]] { light(n); });
    later(kStepMs * curLevel, [this] { gameActive = true; });
}

void CloseupRoom10_3::light(int n) {
    app::SoundManager::doPlay("SFXRoom10Runes", 0, 0, 2);
    display::pulse(rune(n), kGlowUpMs, kGlowHoldMs, kGlowDownMs);
}

void CloseupRoom10_3::runeClicked(int n) {
    // A rune still glowing, or one tapped while the stone shows a chain, does not count.
    if (!gameActive || rune(n).alpha != 0) return;
    gameActive = false;
    // The empty test must come first, since front() on an empty vector is undefined.
    if (tarChain.empty() || tarChain.front() != n) {
        lose();
        return;
    }
    curChain.push_back(n);
    light(n);
    tarChain.erase(tarChain.begin());
    if (!tarChain.empty()) {
        later(kStepMs, [this] { gameActive = true; });
        return;
    }
    // The chain is complete: the stone shows it once more, all at once.
    later(kStepMs, [this, chain = curChain] {
        for (int m : chain)
            light(m);
    });
    // The replay starts 1500 ms after the last tap and fades by 3000, ahead of the next chain at
    // 4000. Lengths run 2, 3, 4, 5; reaching 6 wins.
    ++curLevel;
    if (curLevel <= kRunes) {
        later(kNextChainMs, [this] { newChain(); });
        return;
    }
    won = true;
    // The close-up closes itself when the fire is lit, unless the player has left it.
    closeLater(kNextChainMs, [this] { win(); });
}

void CloseupRoom10_3::lose() {
    // Pending steps go first, or one of them could reopen the game with no gem in the socket. The
    // chain length is left alone, as placeGem resets it.
    cancelLater();
    hide({"gemPlaced"});
    room.hide({"stoneGem"});
    show({"gem_btn"});
    gameActive = false;
    Inventory::addItem("ItemGem", 400, 230);
}

void CloseupRoom10_3::win() {
    for (int n = 1; n <= kRunes; ++n)
        rune(n).mouseEnabled = false;
    get<DisplayObject>("gem_btn").mouseEnabled = false;
    app::SoundManager::doPlay("SFXRoom10Fire");
    room.show({"fire"});
    room.closeup(2).show({"fire"});
    passAnswer(3);
}

void CloseupRoom10_3::later(display::Ms ms, std::function<void()> fn) {
    // Drops the ids of steps that have already run, so the list holds only what can still be
    // cancelled.
    std::erase_if(pending_, [](auto id) { return !display::Clock::main().pending(id); });
    pending_.push_back(display::delayedCall(*this, ms, std::move(fn)));
}

void CloseupRoom10_3::cancelLater() {
    for (auto id : pending_)
        display::Clock::main().cancel(id);
    pending_.clear();
}

} // namespace museum::rooms::room10
