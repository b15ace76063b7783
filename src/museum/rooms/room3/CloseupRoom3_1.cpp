#include "museum/rooms/room3/CloseupRoom3_1.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room3.h"

namespace museum::rooms::room3 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom3_1::CloseupRoom3_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom3_1")) {
    get<DisplayObject>("codeMenu").visible = false;
    get<DisplayObject>("boxopen").visible = false;
    get<DisplayObject>("keyimg").visible = false;
    // The dials are text fields, which take no taps of their own.
    dial("left").mouseEnabled = true;
    dial("right").mouseEnabled = true;

    onClick("box_btn", [this] {
        if (!get<DisplayObject>("boxopen").visible) {
            get<DisplayObject>("codeMenu").visible = true;
            return;
        }
        auto& key = get<DisplayObject>("keyimg");
        key.visible = false;
        get<DisplayObject>("box_btn").visible = false;
        Inventory::addItem("ItemKey", key.x, key.y);
        Room3::passAnswer(1);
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
    int d = t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] - '0' : 0;
    field.text = std::to_string(d % 9 + 1);
    app::SoundManager::doPlay("SFXRoom3BoxClick");
    if (dial("left").text == "7" && dial("right").text == "4") open();
}

void CloseupRoom3_1::open() {
    get<DisplayObject>("codeMenu").visible = false;
    get<DisplayObject>("boxopen").visible = true;
    get<DisplayObject>("keyimg").visible = true;
    room.get<DisplayObject>("box_closed").visible = false;
    app::SoundManager::doPlay("SFXRoom4Lockpick");
    Room3::passAnswer(0);
}

} // namespace museum::rooms::room3
