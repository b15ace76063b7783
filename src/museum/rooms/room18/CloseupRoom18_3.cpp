/*
 * Carries a mixture from loose ingredients to a full pot, each stage revealing the tap target of
 * the next. The right digits open the drawer with the tubes; the two coloured ones then need
 * alcohol and stirring, while the gel goes into a third. completion() gathers these three
 * branches, which may end in any order, and lets the tubes be taken, poured into the pot and the
 * pot picked up. Apart from the wheels' text, progress is held only in which pictures are visible.
 */
#include "museum/rooms/room18/CloseupRoom18_3.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

#include <cstdlib>

namespace museum::rooms::room18 {

using app::SoundManager;
using display::TextField;
using engine::Inventory;

namespace {
bool holding(const char* item) {
    return Inventory::getSelectedType() == item;
}
} // namespace

CloseupRoom18_3::CloseupRoom18_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom18_3")) {
    hide({"hiddenAlchoTube", "hiddenPaddle", "openDrawer", "tubesInDrawer", "pink", "blue",
          "pinkAlcho", "blueAlcho", "pinkMix", "blueMix", "gelMix", "tubesReadyBtn", "potMixBtn",
          "mixPot", "potReadyBtn", "hidenPot"});
    for (int n = 1; n <= 4; ++n) {
        // The wheels' figures are the tap targets (text takes no taps by default).
        auto& wheel = get<TextField>("d" + std::to_string(n));
        // All four wheels start at 0, so the code first reads 0000.
        wheel.text = "0";
        wheel.mouseEnabled = true;
        onClick("d" + std::to_string(n), [this, n] { digit(n); });
    }

    pickup({.item = "ItemAlchohol", .at = "alchoBtn", .roomCopy = "alcohol"}, [this] {
        show({"hiddenAlchoTube"});
        tookAlchoholOrPaddle();
    });
    pickup({.item = "ItemPaddle", .at = "paddleBtn", .roomCopy = "paddle"}, [this] {
        show({"hiddenPaddle"});
        tookAlchoholOrPaddle();
    });
    pickup({.item = "ItemTubes", .at = "tubesInDrawer", .steps = {5}},
           [] { SoundManager::doPlay("SFXRoom18Tubes"); });

    onClick("tubesBtn", [this] {
        if (!holding("ItemTubes")) return;
        Inventory::_instance->removeItemOfType("ItemTubes");
        // The empty rack's target goes away with the tubes put in, and the two coloured ones take
        // over as targets.
        hide({"tubesBtn"});
        show({"pink", "blue"});
        SoundManager::doPlay("SFXRoom18Tubes");
        passAnswer(6);
    });
    // Each colour passes through three pictures, for example pink, pinkAlcho and pinkMix. The
    // first step doesn't count as finishing the tube, the second does.
    for (const std::string colour : {"pink", "blue"}) {
        onTube(colour, "ItemAlchohol", colour + "Alcho", "SFXRoom18Pouring", false);
        onTube(colour + "Alcho", "ItemPaddle", colour + "Mix", "SFXRoom18Stir", true);
    }
    onClick("gelEmpty", [this] {
        if (!holding("ItemGelPot")) return;
        Inventory::_instance->removeItemOfType("ItemGelPot");
        hide({"gelEmpty"});
        room.hide({"rackTube"});
        show({"gelMix"});
        SoundManager::doPlay("SFXRoom18Pouring");
        // The gel needs no stirring, so pouring it in finishes its tube at once.
        completion();
    });
    onClick("tubesReadyBtn", [this] {
        // The three mixes leave the rack together, since they are carried on as the single item
        // ItemTubesReady.
        hide({"pinkMix", "blueMix", "gelMix"});
        engine::takeItem("ItemTubesReady", get("tubesReadyBtn"));
        SoundManager::doPlay("SFXRoom18Tubes");
        show({"potMixBtn"});
    });
    onClick("potMixBtn", [this] {
        if (!holding("ItemTubesReady")) return;
        SoundManager::doPlay("SFXRoom18Pouring");
        Inventory::_instance->removeItemOfType("ItemTubesReady");
        show({"mixPot", "potReadyBtn"});
        // The pour target is hidden once used, leaving potReadyBtn to hand over the full pot.
        hide({"potMixBtn"});
    });
    pickup({.item = "ItemFullPot",
            .at = "potReadyBtn",
            .picture = "mixPot",
            .roomCopy = "pot",
            .steps = {7, 8}},
           [this] {
               hide({"emptyPot"});
               show({"hidenPot"});
           });
}

std::string CloseupRoom18_3::code() const {
    std::string c;
    for (int n = 1; n <= 4; ++n)
        c += get<TextField>("d" + std::to_string(n)).text;
    // Joined in wheel order as text, so it can be compared with kCode directly, leading zeros
    // included.
    return c;
}

void CloseupRoom18_3::tookAlchoholOrPaddle() {
    // Each pickup calls this. The first finds the other target still visible and stops; the second
    // reports the step, which relies on pickup() hiding its target before the callback.
    if (get("alchoBtn").visible || get("paddleBtn").visible) return;
    passAnswer(0);
}

void CloseupRoom18_3::digit(int n) {
    auto& field = get<TextField>("d" + std::to_string(n));
    SoundManager::doPlay("SFXRoom18PIN");
    // Wheels turn upwards only and 9 goes back to 0: (9 + 1) % 10 is 0.
    field.text = std::to_string((std::atoi(field.text.c_str()) + 1) % 10);
    if (code() != kCode) return;
    // Locking the wheels at once keeps a tap during the 300 ms from changing the code or opening
    // the drawer twice.
    for (int k = 1; k <= 4; ++k)
        get<TextField>("d" + std::to_string(k)).mouseEnabled = false;
    display::delayedCall(*this, 300, [this] {
        show({"openDrawer", "tubesInDrawer"});
        room.show({"drawer"});
        SoundManager::doPlay("SFXRoom6Open");
    });
}

void CloseupRoom18_3::onTube(const std::string& tube, const char* item, const std::string& next,
                             const char* sound, bool last) {
    // The strings are captured by copy because tube and next may refer to temporaries that are
    // gone by the time of the tap. The item and sound pointers are copied only as pointers, so
    // their text must outlive the handler; the callers pass literals.
    onClick(tube, [this, tube, item, next, sound, last] {
        if (!holding(item)) return;
        get(tube).visible = false;
        get(next).visible = true;
        SoundManager::doPlay(sound);
        if (last) completion();
    });
}

void CloseupRoom18_3::completion() {
    if (!get("pinkMix").visible || !get("blueMix").visible || !get("gelMix").visible) return;
    show({"tubesReadyBtn"});
    // Alcohol and paddle are each used on both coloured tubes, so they can be removed only now
    // that both are mixed.
    Inventory::_instance->removeItemOfType("ItemPaddle");
    Inventory::_instance->removeItemOfType("ItemAlchohol");
}

} // namespace museum::rooms::room18
