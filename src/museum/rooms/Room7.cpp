/*
 * Handles the lever on the floor and the open door, and keeps the room's small view of the
 * painting in step with a zone handed to setPainting. That view is drawn through painting_, which
 * this class owns.
 */
#include "museum/rooms/Room7.h"

#include "museum/rooms/room7/CloseupRoom7_1.h"
#include "museum/rooms/room7/CloseupRoom7_2.h"
#include "museum/rooms/room7/CloseupRoom7_3.h"
#include "museum/rooms/room7/CloseupRoom7_4.h"
#include "museum/rooms/room7/CloseupRoom7_5.h"

namespace museum::rooms {

using display::DisplayObject;

Room7::Room7()
    : RoomOf(7,
             {"lever_btn", "closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4",
              "closeup_btn_5", "door_open"},
             engine::closeupsOf<room7::CloseupRoom7_1, room7::CloseupRoom7_2, room7::CloseupRoom7_3,
                                room7::CloseupRoom7_4, room7::CloseupRoom7_5>()) {}

void Room7::setUp() {
    hide({"door_open", "panel_placed", "box_open", "lever_placed", "open_painting"});
}

void Room7::setPainting(const DisplayObject* zone, display::Rect area) {
    // An empty area falls back to the zone's bounds in its own coordinates, which takes in the
    // whole zone.
    if (zone)
        painting_.show(*zone, area.empty() ? zone->bounds(zone) : area);
    else
        painting_.clear();
}

void Room7::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "lever_btn") {
        // The hotspot is hidden before the item is taken, so the lever cannot be picked up twice.
        hide({"lever_btn"});
        engine::takeItem("ItemLeverRoom7", get<DisplayObject>("lever_part"));
        passAnswer(0);
    } else if (name == "door_open") {
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
