#pragma once
#include "display/Picture.h"
#include "display/Timer.h"

namespace screens {

// The start-up notice: a reminder for one second, then the title card for one more, then gone.
// It covers the main menu and takes the presses that land on it meanwhile.
class GameAdvice : public display::DisplayObject {
  public:
    GameAdvice();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Timer timer{1000, 2};
};

} // namespace screens
