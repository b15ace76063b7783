/*
 * Runs the main view of level 13: p1 and p2 each yield an item, and shaft calls roomReady. The
 * visibility of p1 and p2 records which have been taken. Leaving a view also clears the table of
 * close-up 4 before the shared return handling runs.
 */
#include "museum/rooms/Room13.h"

#include "engine/Inventory.h"
#include "museum/rooms/room13/CloseupRoom13_1.h"
#include "museum/rooms/room13/CloseupRoom13_2.h"
#include "museum/rooms/room13/CloseupRoom13_3.h"
#include "museum/rooms/room13/CloseupRoom13_4.h"
#include "museum/rooms/room13/CloseupRoom13_5.h"
#include "museum/rooms/room13/CloseupRoom13_6.h"

namespace museum::rooms {

using display::DisplayObject;

Room13::Room13()
    : RoomOf(13,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "closeup_btn_6", "p1", "p2", "shaft", "safe"},
             engine::closeupsOf<room13::CloseupRoom13_1, room13::CloseupRoom13_2,
                                room13::CloseupRoom13_3, room13::CloseupRoom13_4,
                                room13::CloseupRoom13_5, room13::CloseupRoom13_6>()) {}

void Room13::setUp() {
    hide({"drawer", "shaft", "mPainting", "leverDown", "ladderDown", "closeup_btn_5"});
}

// The bounds are measured against the zone itself, so they are in its own coordinates, not the
// scene's.
void Room13::setPainting(const DisplayObject& zone) {
    painting_.show(zone, zone.bounds(&zone));
}

void Room13::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    // The item is added at the middle of the object's box in scene coordinates: a box at x 100, y
    // 60, 40 wide and 20 high gives 120, 70. After p1 alone, p2 is still visible, so passAnswer(0)
    // waits for the second.
    auto roll = [this](const char* at, const char* item, const char* other) {
        auto& p = get<DisplayObject>(at);
        const auto b = p.bounds(&scene);
        engine::Inventory::addItem(item, b.x + b.w / 2, b.y + b.h / 2);
        p.mouseEnabled = false;
        p.visible = false;
        if (!get<DisplayObject>(other).visible) passAnswer(0);
    };
    if (name == "p1")
        roll("p1", "ItemDecoy1", "p2");
    else if (name == "p2")
        roll("p2", "ItemDecoy2", "p1");
    else if (name == "shaft")
        roomReady();
}

void Room13::goBack() {
    // The cast holds only while number 4 in the constructor's list is CloseupRoom13_4. The call is
    // made on every return, whichever close-up is open.
    static_cast<room13::CloseupRoom13_4&>(closeup(4)).clearTable();
    Room::goBack();
}

} // namespace museum::rooms
