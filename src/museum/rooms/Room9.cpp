/*
 * Handles the prybar, the two-press exit and the lamps that come on with the power. The two power
 * flags belong to the room because separate close-ups set and read them, and powerUp changes the
 * room and both close-ups together so that their lamps agree.
 */
#include "museum/rooms/Room9.h"

#include "app/SoundManager.h"
#include "museum/rooms/room9/CloseupRoom9_1.h"
#include "museum/rooms/room9/CloseupRoom9_2.h"
#include "museum/rooms/room9/CloseupRoom9_3.h"
#include "museum/rooms/room9/CloseupRoom9_4.h"
#include "museum/rooms/room9/CloseupRoom9_5.h"

namespace museum::rooms {

using display::DisplayObject;

Room9::Room9()
    : RoomOf(9,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "prybar", "door_open", "doorOpen"},
             engine::closeupsOf<room9::CloseupRoom9_1, room9::CloseupRoom9_2, room9::CloseupRoom9_3,
                                room9::CloseupRoom9_4, room9::CloseupRoom9_5>()) {}

void Room9::setUp() {
    // The open fuse box is drawn over the closed one; it shows once pried open, and its hotspot
    // takes presses while it is invisible.
    get<DisplayObject>("closeup_btn_4").alpha = 0;
    hide({"doorOpen", "painting", "power_led", "box_fuse", "box_tape"});
    // Hidden and transparent as well: it takes both visible and a raised alpha to make it appear.
    get<DisplayObject>("painting").alpha = 0;
}

// Does not test powered() itself; that is left to the caller.
void Room9::powerUp() {
    show({"power_led"});
    closeup(4).show({"lamp"});
    closeup(5).show({"power_on"});
}

void Room9::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "prybar") {
        engine::takeItem("ItemPrybar", get<DisplayObject>("prybar"));
        passAnswer(0);
    } else if (name == "door_open") {
        // The two names differ only in spelling: door_open is there from the start and is swapped
        // for doorOpen, whose own press leaves the room.
        hide({"door_open"});
        show({"doorOpen"});
        app::SoundManager::doPlay("SFXRoom2OpenCase");
    } else if (name == "doorOpen") {
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
