#pragma once
#include "display/Picture.h"

namespace screens {

// Pictures that teach the taps of the game; opened from the options.
class HowToPlay : public display::DisplayObject {
  public:
    HowToPlay();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& back;
};

} // namespace screens
