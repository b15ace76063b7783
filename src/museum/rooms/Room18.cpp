/*
 * Handles the exit door's wiring and the laboratory's oven window. The door goes through a fixed
 * order held in visible flags: the controller goes on once the wire is there, the key works once
 * the explosive is there too, and the blast uncovers doorOpen. showOven lets other code switch
 * what the oven window displays.
 */
#include "museum/rooms/Room18.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room18/CloseupRoom18_1.h"
#include "museum/rooms/room18/CloseupRoom18_2.h"
#include "museum/rooms/room18/CloseupRoom18_3.h"
#include "museum/rooms/room18/CloseupRoom18_4.h"
#include "museum/rooms/room18/CloseupRoom18_5.h"
#include "museum/rooms/room18/CloseupRoom18_6.h"

namespace museum::rooms {

using app::SoundManager;
using engine::Inventory;

Room18::Room18()
    : RoomOf(18,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "closeup_btn_6", "doorOpen", "wireBtn", "controller"},
             engine::closeupsOf<room18::CloseupRoom18_1, room18::CloseupRoom18_2,
                                room18::CloseupRoom18_3, room18::CloseupRoom18_4,
                                room18::CloseupRoom18_5, room18::CloseupRoom18_6>()) {}

void Room18::setUp() {
    // The wire is only a sign of progress, read through its visible flag; presses belong to
    // wireBtn.
    get<display::DisplayObject>("wire").mouseEnabled = false;
    hide({"doorOpen", "wire", "explosive", "machine", "drawer", "oven", "wires", "wiresGround",
          "wiresFixed", "controller"});
}

// The values of OvenLook are the frame numbers of the oven picture, so reordering the enum would
// show the wrong contents. setUp hides the window, and the first call here makes it visible.
void Room18::showOven(OvenLook look) {
    auto& oven = get("oven");
    oven.gotoAndStop(look);
    oven.visible = true;
}

void Room18::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);
    const std::string selected = Inventory::getSelectedType();

    if (name == "wireBtn") {
        // Only the wire is tested, so the controller may go on before the explosive; the key's
        // branch below does the test for that.
        if (!get("wire").visible || selected != "ItemController") return;
        Inventory::_instance->removeItemOfType("ItemController");
        show({"controller"});
        hide({"wireBtn"});
        SoundManager::doPlay("SFXRoom3Safe");
        passAnswer(14);
    } else if (name == "controller") {
        // A press too early, or without the key selected, returns before the key is removed, so it
        // stays usable.
        if (!get("explosive").visible || selected != "ItemKeyRoom18") return;
        Inventory::_instance->removeItemOfType("ItemKeyRoom18");
        // The whole charge disappears with the door's close-up button, leaving doorOpen to end the
        // room. Step 15 waits for that press, not for the blast.
        hide({"closeup_btn_6", "wire", "explosive", "controller"});
        show({"doorOpen"});
        SoundManager::doPlay("SFXRoom18Key");
        SoundManager::doPlay("SFXRoom18C4");
    } else if (name == "doorOpen") {
        roomReady();
        passAnswer(15);
    }
}

} // namespace museum::rooms
