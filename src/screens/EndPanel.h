#pragma once
#include "display/Picture.h"

namespace screens {

// The end screen after the last room, over the main menu; a tap anywhere on it closes it.
class EndPanel : public display::DisplayObject {
  public:
    EndPanel();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
};

} // namespace screens
