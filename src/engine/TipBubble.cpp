#include "engine/TipBubble.h"

#include "display/Library.h"

namespace engine {

// Made and added in one go, so the timer that starts "when added" starts here.
TipBubble::TipBubble()
    : DisplayObject("TipBubble"), art(addChild(display::Library::main().create("TipBubble"))) {
    art.name.clear();
    art.gotoAndStop(1);
    mouseEnabled = false;
    mouseChildren = false;
    timer.onComplete = [this] {
        if (parent()) removeFromParent(); // drops this notice
    };
    timer.start();
}

} // namespace engine
