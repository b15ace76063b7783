#pragma once
#include "engine/Room.h"

namespace museum::rooms::room8 {

// The exit door: the handle goes on its spindle, the card into the reader. With both in place
// the door opens and the close-up closes.
class CloseupRoom8_4 : public engine::Closeup {
  public:
    explicit CloseupRoom8_4(engine::Room& room);

  private:
    // Fits the selected item on `spot` if it is `item`; true if it did.
    bool fit(const char* spot, const char* item);
    void openIfReady();
};

} // namespace museum::rooms::room8
