/*
 * Builds one level-select card from library art, starting in state 1 and showing the number index
 * + 1, so index 4 becomes "card5" with number frame 5.
 */
#include "screens/ChapterCard.h"

#include "display/Library.h"

namespace screens {

ChapterCard::ChapterCard(int index)
    : DisplayObject("card" + std::to_string(index + 1)),
      art(addChild(display::Library::main().create("ChapterCard"))),
      state(display::need<display::Picture>(art, "state")),
      level(display::need<display::Picture>(art, "level")) {
    art.name.clear(); // the screen answers for its art
    state.gotoAndStop(1);
    level.gotoAndStop(index + 1);
    // Taken in the art's own space, so scaling the card later does not alter it.
    width = art.bounds(&art).w;
}

} // namespace screens
