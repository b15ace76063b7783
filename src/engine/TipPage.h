#pragma once
#include "display/Picture.h"

namespace engine {

// One walkthrough step as the hint panels show it: the step's picture at (194, 76) and its line
// below, in black, wrapped to 550 units. Showing another step discards the previous picture.
class TipPage {
  public:
    static constexpr display::Point kPicture{194, 76};
    static constexpr display::Point kText{203, 445};

    // Adds the text field to `panel`, empty until a step is shown.
    explicit TipPage(display::DisplayObject& panel);

    // Shows step `step` (0-based) of `level`: picture "LV<level>_<step + 1>" and its line.
    void show(int level, int step);

    // The level the game view is playing (0 without one).
    static int currentLevel();

    int step() const { return step_; }
    display::Picture* picture() const { return picture_; }
    display::TextField& text() const { return *text_; }

  private:
    display::DisplayObject& panel_;
    display::TextField* text_;
    display::Picture* picture_ = nullptr;
    int step_ = -1;
};

} // namespace engine
