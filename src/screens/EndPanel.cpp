#include "screens/EndPanel.h"

#include "display/Library.h"

namespace screens {

EndPanel::EndPanel()
    : DisplayObject("EndPanel"), art(addChild(display::Library::main().create("EndPanel"))) {
    addEventListener(
        display::ev::click, [this](display::Event&) { removeFromParent(); }, this);
}

} // namespace screens
