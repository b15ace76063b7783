/*
 * Keys write digits to the text field codeText and their kinds to `colors`; key, del and reset
 * change both together, so the two stay in step. With ItemCashierHandle selected, a click on
 * handleBtn uses up the item and puts handle_up in its place, and a click on handle_up runs pull.
 * That compares both records with kCode and kColors: a match shows the symbols here and in the
 * room, while a mismatch changes nothing, so typing can go on.
 */
#include "museum/rooms/room19/CloseupRoom19_6.h"

#include "app/SoundManager.h"
#include "display/Picture.h"
#include "engine/Inventory.h"

namespace museum::rooms::room19 {

using app::SoundManager;
using display::DisplayObject;
using engine::Inventory;

CloseupRoom19_6::CloseupRoom19_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom19_6")) {
    hide({"handle_up", "handle_down", "symbols"});
    setEntry(kBlank);
    for (int d = 1; d <= 9; ++d)
        for (const char* kind : {"w", "b"})
            onClick(kind + std::to_string(d), [this, kind, d] { key(kind, d); });
    onClick("del", [this] { del(); });
    onClick("reset", [this] { reset(); });
    onClick("handleBtn", [this] {
        if (Inventory::getSelectedType() != "ItemCashierHandle") return;
        SoundManager::doPlay("SFXRoom19CashLever");
        Inventory::_instance->removeItemOfType("ItemCashierHandle");
        show({"handle_up"});
        hide({"handleBtn"});
        passAnswer(9);
    });
    onClick("handle_up", [this] { pull(); });
}

const std::string& CloseupRoom19_6::entry() const {
    return get<display::TextField>("codeText").text;
}

void CloseupRoom19_6::setEntry(const std::string& s) {
    get<display::TextField>("codeText").text = s;
}

void CloseupRoom19_6::key(const std::string& kind, int digit) {
    SoundManager::doPlay("SFXRoom19CashButton");
    const std::string d = std::to_string(digit);
    // Six digits read "d d d d d d"; the blank entry is longer still, so either starts anew.
    if (entry().size() < kCode.size()) {
        setEntry(entry() + " " + d);
        colors.push_back(kind);
    } else {
        setEntry(d);
        colors = {kind};
    }
}

void CloseupRoom19_6::del() {
    SoundManager::doPlay("SFXRoom19CashButton");
    // A blank entry has no digit to take away.
    if (colors.empty()) return;
    colors.pop_back();
    if (colors.empty()) {
        setEntry(kBlank);
        return;
    }
    // Cuts the last digit with the space before it: "3 8 2" becomes "3 8". A lone digit has no
    // such space, so that case went to kBlank above.
    setEntry(entry().substr(0, entry().size() - 2));
}

void CloseupRoom19_6::reset() {
    SoundManager::doPlay("SFXRoom19CashButton");
    setEntry(kBlank);
    colors.clear();
}

void CloseupRoom19_6::pull() {
    // Right digits on the wrong colours fail too: 3 has to come from a "w" key, 8 from a "b" key,
    // and so on in turn.
    if (entry() != kCode || colors != kColors) return;
    show({"symbols"});
    room.show({"symbols"});
    hide({"handle_up"});
    show({"handle_down"});
    for (int d = 1; d <= 9; ++d)
        for (const char* kind : {"w", "b"})
            get<DisplayObject>(kind + std::to_string(d)).mouseEnabled = false;
    SoundManager::doPlay("SFXRoom19CashLever");
    passAnswer(10);
    passAnswer(11);
}

} // namespace museum::rooms::room19
