#pragma once
#include "display/Picture.h"

namespace screens {

// The title screen: leads to the level select and to the options.
class MainMenu : public display::DisplayObject {
  public:
    MainMenu();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& playBtn;
    display::Picture& optionsBtn;
    display::Picture& compainBtn; // never shown

  private:
    void onPlay();
    void onOptions();
};

} // namespace screens
