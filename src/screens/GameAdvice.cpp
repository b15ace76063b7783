#include "screens/GameAdvice.h"

#include "display/Library.h"

namespace screens {

GameAdvice::GameAdvice()
    : DisplayObject("GameAdvice"), art(addChild(display::Library::main().create("GameAdvice"))) {
    art.name.clear(); // the screen answers for its art
    art.gotoAndStop(1);
    // Both ticks show the title card; the second one (the timer's last) also ends the notice.
    timer.onTick = [this] { art.gotoAndStop(2); };
    timer.onComplete = [this] { removeFromParent(); }; // drops this notice
    timer.start();
}

} // namespace screens
