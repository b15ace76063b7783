#pragma once
#include "engine/Room.h"

namespace museum::rooms::room3 {

// The code box on the table: tapping it shows its two-digit lock; each dial counts 1 to 9 and
// round again, and 7 on the left with 4 on the right opens the box on the key.
class CloseupRoom3_1 : public engine::Closeup {
  public:
    explicit CloseupRoom3_1(engine::Room& room);

  private:
    display::TextField& dial(const char* name);
    void turn(display::TextField& field);
    void open();
};

} // namespace museum::rooms::room3
