#pragma once
#include "engine/Room.h"

#include <vector>

namespace museum::rooms::room19 {

// The television: with the cable plugged in it runs a peg game, three pegs of each colour to
// be swapped across the gap; solved, it lights up. The film may go in at any time.
class CloseupRoom19_3 : public engine::Closeup {
  public:
    explicit CloseupRoom19_3(engine::Room& room);

    bool gameIsOn = false;
    static constexpr int kPegs = 7;
    static constexpr int kFirst = 1, kSecond = 2, kEmpty = 3; // a peg's states

    // The pegs as they stand, peg 1 first.
    std::vector<int> pegs() const;
    void resetPegs();

  private:
    display::Picture& peg(int n) const;
    void item();
    void move(int n);
    void solved();
};

} // namespace museum::rooms::room19
