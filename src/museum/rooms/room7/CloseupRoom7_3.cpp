/*
 * Drives the box through one click handler, boxClicked(), which reads the stage from the visible
 * flags of lever, panel, box_open and key, plus codeSolved. Once both parts are on, a click opens
 * the code panel, where turn() steps one button and compares all four with kCode. A match only
 * sets codeSolved and closes the panel; the next click on the box shows the key, and the one after
 * takes it.
 */
#include "museum/rooms/room7/CloseupRoom7_3.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room7 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom7_3::CloseupRoom7_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom7_3")) {
    hide({"lever", "panel", "box_open", "key", "code_panel"});
    addInnerView("code_panel");
    for (int k = 1; k <= 4; ++k) {
        // The buttons start on frames 1, 2, 1, 2 against the code 1, 2, 2, 1, so the lock does not
        // start out solved.
        button(k).gotoAndStop(k % 2 == 1 ? 1 : 2); // triangle, circle, triangle, circle
        onClick("code_panel/b" + std::to_string(k), [this, k] { turn(k); });
    }
    onClick("box_btn", [this] { boxClicked(); });
}

display::Picture& CloseupRoom7_3::button(int k) const {
    return get("code_panel/b" + std::to_string(k));
}

void CloseupRoom7_3::boxClicked() {
    auto visible = [this](const char* name) { return get<DisplayObject>(name).visible; };
    const std::string selected = Inventory::getSelectedType();
    const bool leverOn = visible("lever"), panelOn = visible("panel"), open = visible("box_open");
    if (!leverOn && selected == "ItemLeverRoom7") {
        show({"lever"});
        room.show({"lever_placed"});
        Inventory::_instance->removeItemOfType("ItemLeverRoom7");
        app::SoundManager::doPlay("SFXRoom7Handle");
    } else if (!panelOn && selected == "ItemPanel") {
        Inventory::_instance->removeItemOfType("ItemPanel");
        show({"panel"});
        room.show({"panel_placed"});
        app::SoundManager::doPlay("SFXRoom7Numbers");
        passAnswer(5);
    } else if (leverOn && panelOn && !open && codeSolved) {
        show({"box_open", "key"});
        room.show({"box_open"});
        app::SoundManager::doPlay("SFXRoom7Door");
    } else if (leverOn && panelOn && !open) {
        show({"code_panel"});
    } else if (visible("key")) {
        engine::takeItem("ItemKeyRoom7", get<DisplayObject>("key"));
        passAnswer(6);
    }
}

void CloseupRoom7_3::turn(int k) {
    auto& b = button(k);
    // Frames run from 1 to 3 and wrap: 1 % 3 + 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1.
    b.gotoAndStop(b.currentFrame() % 3 + 1);
    bool match = true;
    for (int i = 1; i <= 4; ++i)
        match = match && button(i).currentFrame() == kCode[i - 1];
    if (match) {
        codeSolved = true;
        hide({"code_panel"});
        for (int i = 1; i <= 4; ++i)
            button(i).mouseEnabled = false;
    }
    app::SoundManager::doPlay("SFXRoom7Figures");
}

} // namespace museum::rooms::room7
