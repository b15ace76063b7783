#pragma once
#include "display/Picture.h"

namespace screens {

// Invites the player to rate the game; rating gives one tip. Removes itself.
class RatePanel : public display::DisplayObject {
  public:
    RatePanel();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& btn_close;
    display::Picture& btn_evaluate;

  private:
    void onEvaluate();
};

} // namespace screens
