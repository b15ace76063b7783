/*
 * Two puzzles live here, the sliding pieces of the window and the lamp with its switch. In the
 * first, pressed records the grabbed piece and its free distances, dragTo moves its picture within
 * them, and released snaps it and writes the result to `board`. The pieces do not slide until
 * putKey has placed the key, and the key piece reaching kKeyhole solves the puzzle. The lamp's
 * state is read from the visibility of its pictures, and the three items to take share one check
 * in takenInLight.
 */
#include "museum/rooms/room20/CloseupRoom20_4.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

#include <algorithm>
#include <string>

namespace museum::rooms::room20 {

using app::SoundManager;
using display::DisplayObject;
using display::Point;
using engine::Inventory;

CloseupRoom20_4::CloseupRoom20_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_4")),
      drag_({.move = [this](Point p) { dragTo(p); },
             .end =
                 [this](display::Drag::End why) {
                     // A drag that ends because its target is destroyed is not settled, as
                     // released would still reach for the pieces.
                     if (why != display::Drag::End::Destroyed) released();
                 }}) {
    // The pieces' rectangles come from the art: each is drawn at its cell, whole cells across.
    auto& pieces = get<DisplayObject>("puzzle/pieces");
    for (int n = 1; n <= kPieces; ++n) {
        auto& p = piece(n);
        const auto b = p.bounds(&pieces);
        const double cells = SlidingTiles::kCell;
        // Pushed in the order of the piece numbers, so piece n has its rectangle at index n - 1
        // throughout. A size that snaps to nothing still counts as one cell.
        board.rects.push_back({p.x, p.y, std::max(cells, SlidingTiles::snap(b.w)),
                               std::max(cells, SlidingTiles::snap(b.h))});
        p.addEventListener(
            display::ev::press, [this, n](display::Event& e) { pressed(n, e); }, this);
    }
    startRects = board.rects;
    // Transparent means not yet placed: keyIn reads this alpha, and putKey sets it to 1.
    piece(kKey).alpha = 0;
    onClick("puzzle/pieces/p5", [this] { putKey(); });
    onClick("puzzle/reset", [this] {
        // Refused during a drag, because released would afterwards write the dragged piece's
        // position over the restored one.
        if (solved || drag_.active()) return;
        board.rects = startRects;
        for (int n = 1; n <= kPieces; ++n) {
            piece(n).x = board.rects[n - 1].x;
            piece(n).y = board.rects[n - 1].y;
        }
    });

    onClick("bulbBtn", [this] {
        if (Inventory::getSelectedType() != "ItemLamp") return;
        SoundManager::doPlay("SFXRoom2Handle");
        show({"bulbOff"});
        get<DisplayObject>("bulbBtn").mouseEnabled = false;
        Inventory::_instance->removeItemOfType("ItemLamp");
    });
    onClick("switchBtn", [this] { switchLight(); });

    onClick("goatLeg", [this] {
        auto& leg = get<DisplayObject>("goatLeg");
        if (leg.alpha == 1) return;
        // Drawn as the sill without the cane: opaque, it covers the cane taken.
        leg.alpha = 1;
        leg.mouseEnabled = false;
        const auto b = leg.bounds(this);
        Inventory::addItem("ItemGoatLeg", b.x + b.w / 2, b.y + b.h / 2);
        takenInLight();
    });
    pickup({.item = "ItemTube", .at = "tube"}, [this] { takenInLight(); });
    pickup({.item = "ItemPenPaper", .at = "penPaper"}, [this] { takenInLight(); });
}

DisplayObject& CloseupRoom20_4::piece(int n) const {
    return get<DisplayObject>("puzzle/pieces/p" + std::to_string(n));
}

bool CloseupRoom20_4::keyIn() const {
    return piece(kKey).alpha > 0;
}

void CloseupRoom20_4::putKey() {
    if (keyIn() || Inventory::getSelectedType() != "ItemKeyRoom20") return;
    SoundManager::doPlay("SFXRoom6Open");
    Inventory::_instance->removeItemOfType("ItemKeyRoom20");
    piece(kKey).alpha = 1;
    passAnswer(6);
}

void CloseupRoom20_4::pressed(int n, display::Event& e) {
    if (over() || solved || !keyIn()) return;
    curPiece = n;
    // Measured once for the whole drag, which is enough because `board` changes on release, not
    // while the piece moves.
    canMove = board.freeDistances(static_cast<std::size_t>(n - 1));
    lastMouse = get<DisplayObject>("puzzle/pieces").globalToLocal({e.stageX, e.stageY});
    drag_.begin(piece(n), {e.stageX, e.stageY});
}

void CloseupRoom20_4::dragTo(Point stagePt) {
    if (curPiece == 0) return;
    auto& p = piece(curPiece);
    const TileRect& at = board.rects[static_cast<std::size_t>(curPiece - 1)];
    const Point m = get<DisplayObject>("puzzle/pieces").globalToLocal(stagePt);
    // Counted from the point of the press, not from the previous move, and added to the resting
    // position. A piece resting at x 100 with 50 free on its right, dragged 80 to the right, stops
    // at 150.
    const double dx = m.x - lastMouse.x, dy = m.y - lastMouse.y;
    // When no direction applies, as with the pointer back inside the dead zone, the piece stays
    // where the last call left it.
    const auto [left, right, up, down] = canMove;
    // The first direction the pointer has gone far enough in, in this order; the piece keeps
    // the offset it was grabbed at and goes back to its row or column on the other axis.
    if (left > 0 && dx < -kDeadZone) {
        p.x = std::clamp(at.x + dx, at.x - left, at.x), p.y = at.y;
    } else if (right > 0 && dx > kDeadZone) {
        p.x = std::clamp(at.x + dx, at.x, at.x + right), p.y = at.y;
    } else if (up > 0 && dy < -kDeadZone) {
        p.y = std::clamp(at.y + dy, at.y - up, at.y), p.x = at.x;
    } else if (down > 0 && dy > kDeadZone) {
        p.y = std::clamp(at.y + dy, at.y, at.y + down), p.x = at.x;
    }
}

void CloseupRoom20_4::released() {
    if (curPiece == 0) return;
    const int n = curPiece;
    curPiece = 0;
    auto& p = piece(n);
    p.x = SlidingTiles::snap(p.x);
    p.y = SlidingTiles::snap(p.y);
    // The board has to follow the picture, or the next press would measure free distances from the
    // old place.
    TileRect& r = board.rects[static_cast<std::size_t>(n - 1)];
    r.x = p.x;
    r.y = p.y;
    SoundManager::doPlay("SFXRoom6Open");
    // The exact comparison relies on the snap above. Another piece on that spot does not solve the
    // puzzle.
    if (n != kKey || r.x != kKeyhole.x || r.y != kKeyhole.y) return;
    solved = true;
    for (int k = 1; k <= kPieces; ++k)
        piece(k).mouseEnabled = false;
    passAnswer(7);
    display::delayedCall(*this, 500, [this] {
        hide({"puzzle"});
        room.show({"windowOpen"});
        SoundManager::doPlay("SFXRoom3Safe");
    });
}

void CloseupRoom20_4::switchLight() {
    const bool lampIn = get<DisplayObject>("bulbOff").visible;
    const bool dark = get<DisplayObject>("dark").visible || get<DisplayObject>("dark2").visible;
    // Turning the light on hides bulbOff and the dark layers, so the next throw of the switch
    // fails this test and takes the branch below. That one shows bulbOff and dark2 again, so the
    // throw after it lights the room once more, and the two keep alternating.
    if (lampIn && dark) {
        room.show({"windowOpenLight"});
        hide({"bulbOff", "code", "bulb", "dark", "dark2"});
    } else if (!lampIn && !get<DisplayObject>("bulb").visible &&
               !get<DisplayObject>("dark2").visible) {
        show({"code", "bulb", "dark2", "bulbOff"});
        passAnswer(9);
    }
    SoundManager::doPlay("SFXRoom20Switch");
}

void CloseupRoom20_4::takenInLight() {
    // The leg counts as taken once its picture is opaque, the tube and the pen once theirs are
    // hidden. Each of the three calls this, so the order of taking them is free.
    const bool leg = get<DisplayObject>("goatLeg").alpha == 1;
    const bool tube = !get<DisplayObject>("tube").visible;
    const bool pen = !get<DisplayObject>("penPaper").visible;
    if (leg && tube && pen) passAnswer(8);
}

} // namespace museum::rooms::room20
