/*
 * Runs a box with a two-dial lock. One button, box_btn, serves both stages: while the box is
 * closed it shows the dials, and once it is open it takes the key. Every dial tap goes through
 * turn, which calls open as soon as both digits match.
 */
#include "museum/rooms/room3/CloseupRoom3_1.h"

#include "app/SoundManager.h"

namespace museum::rooms::room3 {

using display::DisplayObject;

CloseupRoom3_1::CloseupRoom3_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom3_1")) {
    hide({"codeMenu", "boxopen", "keyimg"});
    // The dials are text fields, which take no taps of their own.
    dial("left").mouseEnabled = true;
    dial("right").mouseEnabled = true;

    onClick("box_btn", [this] {
        if (!get<DisplayObject>("boxopen").visible) {
            show({"codeMenu"});
            return;
        }
        // The button goes with the key, so the key can't be taken twice.
        hide({"box_btn"});
        engine::takeItem("ItemKey", get<DisplayObject>("keyimg"));
        passAnswer(1);
    });
    onClick("codeMenu/left", [this] { turn(dial("left")); });
    onClick("codeMenu/right", [this] { turn(dial("right")); });
}

display::TextField& CloseupRoom3_1::dial(const char* name) {
    return get<display::TextField>(std::string("codeMenu/") + name);
}

void CloseupRoom3_1::turn(display::TextField& field) {
    // 1..9 and round again: 9 goes to 1, never to 0.
    const std::string& t = field.text;
    // Text that isn't a single digit from 1 to 9 counts as 0, so the next tap gives 1; 7 gives 8.
    int d = t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] - '0' : 0;
    field.text = std::to_string(d % 9 + 1);
    app::SoundManager::doPlay("SFXRoom3BoxClick");
    if (dial("left").text == "7" && dial("right").text == "4") open();
}

void CloseupRoom3_1::open() {
    hide({"codeMenu"});
    show({"boxopen", "keyimg"});
    room.hide({"box_closed"});
    app::SoundManager::doPlay("SFXRoom4Lockpick");
    passAnswer(0);
}

} // namespace museum::rooms::room3
