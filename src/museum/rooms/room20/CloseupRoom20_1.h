#pragma once
#include "engine/Room.h"

#include <string>

namespace museum::rooms::room20 {

// The lamp's cage. Its door is a stick puzzle: twelve places for horizontal sticks ("h") and
// twelve for vertical ones ("v"), eight sticks drawing a figure; three moves must draw it
// turned upside down. Opened, the cage gives the lamp and the pliers.
class CloseupRoom20_1 : public engine::Closeup {
  public:
    explicit CloseupRoom20_1(engine::Room& room);

    display::Picture* curSelection = nullptr;
    std::string curType; // "h" or "v", the kind of the selected stick
    int curMoves = 0;    // moves since the last reset

    // Where the sticks of a kind stand (positions 1 to 12), in order.
    std::vector<int> sticksOf(char kind) const;

  private:
    void stickClicked(char kind, int n);
    void placeClicked(char kind, int m);
    void moved();
    void resetSticks();
    void opened();
    void tookOne();

    display::Picture& stick(char kind, int n) const;
    display::DisplayObject& place(char kind, int n) const;

    // The sticks take no taps while a failed try waits to be undone, nor once solved.
    bool locked_ = false;
};

} // namespace museum::rooms::room20
