/*
 * Drives an oven through a fixed chain of states and a machine that is first opened, then emptied.
 * power() makes the two runs, offGel and onFull; between them the gel pot is taken and the full
 * pot put in. chargeReady(), called from the side box, then makes the charge available to
 * takeCharge(). Most steps also call showOven(), so that the room's picture follows the state.
 */
#include "museum/rooms/room18/CloseupRoom18_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room18.h"

#include <cstdlib>

namespace museum::rooms::room18 {

using app::SoundManager;
using engine::Inventory;

namespace {
enum PotLook { FullPot = 1, Charge = 2 }; // the looks of `gel`
}

CloseupRoom18_2::CloseupRoom18_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom18_2")) {
    hide({"ovenControls", "cupHider", "machine1", "gel", "ovenGel", "empty", "soot"});
    get("machine").alpha = 0;
    // Back closes the zoomed panel before the close-up.
    addInnerView("ovenControls");

    pickup({.item = "ItemTubeWater", .at = "cupBtn", .roomCopy = "cup", .steps = {1}},
           [this] { show({"cupHider"}); });
    onClick("ovenBtn", [this] { show({"ovenControls"}); });
    onClick("tempBtn", [this] { stepTemperature(); });
    onClick("powerBtn", [this] { power(); });
    // Only taking the gel pot reveals empty, the target for the full pot, so the two can't be in
    // the oven together.
    pickup({.item = "ItemGelPot", .at = "ovenGel", .steps = {3}}, [this] {
        show({"empty"});
        ovenState = "offEmpty";
        Room18::_instance->showOven(Room18::Empty);
    });
    onClick("empty", [this] { potIn(); });
    onClick("gel", [this] { takeCharge(); });
    onClick("machine", [this] { machine(); });
}

void CloseupRoom18_2::stepTemperature() {
    auto& field = get<display::TextField>("tempField");
    // The setting lives only in the field's text and goes up by 50: 250 becomes 300, and 300
    // becomes 350, which wraps to 0.
    int t = std::atoi(field.text.c_str()) + 50;
    if (t > 300) t = 0;
    field.text = std::to_string(t);
    SoundManager::doPlay("SFXRoom18Temp");
}

void CloseupRoom18_2::power() {
    const std::string t = get<display::TextField>("tempField").text;
    // The first run needs the setting at 0 and the second needs 250; with any other pairing the
    // button only makes its sound.
    if (t == "0" && ovenState == "onEmpty") {
        ovenState = "offGel";
        show({"ovenGel"});
        Room18::_instance->showOven(Room18::GelInside);
        room.goBack(); // the panel closes on the oven at work
        passAnswer(2);
    } else if (ovenState == "offFull" && t == "250") {
        room.hide({"oven"});
        hide({"gel"});
        show({"soot"});
        ovenState = "onFull";
        SoundManager::doPlay("SFXRoom18OvenBreak");
        // The side box ignores taps until its open picture shows, so this is what lets the player
        // go on there.
        room.closeup(4).show({"open"});
        room.show({"closeup_btn_4", "wires"});
        room.goBack(); // the panel,
        room.goBack(); // then the close-up: the room shows what broke
        passAnswer(9);
    }
    SoundManager::doPlay("SFXRoom18Button");
}

void CloseupRoom18_2::potIn() {
    if (Inventory::getSelectedType() != "ItemFullPot") return;
    SoundManager::doPlay("SFXRoom3Vent");
    Inventory::_instance->removeItemOfType("ItemFullPot");
    hide({"empty"});
    get("gel").gotoAndStop(FullPot);
    // No state test is needed: empty was hidden just above and nothing shows it again, so the pot
    // goes in once.
    show({"gel"});
    ovenState = "offFull";
    Room18::_instance->showOven(Room18::FullPotInside);
}

void CloseupRoom18_2::chargeReady() {
    get("gel").gotoAndStop(Charge);
    // The gel picture was hidden when the oven broke, so it has to be shown again in its new look.
    show({"gel"});
    ovenState = "offReady";
}

void CloseupRoom18_2::takeCharge() {
    // The same picture stands for the full pot, and a tap on that must not give the charge.
    if (ovenState != "offReady") return;
    ovenState = "complete";
    engine::takeItem("ItemC4", get("gel"));
    Room18::_instance->showOven(Room18::Empty);
    passAnswer(12);
}

void CloseupRoom18_2::machine() {
    auto& m = get("machine");
    // Alpha 0 means still shut. Opening it uses up the Allen key and returns, so the controller
    // takes another tap, with no item needed.
    if (m.alpha == 0) {
        if (Inventory::getSelectedType() != "ItemAllen") return;
        Inventory::_instance->removeItemOfType("ItemAllen");
        m.alpha = 1;
        show({"machine1"});
        room.show({"machine"});
        SoundManager::doPlay("SFXRoom6Watch", 0, 2);
        return;
    }
    show({"machine1"});
    engine::takeItem("ItemController", m);
    passAnswer(11);
}

} // namespace museum::rooms::room18
