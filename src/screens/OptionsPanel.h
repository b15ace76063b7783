#pragma once
#include "display/Picture.h"

namespace screens {

// The options: one switch for music and effects together, the how-to-play screen, and the way
// from a running game back to the main menu. Opened from the main menu and from the game.
class OptionsPanel : public display::DisplayObject {
  public:
    OptionsPanel();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    // The sound switch's two looks, in one place; exactly one is shown.
    display::Picture* musicBtn;    // sound on
    display::Picture* musicOffBtn; // sound off
    display::Picture& howToPlayBtn;
    display::Picture& menuBtn;
    display::Picture& backBtn;
    display::Picture& rateBtn; // never shown

  private:
    void onSoundSwitch();
    void onHowToPlay();
    void onMenu();
};

} // namespace screens
