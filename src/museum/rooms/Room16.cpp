/*
 * Drives the stone hall as a chain of hotspots, each one uncovering the next: bricksA, bricksB,
 * statueBtn, then the button of close-up 3. Visible flags carry the state, and close-up 6 gets the
 * same changes to its stones and statue as the room. The exit waits until both door leaves are
 * hidden.
 */
#include "museum/rooms/Room16.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room16/CloseupRoom16_1.h"
#include "museum/rooms/room16/CloseupRoom16_2.h"
#include "museum/rooms/room16/CloseupRoom16_3.h"
#include "museum/rooms/room16/CloseupRoom16_4.h"
#include "museum/rooms/room16/CloseupRoom16_5.h"
#include "museum/rooms/room16/CloseupRoom16_6.h"

namespace museum::rooms {

using engine::Inventory;

Room16::Room16()
    : RoomOf(16,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "closeup_btn_6", "bricksA", "bricksB", "statueBtn", "key", "triggerA", "triggerB",
              "door_btn"},
             engine::closeupsOf<room16::CloseupRoom16_1, room16::CloseupRoom16_2,
                                room16::CloseupRoom16_3, room16::CloseupRoom16_4,
                                room16::CloseupRoom16_5, room16::CloseupRoom16_6>()) {}

void Room16::setUp() {
    hide({"closeup_btn_3", "closeup_btn_5", "statueBtn", "triggerB", "triggerC", "statue",
          "puzzle_open", "key", "painting"});
}

void Room16::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "key") {
        engine::takeItem("ItemStoneKey", get("key"));
        passAnswer(4);
        passAnswer(5);
    } else if (name == "closeup_btn_3") {
        // The mural's cover gives way only to someone who has seen the clue.
        static_cast<room16::CloseupRoom16_4&>(closeup(4)).canClick = true;
    } else if (name == "bricksA") {
        app::SoundManager::doPlay("SFXRoom16Stones");
        hide({"bricksA"});
    } else if (name == "bricksB") {
        // The first heap must go before the second. A press on bricksB while bricksA still stands
        // changes nothing and can be repeated later.
        if (get("bricksA").visible) return;
        app::SoundManager::doPlay("SFXRoom16Stones");
        show({"statueBtn"});
        hide({"bricksB"});
        closeup(6).hide({"bricks"});
        passAnswer(0);
    } else if (name == "statueBtn") {
        if (Inventory::getSelectedType() != "ItemPrybarRoom16") return;
        app::SoundManager::doPlay("SFXRoom16Statue");
        Inventory::_instance->removeItemOfType("ItemPrybarRoom16");
        // closeup_btn_3 appears only here, so the press that sets canClick on close-up 4 can't
        // come before the statue is moved.
        show({"statue", "closeup_btn_3", "painting"});
        hide({"statueBtn"});
        closeup(6).show({"statue"});
        passAnswer(3);
    } else if (name == "door_btn") {
        // Both leaves must be open: with door_right hidden and door_left still visible, the press
        // does nothing.
        if (get("door_right").visible || get("door_left").visible) return;
        roomReady();
        passAnswer(6);
        passAnswer(7);
    }
}

} // namespace museum::rooms
