/*
 * Plays two puzzles in turn: keys that feed a note sequence, then a jigsaw in an inner view. The
 * constructor records where the loose pieces belong and scatters them; a press grabs one, the
 * shared drag moves it, and drop() snaps it home or leaves it where it lies. Once 22 are home, the
 * two gaps accept their inventory items in either order. curPiece links grab, move and drop, and
 * is -1 while nothing is held.
 */
#include "museum/rooms/room17/CloseupRoom17_5.h"

#include "app/SoundManager.h"
#include "display/Random.h"
#include "display/Solution.h"
#include "display/Timer.h"
#include "engine/Inventory.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace museum::rooms::room17 {

using app::SoundManager;
using display::DisplayObject;
using display::Point;
using engine::Inventory;

namespace {
// The keys e and e1 light separately but play the same note, as key() keeps only the first letter.
const char* const kKeys[] = {"a", "b", "c", "d", "e", "f", "g", "e1"};
constexpr int kMissing[] = {6, 19};
bool missing(int n) {
    return n == kMissing[0] || n == kMissing[1];
}
} // namespace

CloseupRoom17_5::CloseupRoom17_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom17_5")),
      drag_({.move =
                 [this](Point p) {
                     if (curPiece < 0) return;
                     auto& s = piece(curPiece);
                     auto& board = *s.parent();
                     const Point at = board.globalToLocal(p);
                     const auto b = s.bounds(&board);
                     // The origin stays where the whole piece is on the board.
                     s.x = std::clamp(at.x + grabOffset_.x, b.w / 2, kBoardW - b.w / 2);
                     // Half the piece's size is kept free at each edge, which assumes an origin at
                     // its centre: a piece 80 high stays between y 40 and 386.
                     s.y = std::clamp(at.y + grabOffset_.y, b.h / 2, kBoardH - b.h / 2);
                 },
             .end = [this](display::Drag::End why) { drop(why); }}) {
    hide({"fa", "fb", "fc", "fd", "fe", "ff", "fg", "fe1", "open", "puzzle", "puzzle/solved"});
    addInnerView("puzzle");

    for (const char* k : kKeys)
        onClick(k, [this, k] { key(k); });
    onClick("open", [this] { show({"puzzle"}); });

    auto& rnd = display::Random::main();
    for (int n = 1; n <= 24; ++n) {
        auto& s = piece(n);
        // A missing piece isn't scattered and gets no entry in puzzlePos; it waits unseen at the
        // bottom of the board, already in its place.
        if (missing(n)) {
            s.alpha = 0;
            s.visible = false;
            s.parent()->addChildAt(s, 0);
            continue;
        }
        // Home must be read before the next lines overwrite the position.
        puzzlePos[n] = {s.x, s.y};
        s.x = 200 + 150 * rnd.next();
        s.y = 80 + 250 * rnd.next();
        s.addEventListener(
            display::ev::press,
            [this, n](display::Event& e) {
                if (!over()) grab(n, {e.stageX, e.stageY});
            },
            this);
    }
    onClick("puzzle/puzzle/s6", [this] { gap(6, "ItemPieceRoom17"); });
    onClick("puzzle/puzzle/s19", [this] { gap(19, "ItemPiece2Room17"); });
    display::setSolver(get<DisplayObject>("puzzle/puzzle"), *this, [this] { return solution(); });
}

DisplayObject& CloseupRoom17_5::piece(int n) const {
    return get<DisplayObject>("puzzle/puzzle/s" + std::to_string(n));
}

