#include "screens/EndPanel.h"

#include "display/Library.h"

namespace screens {

EndPanel::EndPanel()
    : DisplayObject("EndPanel"), art(addChild(display::Library::main().create("EndPanel"))) {
    art.name.clear(); // the panel answers for its art
    addEventListener(
        display::ev::click, [this](display::Event&) { removeFromParent(); }, this);
}

} // namespace screens
