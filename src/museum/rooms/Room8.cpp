/*
 * Moves the chair from its first place to the spot under the shelf and lets it decide whether the
 * first close-up may open. The spot, chair_moved, goes through three states: hidden, then visible
 * at alpha 0 once the chair is taken, then alpha 1 with the chair on it. chairPlaced reads that
 * state, so no separate flag has to be kept in step.
 */
#include "museum/rooms/Room8.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room8/CloseupRoom8_1.h"
#include "museum/rooms/room8/CloseupRoom8_2.h"
#include "museum/rooms/room8/CloseupRoom8_3.h"
#include "museum/rooms/room8/CloseupRoom8_4.h"
#include "museum/rooms/room8/CloseupRoom8_5.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room8::Room8()
    : RoomOf(8,
             {"chair", "closeupbtn1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4",
              "closeup_btn_5", "door_open", "chair_moved"},
             engine::closeupsOf<room8::CloseupRoom8_1, room8::CloseupRoom8_2, room8::CloseupRoom8_3,
                                room8::CloseupRoom8_4, room8::CloseupRoom8_5>()) {}

void Room8::setUp() {
    hide({"door_open", "handle_placed", "locker_opened", "chair_moved"});
    get<DisplayObject>("chair_moved").alpha = 0;
}

// Both tests are needed: after the chair is picked up the spot is already visible, but its alpha
// is still 0, and that must not count as placed.
bool Room8::chairPlaced() const {
    auto& spot = get<DisplayObject>("chair_moved");
    return spot.visible && spot.alpha > 0;
}

void Room8::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "chair") {
        // The spot under the shelf takes presses from now on, showing nothing until the chair
        // stands there.
        auto& spot = get<DisplayObject>("chair_moved");
        spot.visible = true;
        spot.alpha = 0;
        engine::takeItem("ItemChair", get<DisplayObject>("chair"));
        passAnswer(0);
    } else if (name == "chair_moved") {
        // The first test keeps a spot that already holds the chair from being used again.
        if (chairPlaced() || Inventory::getSelectedType() != "ItemChair") return;
        get<DisplayObject>("chair_moved").alpha = 1;
        Inventory::_instance->removeItemOfType("ItemChair");
        app::SoundManager::doPlay("SFXRoom6Open");
        passAnswer(1);
    } else if (name == "closeupbtn1") {
        if (!chairPlaced()) return; // out of reach from the floor
        app::SoundManager::doPlay("Click", 0, 0, 0.5);
        // This hotspot opens its close-up from here, because the chair has to be checked first.
        openCloseup(1);
    } else if (name == "door_open") {
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
