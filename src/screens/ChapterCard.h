#pragma once
#include "display/Picture.h"

namespace screens {

// One card of the level select, drawn around its centre. Card i stands for level i + 1.
class ChapterCard : public display::DisplayObject {
  public:
    explicit ChapterCard(int index);

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& state; // 1 locked, 2 current, 3 completed
    display::Picture& level; // state k shows the number k
    // The width of the card at full scale, as created.
    double width;
};

} // namespace screens
