#pragma once
#include "engine/Room.h"
#include "engine/Sequence.h"

namespace museum::rooms::room6 {

// The table: the drawer takes the handle and then opens on a weight; the candles open their
// own view, where the lighter lights them and a tap puts one out. Lit 2, 3, 1 with none put
// out in between, they raise the painting.
class CloseupRoom6_2 : public engine::Closeup {
  public:
    explicit CloseupRoom6_2(engine::Room& room);

    // The candles lit since one was last put out (as the table's flames f1 to f3).
    engine::Sequence lastCandles{{"f2", "f3", "f1"}};

  private:
    void drawer();
    void candle(int k);
    void solved();
};

} // namespace museum::rooms::room6
