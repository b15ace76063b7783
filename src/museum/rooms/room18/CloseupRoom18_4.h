#pragma once
#include "engine/Room.h"

namespace museum::rooms::room18 {

// The side box on the wall: it opens when the oven breaks; its three cables, connected one per
// tap, wire the broken oven into a charge, and then it gives the Allen key and the spare cables.
class CloseupRoom18_4 : public engine::Closeup {
  public:
    explicit CloseupRoom18_4(engine::Room& room);

    int taps = 0; // taps on the opened box so far

  private:
    void tap();
};

} // namespace museum::rooms::room18
