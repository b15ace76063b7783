#pragma once
#include "display/Drag.h"
#include "engine/Room.h"

namespace museum::rooms::room4 {

// The wall clock: its two hands turn by dragging; set to 1:46 they open the trunk, which holds
// the note with the second half of the pin order. The clock ticks while a hand is held.
class CloseupRoom4_4 : public engine::Closeup {
  public:
    explicit CloseupRoom4_4(engine::Room& room);

    // Hour hand anywhere from about 12:50 to 1:50, minute hand at 46 (bounds excluded).
    static bool showsTheTime(double hours, double mins);

  private:
    void letGo(display::Drag::End why);
    void open();
    // Last: its end handler runs while it is destroyed, and uses only what outlives it.
    display::RotateDrag hands_;
};

} // namespace museum::rooms::room4
