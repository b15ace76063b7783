/*
 * Keeps the room's progress in which pictures are visible: setUp hides what the puzzles reveal
 * later, and itemClicked shows and hides pictures as things are taken, broken or propped up. A
 * press goes to the base Room first, then to the branch for the pressed name, which checks the
 * selected inventory item where one is needed and marks steps through passAnswer.
 */
#include "museum/rooms/Room14.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room14/CloseupRoom14_1.h"
#include "museum/rooms/room14/CloseupRoom14_2.h"
#include "museum/rooms/room14/CloseupRoom14_3.h"
#include "museum/rooms/room14/CloseupRoom14_4.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room14::Room14()
    : RoomOf(14,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "cannonBtn",
              "rackBtn", "stool", "rope", "doorDamaged"},
             engine::closeupsOf<room14::CloseupRoom14_1, room14::CloseupRoom14_2,
                                room14::CloseupRoom14_3, room14::CloseupRoom14_4>()) {}

void Room14::setUp() {
    hide({"doorDamaged", "canonBroken", "canonFixed", "magazine", "closeup_btn_1", "closeup_btn_3",
          "wheel", "knife", "rack"});
}

void Room14::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);
    const std::string selected = Inventory::getSelectedType();
    auto shown = [this](const char* n) { return get<DisplayObject>(n).visible; };

    if (name == "rope") {
        engine::takeItem("ItemRope", get<DisplayObject>("rope"));
        // Step 0 covers the rope and the stool together, so each branch looks at the other
        // picture: the rope taken first marks nothing, and the stool taken after it finds the rope
        // gone and marks the step.
        if (!shown("stool")) passAnswer(0);
    } else if (name == "stool") {
        engine::takeItem("ItemStoolRoom14", get<DisplayObject>("stool"));
        if (!shown("rope")) passAnswer(0);
    } else if (name == "rackBtn" && selected == "ItemGrenade") {
        app::SoundManager::doPlay("SFXRoom14Glass");
        Inventory::_instance->removeItemOfType("ItemGrenade");
        show({"rack", "closeup_btn_3", "magazine", "knife"});
        // With rackBtn gone the smashed case takes no second grenade.
        hide({"rackBtn"});
    } else if (name == "cannonBtn") {
        // The first press takes the whole cannon apart, whatever is selected; the stool props
        // the barrel up only once it lies on the floor.
        if (shown("canon") && !shown("canonBroken") && !shown("canonFixed")) {
            hide({"canon"});
            show({"wheel", "canonBroken"});
            app::SoundManager::doPlay("SFXRoom14CannonBreak");
        } else if (!shown("canonFixed") && selected == "ItemStoolRoom14") {
            Inventory::_instance->removeItemOfType("ItemStoolRoom14");
            // cannonBtn goes together with canonBroken, since a propped cannon has no further
            // stage here; closeup_btn_1 appears in the same step.
            hide({"canonBroken", "cannonBtn"});
            show({"canonFixed", "closeup_btn_1"});
            app::SoundManager::doPlay("SFXRoom6Open");
            passAnswer(4);
        }
    } else if (name == "doorDamaged") {
        roomReady();
        passAnswer(6);
        passAnswer(7);
    }
}

} // namespace museum::rooms
