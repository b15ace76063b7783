#pragma once
#include "engine/Room.h"

#include "engine/Sequence.h"

namespace museum::rooms::room19 {

// The tiles above the radio: each glows when tapped; the register's symbols in order (tile 2
// begins it afresh) open a brick on the key.
class CloseupRoom19_7 : public engine::Closeup {
  public:
    explicit CloseupRoom19_7(engine::Room& room);

    static constexpr int kTiles = 11;
    static constexpr display::Ms kGlowUpMs = 1000, kGlowDownMs = 500, kOpenMs = 2000;

    // The tiles tapped since the last tap on tile 2.
    engine::Sequence runes{{"2", "9", "1", "10", "6"}, engine::Sequence::Match::Whole};

  private:
    void tile(int n);
};

} // namespace museum::rooms::room19
