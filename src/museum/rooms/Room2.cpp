/*
 * Joins the room's own hotspots to the door panel in close-up 4. Presses take the handle, mark the
 * note as read or leave through the open door, while goBack checks whether the panel is solved and
 * then opens the door in the room.
 */
#include "museum/rooms/Room2.h"

#include "museum/rooms/room2/CloseupRoom2_1.h"
#include "museum/rooms/room2/CloseupRoom2_2.h"
#include "museum/rooms/room2/CloseupRoom2_3.h"
#include "museum/rooms/room2/CloseupRoom2_4.h"

namespace museum::rooms {

Room2::Room2()
    : RoomOf(2,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "handle",
              "opendoor"},
             engine::closeupsOf<room2::CloseupRoom2_1, room2::CloseupRoom2_2, room2::CloseupRoom2_3,
                                room2::CloseupRoom2_4>()) {}

void Room2::setUp() {
    hide({"vasebroken", "opendoor"});
    get("background").gotoAndStop(1);
}

void Room2::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "handle") {
        engine::takeItem("ItemHandle", get("handle"));
        passAnswer(0);
    } else if (name == "opendoor") {
        roomReady();
        passAnswer(5);
    } else if (name == "closeup_btn_3") {
        passAnswer(3); // reading the note
    }
}

void Room2::goBack() {
    // The close-up is closed first, so the door opens as the player returns to the room. Later
    // calls find done still set and only put the same pictures in the same state.
    Room::goBack();
    if (closeup(4).done) {
        show({"opendoor"});
        get("background").gotoAndStop(2);
    }
}

} // namespace museum::rooms
