/*
 * Runs the castle hall, where the exit depends on two pictures, grate and gate, both being out of
 * sight. Visible flags in the room and in its close-ups hold the progress, so a change to the
 * weight, the anvil or the chain has to reach each view that draws it; setWeight, tookAnvil and
 * tookChain do that in one call. itemClicked handles the presses on the room itself: the sword,
 * the fire and the door.
 */
#include "museum/rooms/Room15.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/room15/CloseupRoom15_1.h"
#include "museum/rooms/room15/CloseupRoom15_2.h"
#include "museum/rooms/room15/CloseupRoom15_3.h"
#include "museum/rooms/room15/CloseupRoom15_4.h"
#include "museum/rooms/room15/CloseupRoom15_5.h"

namespace museum::rooms {

using display::DisplayObject;
using engine::Inventory;

Room15::Room15()
    : RoomOf(15,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "sword", "flame", "door_btn"},
             engine::closeupsOf<room15::CloseupRoom15_1, room15::CloseupRoom15_2,
                                room15::CloseupRoom15_3, room15::CloseupRoom15_4,
                                room15::CloseupRoom15_5>()) {}

void Room15::setUp() {
    hide({"anvilPlaced", "leverB", "tileReleased", "closeup_btn_1", "swordWall", "chainPlaced",
          "weightUp"});
}

// Each case names the same five room pictures and the same four of close-up 5, either to show or
// to hide, so the result doesn't depend on where the weight was before. A picture added to one
// case must be added to the other two, or it stays as the previous state left it.
void Room15::setWeight(Weight w) {
    auto& c5 = closeup(5);
    auto& weight = get<DisplayObject>("weightUp");
    // One picture serves both raised states and only moves: from y 300 on the chain to y 384 on
    // the anvil, 84 lower. OnTile also gets the held position, which doesn't show because weightUp
    // is hidden there.
    const display::Point at = w == Weight::OnAnvil ? kOnAnvil : kHeld;
    weight.x = at.x;
    weight.y = at.y;
    switch (w) {
    case Weight::OnTile:
        show({"wTile", "gate"});
        hide({"tileReleased", "weightUp", "chainPlaced"});
        c5.show({"wTile"});
        c5.hide({"tileReleased", "wTileComplete", "weightHeld"});
        break;
    case Weight::Held:
        show({"tileReleased", "weightUp", "chainPlaced"});
        hide({"wTile", "gate"});
        c5.show({"tileReleased", "weightHeld"});
        c5.hide({"wTile", "wTileComplete"});
        break;
    case Weight::OnAnvil:
        show({"weightUp", "tileReleased"});
        hide({"wTile", "gate", "chainPlaced"});
        c5.show({"wTileComplete", "tileReleased"});
        c5.hide({"wTile", "weightHeld"});
        break;
    }
}

// Call it after the taken picture has been hidden: it reads both visible flags, so an earlier call
// would still see the item and leave step 0 unmarked.
void Room15::tookSwordOrBucket() {
    if (!get<DisplayObject>("sword").visible && !get<DisplayObject>("bucket").visible)
        passAnswer(0);
}

void Room15::tookAnvil() {
    hide({"anvil"});
    closeup(3).hide({"anvil"});
    closeup(5).hide({"anvil"});
}

void Room15::tookChain() {
    hide({"chain"});
    closeup(3).hide({"chain"});
    closeup(5).hide({"chain"});
}

void Room15::give(const std::string& item, const DisplayObject& from) {
    const auto b = from.bounds();
    Inventory::addItem(item, b.x + b.w / 2, b.y + b.h / 2);
}

void Room15::fillBucket(DisplayObject& tub) {
    if (Inventory::getSelectedType() != "ItemBucket") return;
    app::SoundManager::doPlay("SFXRoom15Water");
    Inventory::_instance->removeItemOfType("ItemBucket");
    give("ItemBucketWater", tub);
    // Set only after a successful fill, so a press without the empty bucket leaves the tub usable.
    tub.mouseEnabled = false;
}

void Room15::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "sword") {
        app::SoundManager::doPlay("SFXRoom15RemoveSword");
        engine::takeItem("ItemSword", get<DisplayObject>("sword"));
        tookSwordOrBucket();
    } else if (name == "flame") {
        if (Inventory::getSelectedType() != "ItemBucketWater") return;
        app::SoundManager::doPlay("SFXRoom15Fire");
        Inventory::_instance->removeItemOfType("ItemBucketWater");
        hide({"flame"});
        // The lever's close-up button, hidden since setUp, appears only now that the fire is out.
        show({"closeup_btn_1"});
        passAnswer(6);
    } else if (name == "door_btn") {
        // Either barrier alone keeps the door shut: with the weight off its tile the gate is gone,
        // but a grate still visible ends the press here.
        if (get<DisplayObject>("grate").visible || get<DisplayObject>("gate").visible) return;
        roomReady();
        passAnswer(7);
    }
}

} // namespace museum::rooms
