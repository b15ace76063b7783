/*
 * Couples the card reader to an engine::Keypad. The ready callback answers whether the card is in
 * and Room9 has power, reading both afresh at each call, so the two may come in either order.
 * accept(), the other callback handed to keypad_, hides the room's bars and passes the step.
 */
#include "museum/rooms/room9/CloseupRoom9_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room9.h"

namespace museum::rooms::room9 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom9_5::CloseupRoom9_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom9_5")),
      keypad_(*this,
              {.code = kCode,
               .keySound = "SFXRoom9Button",
               .deleteSound = "SFXRoom9Button",
               .ready =
                   [this] {
                       return get<DisplayObject>("card").visible && Room9::_instance->powered();
                   }},
              [this] { accept(); }) {
    hide({"card", "codeText3", "power_on"});

    onClick("card_btn", [this] {
        if (Inventory::getSelectedType() != "ItemCardRoom9") return;
        get<DisplayObject>("card_btn").mouseEnabled = false;
        show({"card"});
        Inventory::_instance->removeItemOfType("ItemCardRoom9");
        app::SoundManager::doPlay("SFXRoom3Button");
    });
}

void CloseupRoom9_5::accept() {
    app::SoundManager::doPlay("SFXRoom9Bars");
    room.hide({"bars"});
    // The code is written into a second field before codeText is hidden, so the digits stay in
    // view.
    auto& done = get<display::TextField>("codeText3");
    done.text = kCode;
    done.visible = true;
    hide({"codeText"});
    passAnswer(6);
}

} // namespace museum::rooms::room9