void CloseupRoom17_5::key(const std::string& k) {
    const std::string down = "f" + k;
    get(down).visible = true;
    // Each press takes a new number, and a timer whose number is out of date does nothing. Pressed
    // at 0 and again at 300 ms, the key stays lit until 700 ms, not 400.
    const int press = ++keyPresses_[k];
    display::delayedCall(*this, 400, [this, down, k, press] {
        if (keyPresses_[k] == press) get(down).visible = false;
    });
    const std::string note = k.substr(0, 1);
    std::string sound = "SFXRoom17P" + note;
    // Only the last letter is raised, so the key e1 plays SFXRoom17PE.
    sound.back() = static_cast<char>(std::toupper(static_cast<unsigned char>(sound.back())));
    SoundManager::doPlay(sound);

    // Every d starts the melody afresh.
    if (note == "d") chain.restart();
    // The melody has its only d at the start, so the restart above can't cut a correct run short.
    if (!chain.push(note)) return;
    for (const char* key : kKeys)
        get<DisplayObject>(key).mouseEnabled = false;
    passAnswer(4);
    display::delayedCall(*this, 1000, [this] {
        show({"open"});
        room.show({"piano"});
        SoundManager::doPlay("SFXRoom17Open");
    });
}

void CloseupRoom17_5::grab(int n, Point at) {
    auto& s = piece(n);
    auto& board = *s.parent();
    const Point local = board.globalToLocal(at);
    // Keeping the distance from pointer to origin stops the piece jumping on the press: origin 210
    // and pointer 200 give 10, which each move adds back.
    grabOffset_ = {s.x - local.x, s.y - local.y};
    curPiece = n;
    // Adding the piece again brings it above the others while it is dragged.
    board.addChild(s);
    drag_.begin(s, at);
}

void CloseupRoom17_5::drop(display::Drag::End why) {
    const int n = curPiece;
    // Cleared before the returns below, so that however the drag ends, no piece stays held.
    curPiece = -1;
    if (n < 0 || why == display::Drag::End::Destroyed) return;
    auto& s = piece(n);
    const Point home = puzzlePos.at(n);
    // The distance is a straight line: 24 across and 32 down is exactly 40, which doesn't snap.
    if (std::hypot(s.x - home.x, s.y - home.y) >= kSnap) return;
    s.x = home.x;
    s.y = home.y;
    // A piece at home takes no more presses, so it is counted only once, and at the bottom it
    // can't cover a loose one.
    s.mouseEnabled = false;
    s.parent()->addChildAt(s, 0);
    if (++donePieces < 22) return;
    // The gaps become tappable here but keep alpha 0, so they still show nothing.
    show({"puzzle/puzzle/s6", "puzzle/puzzle/s19"});
    passAnswer(5);
}

void CloseupRoom17_5::gap(int n, const char* item) {
    auto& s = piece(n);
    if (donePieces < 22 || Inventory::getSelectedType() != item) return;
    SoundManager::doPlay("SFXRoom3BoxClick");
    Inventory::_instance->removeItemOfType(item);
    s.alpha = 1;
    s.mouseEnabled = false;
    // Alpha doubles as the mark of a filled gap, so whichever item comes second finishes the
    // picture.
    if (piece(6).alpha < 1 || piece(19).alpha < 1) return;
    passAnswer(8);
    display::delayedCall(*this, 1000, [this] {
        SoundManager::doPlay("SFXRoom16Statue");
        show({"puzzle/solved"});
        room.show({"d1", "d2", "d3"});
    });
}

std::vector<display::Move> CloseupRoom17_5::solution() const {
    // The topmost loose piece first: each one dragged home goes under the rest, so the next is
    // uncovered when its turn comes.
    std::vector<display::Move> moves;
    auto& board = get<DisplayObject>("puzzle/puzzle");
    // The test comes before the decrement, so the body sees the last index down to 0 and the
    // unsigned counter never goes below that inside it.
    for (std::size_t i = board.numChildren(); i-- > 0;) {
        auto& s = board.childAt(i);
        // Pieces already home have mouseEnabled off; the name test leaves out children that aren't
        // called s and a number.
        if (!s.mouseEnabled || s.name.size() < 2 || s.name[0] != 's') continue;
        const int n = std::atoi(s.name.c_str() + 1);
        // The gaps have no home in puzzlePos, and at() would throw for them.
        if (missing(n)) continue;
        moves.push_back({&s, board.localToGlobal(puzzlePos.at(n))});
    }
    return moves;
}

} // namespace museum::rooms::room17
