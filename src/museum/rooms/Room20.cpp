/*
 * Runs the last room: its hotspots, the star map laid over everything, and the helicopter that
 * ends the level. Two things must happen before the helicopter comes, the flare lit on heliPad and
 * the coordinates sent by close-up 6, and exitRoom guards itself against being called twice. From
 * there the flight leads to the ladder and the ladder to the end of the room. goBack peels off one
 * layer per press, starting with the map.
 */
#include "museum/rooms/Room20.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Inventory.h"
#include "museum/rooms/room20/CloseupRoom20_1.h"
#include "museum/rooms/room20/CloseupRoom20_2.h"
#include "museum/rooms/room20/CloseupRoom20_3.h"
#include "museum/rooms/room20/CloseupRoom20_4.h"
#include "museum/rooms/room20/CloseupRoom20_5.h"
#include "museum/rooms/room20/CloseupRoom20_6.h"
#include "museum/rooms/room20/CloseupRoom20_7.h"

#include <utility>

namespace museum::rooms {

using app::SoundManager;
using display::DisplayObject;
using engine::Inventory;

namespace {
// Gives `item` flying from the middle of `from`.
void giveFrom(const std::string& item, const DisplayObject& from) {
    const auto b = from.bounds();
    Inventory::addItem(item, b.x + b.w / 2, b.y + b.h / 2);
}
} // namespace

Room20::Room20()
    : RoomOf(20,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "closeup_btn_6", "closeup_btn_7", "komin", "boxBtn", "heliPad"},
             engine::closeupsOf<room20::CloseupRoom20_1, room20::CloseupRoom20_2,
                                room20::CloseupRoom20_3, room20::CloseupRoom20_4,
                                room20::CloseupRoom20_5, room20::CloseupRoom20_6,
                                room20::CloseupRoom20_7>()) {
    // Makes this room reachable through the hooks' shared pointer for as long as it lives.
    instance = this;
}

Room20::~Room20() {
    // The pointer is cleared only while it still means this room. If a new Room20 is built before
    // the old one is destroyed, the new one's pointer survives.
    if (instance == this) instance = nullptr;
    // Left with the helicopter waiting: its engine does not follow the player to the menu.
    if (heliCalled_ && !over()) SoundManager::doStop("SFXRoom20Heli");
}

void Room20::setUp() {
    auto& heli = get("heliAnim");
    heli.visible = false;
    heli.gotoAndStop(1);
    // The drawn height is stored before any flight moves the picture; exitRoom works out both the
    // start and the end of the flight from it.
    heliY_ = heli.y;
    hide({"smokeOnFire", "smokeGrenade", "statueOpen", "fuse", "siara", "boxOpen", "windowOpen",
          "windowOpenLight", "airConOpen", "airConEmpty", "cageOpen", "cageLightOff"});
    auto map = display::Library::main().create("StarMapRoom20");
    map->name = "starMap";
    map->visible = false;
    // The room owns the map as its child, and starMap_ merely points at it. It stays a child while
    // hidden, so the pointer remains good between showings.
    starMap_ = &addChild(std::move(map));
}

