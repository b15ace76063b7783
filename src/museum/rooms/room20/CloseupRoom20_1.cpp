/*
 * A click on a stick selects it, and a click on an empty place of the same kind moves it there.
 * Each move is counted, and the third has the figure checked: a solved one opens the cage after
 * half a second, a failed one is put back to the start. Which sticks stand where is kept in the
 * visibility of the pictures alone, with no separate board. Once open, the cage gives up the lamp
 * and the pliers in either order.
 */
#include "museum/rooms/room20/CloseupRoom20_1.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

#include <algorithm>

namespace museum::rooms::room20 {

using app::SoundManager;
using display::DisplayObject;

namespace {
constexpr int kPlaces = 12;
constexpr int kStart[] = {4, 5, 7, 8}; // where both kinds stand at first
bool startsWith(int n) {
    return std::find(std::begin(kStart), std::end(kStart), n) != std::end(kStart);
}
// For example, ("r", 'h', 4) gives "doorPuzzle/rh4", a stick, and ("p", 'h', 4) gives the empty
// place at the same position.
std::string path(const char* what, char kind, int n) {
    return std::string("doorPuzzle/") + what + kind + std::to_string(n);
}
} // namespace

CloseupRoom20_1::CloseupRoom20_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_1")) {
    hide({"doorPuzzle", "open", "bulbImage", "lampBtn", "lamp", "pliersBtn", "pliers"});
    resetSticks();
    onClick("puzzleBtn", [this] {
        show({"doorPuzzle"});
        hide({"puzzleBtn"});
    });
    for (char kind : {'h', 'v'})
        for (int n = 1; n <= kPlaces; ++n) {
            onClick(path("r", kind, n), [this, kind, n] { stickClicked(kind, n); });
            onClick(path("p", kind, n), [this, kind, n] { placeClicked(kind, n); });
        }
    onClick("lampBtn", [this] {
        const auto b = get<DisplayObject>("bulbImage").bounds();
        hide({"bulbImage", "lampBtn"});
        show({"lamp"});
        engine::Inventory::addItem("ItemLamp", b.x + b.w / 2, b.y + b.h / 2);
        room.show({"cageLightOff"});
        SoundManager::doPlay("SFXRoom20Bulb");
        tookOne();
    });
    onClick("pliersBtn", [this] {
        auto& pliers = get<DisplayObject>("pliersBtn");
        const auto b = pliers.bounds();
        pliers.visible = false;
        show({"pliers"});
        engine::Inventory::addItem("ItemPliersRoom20", b.x + b.w / 2, b.y + b.h / 2);
        tookOne();
    });
}

display::Picture& CloseupRoom20_1::stick(char kind, int n) const {
    return get(path("r", kind, n));
}

DisplayObject& CloseupRoom20_1::place(char kind, int n) const {
    return get<DisplayObject>(path("p", kind, n));
}

std::vector<int> CloseupRoom20_1::sticksOf(char kind) const {
    std::vector<int> at;
    for (int n = 1; n <= kPlaces; ++n)
        if (stick(kind, n).visible) at.push_back(n);
    return at;
}

void CloseupRoom20_1::stickClicked(char kind, int n) {
    if (locked_) return;
    if (curSelection) curSelection->gotoAndStop(1);
    curSelection = &stick(kind, n);
    curSelection->gotoAndStop(2);
    curType = std::string(1, kind);
}

void CloseupRoom20_1::placeClicked(char kind, int m) {
    if (locked_ || !curSelection || curType != std::string(1, kind)) return;
    // Skips the two letters of the name, so "rv12" gives 12; the pictures have to keep this
    // naming.
    const int k = std::stoi(curSelection->name.substr(2));
    curSelection->gotoAndStop(1);
    curSelection->visible = false;
    // No picture travels: the stick at the old position is hidden and the one at the new position
    // shown, while the two places change the opposite way. Exactly one of stick and place
    // therefore shows at a position.
    auto& to = stick(kind, m);
    to.visible = true;
    to.gotoAndStop(1);
    place(kind, k).visible = true;
    place(kind, m).visible = false;
    curSelection = nullptr;
    curType.clear();
    SoundManager::doPlay("SFXRoom3Safe");
    moved();
}

void CloseupRoom20_1::moved() {
    // Moving a stick away and back again uses up two of the three moves.
    if (++curMoves < 3) return;
    const std::vector<int> h = sticksOf('h'), v = sticksOf('v');
    const std::vector<int> start(std::begin(kStart), std::end(kStart));
    // Either kind may do the moving while the other stays at 4, 5, 7, 8. With the vertical sticks,
    // 5 stays and 4, 7 and 8 go to 2, 3 and 6; with the horizontal ones, 8 stays and 4, 5 and 7 go
    // to 9, 11 and 12. sticksOf lists positions in rising order, so the order of the moves does
    // not matter.
    if ((v == std::vector<int>{2, 3, 5, 6} && h == start) ||
        (v == start && h == std::vector<int>{8, 9, 11, 12})) {
        locked_ = true;
        passAnswer(2);
        display::delayedCall(*this, 500, [this] { opened(); });
        return;
    }
    curMoves = 0;
    // The failed figure stays in view a moment; until it is undone the sticks take no taps,
    // so no move is lost to the reset.
    locked_ = true;
    display::delayedCall(*this, 300, [this] {
        resetSticks();
        locked_ = false;
    });
}

void CloseupRoom20_1::resetSticks() {
    for (char kind : {'h', 'v'})
        for (int n = 1; n <= kPlaces; ++n) {
            auto& s = stick(kind, n);
            s.visible = startsWith(n);
            s.gotoAndStop(1);
            place(kind, n).visible = !startsWith(n);
        }
    curSelection = nullptr;
    curType.clear();
}

void CloseupRoom20_1::opened() {
    hide({"doorPuzzle"});
    show({"bulbImage", "open", "pliersBtn", "lampBtn"});
    room.show({"cageOpen"});
    SoundManager::doPlay("SFXRoom20Cage");
}

void CloseupRoom20_1::tookOne() {
    // The pictures shown on taking each item serve as the record, so the step passes with the
    // second item, whichever that is.
    if (get<DisplayObject>("lamp").visible && get<DisplayObject>("pliers").visible) passAnswer(3);
}

} // namespace museum::rooms::room20
