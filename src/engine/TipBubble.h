#pragma once
#include "display/Picture.h"
#include "display/Timer.h"

namespace engine {

// A short notice beside the inventory bar's buttons: shows the state its creator picks, lets
// taps through, and goes by itself after three seconds.
class TipBubble : public display::DisplayObject {
  public:
    static constexpr display::Ms kLife = 3000;

    TipBubble();

    void show(int state) { art.gotoAndStop(state); }
    int state() const { return art.currentFrame(); }

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Timer timer{kLife, 1};
};

} // namespace engine