void Room20::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);
    const std::string held = Inventory::getSelectedType();

    if (name == "komin") {
        if (held != "ItemHookComplete") return;
        auto& komin = get<DisplayObject>("komin");
        komin.visible = false;
        Inventory::_instance->removeItemOfType("ItemHookComplete"); // first: its slot takes the key
        giveFrom("ItemKeyRoom20", komin);
        passAnswer(5);
    } else if (name == "boxBtn") {
        // Two presses: the goat leg breaks the box open, and the return keeps that press from also
        // emptying it. The second press takes the fuse and the sulfur together and needs no tool.
        if (!get<DisplayObject>("boxOpen").visible) {
            if (held != "ItemGoatLeg") return;
            SoundManager::doPlay("SFXRoom20Crate");
            Inventory::_instance->removeItemOfType("ItemGoatLeg");
            show({"boxOpen", "fuse", "siara"});
            return;
        }
        hide({"boxBtn"});
        engine::takeItem("ItemFuseRoom20", get<DisplayObject>("fuse"));
        engine::takeItem("ItemSulfur", get<DisplayObject>("siara"));
        passAnswer(10);
    } else if (name == "heliPad") {
        if (held != "ItemTubeSulfurFire") return;
        SoundManager::doPlay("SFXRoom14FireMatch");
        Inventory::_instance->removeItemOfType("ItemTubeSulfurFire");
        hide({"heliPad"});
        show({"smokeOnFire"});
        // A flare lit before the coordinates are sent still burns and is used up, but step 20
        // isn't marked and nothing is scheduled. The cast to a reference throws if close-up 6 is
        // of another type.
        if (!dynamic_cast<room20::CloseupRoom20_6&>(closeup(6)).coordsSend) return;
        passAnswer(20);
        // The four seconds let the flare burn in view. If exitRoom has run by another way
        // meanwhile, this call returns at its guard.
        display::delayedCall(*this, 4000, [this] { exitRoom(); });
    }
}

// With the map open over the telescope view of close-up 3, the first Back hides the map, the
// second the telescope and the third reaches Room::goBack.
void Room20::goBack() {
    if (starMap_->visible) {
        starMap_->visible = false;
        bool closeupOpen = false;
        for (auto& c : closeups)
            closeupOpen = closeupOpen || c->shown();
        // The map shares its back button with the close-ups, so it goes only when none is open;
        // otherwise the player couldn't leave the close-up underneath.
        if (!closeupOpen) removeBackButton();
        return;
    }
    // The table's number, telescope and sky views, then the radio's circuit, one per Back.
    const std::pair<int, const char*> views[] = {
        {3, "code"}, {3, "telescope"}, {3, "view"}, {6, "puzzle"}};
    for (auto& [k, view] : views) {
        auto& v = closeup(k).get<DisplayObject>(view);
        if (closeup(k).shown() && v.visible) {
            v.visible = false;
            return;
        }
    }
    Room::goBack();
}

void Room20::showMap() {
    if (over()) return;
    addChild(*starMap_); // above any open close-up
    starMap_->visible = true;
    addBackButton();
}

void Room20::exitRoom() {
    // The flare and the radio may both call it; the helicopter comes once.
    if (heliCalled_ || over()) return;
    // Set before anything starts, so a second call can't restart the flight, the looping sound or
    // add another click listener.
    heliCalled_ = true;
    hide({"smokeOnFire"});
    show({"smokeGrenade"});
    auto& heli = get("heliAnim");
    heli.visible = true;
    heli.gotoAndPlay(1);
    SoundManager::doPlay("SFXRoom20Heli", 0, 9999);
    // It flies down to the skylight, then lets its ladder down to the floor; the ladder takes
    // taps once it hangs there.
    auto& hanging = get("heliAnim/heliBtn");
    hanging.scaleY = 0.05;
    hanging.mouseEnabled = false;
    // y grows downwards, so subtracting 260 starts the helicopter above its hovering place. It
    // takes 2400 ms to come down and the ladder 1200 ms to unroll, which makes it pressable after
    // about 3.6 seconds.
    heli.y = heliY_ - kHeliDrop;
    display::tweenTo(heli, kHeliFlightMs, {.y = heliY_}, {.onFinish = [&hanging] {
                         display::tweenTo(
                             hanging, kLadderMs, {.scaleY = 1},
                             {.onFinish = [&hanging] { hanging.mouseEnabled = true; }});
                     }});
    hanging.addEventListener(
        display::ev::click, [this](display::Event&) { ladder(); }, this);
}

// The guard lets only the first press count. The engine sound is stopped here because the
// destructor leaves it alone once the room is over.
void Room20::ladder() {
    if (over()) return;
    roomReady();
    SoundManager::doStop("SFXRoom20Heli");
    passAnswer(21);
}

} // namespace museum::rooms
