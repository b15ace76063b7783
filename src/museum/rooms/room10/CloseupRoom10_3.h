#pragma once
#include "display/Clock.h"
#include "engine/Room.h"

#include <vector>

namespace museum::rooms::room10 {

// The rune stone. The gem in its socket starts a memory game: the stone lights a chain of
// distinct runes one by one, and the player taps them back in that order. Four ever longer
// chains (2 to 5 runes) won light the hearth; a wrong rune gives the gem back and starts over.
class CloseupRoom10_3 : public engine::Closeup {
  public:
    static constexpr int kRunes = 5;
    static constexpr int kFirstChain = 2;
    static constexpr display::Ms kStepMs = 1500;      // between runes lit, and after each tap
    static constexpr display::Ms kNextChainMs = 4000; // from the last tap of a chain
    static constexpr display::Ms kGlowUpMs = 500, kGlowHoldMs = 500, kGlowDownMs = 500;

    explicit CloseupRoom10_3(engine::Room& room);

    bool gameActive = false;   // taps on runes count
    int curLevel = 0;          // the length of the current chain
    std::vector<int> tarChain; // runes still to tap, in order (1 to 5)
    std::vector<int> curChain; // runes tapped right in this chain
    bool won = false;

    display::DisplayObject& rune(int n) const; // g1 .. g5

  private:
    void placeGem();
    void newChain();
    void runeClicked(int n);
    void light(int n);
    void lose();
    void win();
    // A step of the game `ms` from now; a lost game cancels the steps still to come.
    void later(display::Ms ms, std::function<void()> fn);
    void cancelLater();

    std::vector<display::Clock::TaskId> pending_;
};

} // namespace museum::rooms::room10
