/*
 * Sets the starting look of the room and handles two presses of its own: the raised painting opens
 * a close-up, and the open door ends the room. Both objects start hidden, so neither route is
 * there until they are shown.
 */
#include "museum/rooms/Room6.h"

#include "museum/rooms/room6/CloseupRoom6_1.h"
#include "museum/rooms/room6/CloseupRoom6_2.h"
#include "museum/rooms/room6/CloseupRoom6_3.h"
#include "museum/rooms/room6/CloseupRoom6_4.h"
#include "museum/rooms/room6/CloseupRoom6_5.h"
#include "museum/rooms/room6/CloseupRoom6_6.h"

namespace museum::rooms {

// Six close-ups but five numbered buttons: the sixth is reached through open_painting. The order
// of the types matters, since close-ups are asked for by number.
Room6::Room6()
    : RoomOf(6,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "door_open", "open_painting"},
             engine::closeupsOf<room6::CloseupRoom6_1, room6::CloseupRoom6_2, room6::CloseupRoom6_3,
                                room6::CloseupRoom6_4, room6::CloseupRoom6_5,
                                room6::CloseupRoom6_6>()) {}

void Room6::setUp() {
    // The candles' flames f1 to f3 follow the table's in close-up 2.
    hide({"door_open", "drawer_open", "handle_placed", "lever", "open_painting", "lever1", "lever2",
          "clock_open", "clock_cabin_open", "f1", "f2", "f3"});
}

void Room6::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "open_painting") {
        openCloseup(6);
    } else if (name == "door_open") {
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
