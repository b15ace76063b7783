/*
 * Plays level 17 through taps and drags: the globe, the piano melody, the jigsaw behind it and the
 * hangings that open the door. The melody reveals the way to the jigsaw, the finished jigsaw shows
 * the hangings, and the right run of taps on those shows the door. Helpers walk that path or jump
 * into it, as showHangings does. The jigsaw's deal varies, so tests take homes from puzzlePos and
 * moves from the solution the board offers, not from fixed positions. Several results come after a
 * delay, so tests advance the clock before they check.
 */
#include "RoomFixture.h"

#include "display/Solution.h"
#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room17.h"
#include "museum/rooms/room17/CloseupRoom17_5.h"

#include <cmath>
#include <string>
#include <vector>

using display::DisplayObject;
using display::Point;
using engine::Inventory;
using museum::rooms::Room17;
using museum::rooms::room17::CloseupRoom17_5;

namespace {

// Level 17 entered from the level select, played through real hit testing on the real art.
struct Level17 : testing_support::RoomFixture<Room17> {
    Level17() : RoomFixture(17) {}

    CloseupRoom17_5& piano() { return dynamic_cast<CloseupRoom17_5&>(room().closeup(5)); }
    DisplayObject& board() { return in(5, "puzzle/puzzle"); }
    DisplayObject& piece(int n) { return in(5, "puzzle/puzzle/s" + std::to_string(n)); }

    // An item already in hand is left selected, so callers can ask for it before any tap without
    // knowing what came before.
    void hold(const std::string& type) {
        if (Inventory::getSelectedType() != type) select(type);
    }
    // Brings the sea cut-out that the globe needs. Back is pressed twice because the first press
    // only shuts the atlas and the second leaves the shelf.
    void atlasPiece() {
        tapRoom("closeup_btn_1");
        tapIn(1, "properBook");
        tapIn(1, "piece");
        tapBack();
        tapBack();
    }
    void spin() { tapIn(4, "globusBtn"); }
    void play(const std::vector<std::string>& keys) {
        for (auto& k : keys) {
            tapIn(5, k);
            h.advance(100);
        }
    }
    // The melody played and the jigsaw view opened.
    void toJigsaw() {
        tapRoom("closeup_btn_5");
        play({"d", "b", "b", "b", "c", "e", "e"});
        // The button to the jigsaw shows only some time after the last note, so the clock has to
        // pass that delay before the tap.
        h.advance(1100);
        tapIn(5, "open");
        ASSERT_TRUE(board().onStageVisible());
    }
    // Presses where a finger would hit `o`, drags in steps to `to` (stage) and lets go.
    void drag(const DisplayObject& o, Point to) {
        auto p = h.stage.tapPoint(o);
        // ASSERT macros return from the function they stand in, so they need helpers that return
        // void, like this one.
        ASSERT_TRUE(p) << o.name << " cannot be touched";
        h.stage.pointerDown(p->x, p->y);
        // Eight even steps, the last exactly on the target: from x 100 to 180 the pointer visits
        // 110, 120 and so on up to 180. The piece thus sees a real drag and not one jump.
        for (int i = 1; i <= 8; ++i)
            h.stage.pointerMove(p->x + (to.x - p->x) * i / 8, p->y + (to.y - p->y) * i / 8);
        h.stage.pointerUp(to.x, to.y);
    }
    // Plays the first `count` moves the jigsaw gives for its deal (all when negative).
    void solve(int count = -1) {
        // The moves are asked for again on each call, so solve(21) followed by solve() goes on
        // from where the board stands.
        auto moves = display::solutionOf(board());
        ASSERT_TRUE(moves);
        for (auto& m : *moves) {
            // A count of 21 reaches 0 after 21 drags and stops; -1 only moves further from 0, so
            // the whole list is played.
            if (count-- == 0) break;
            drag(*m.target, *m.dragTo);
        }
    }
    // The loose piece on top, grabbed at its tap point and dropped with its origin at `local`
    // (board units).
    DisplayObject& dropTopAt(Point local) {
        auto& b = board();
        auto& s = b.childAt(b.numChildren() - 1);
        auto p = *h.stage.tapPoint(s);
        const Point grabbed = b.globalToLocal(p);
        // The pointer holds the piece at its tap point, not at its origin, and this is the
        // distance between the two. With the origin at (200,100) and the grab at (210,95) it is
        // (-10,5), so a drop at (300,300) needs the pointer at (310,295).
        const Point offset{s.x - grabbed.x, s.y - grabbed.y};
        drag(s, b.localToGlobal({local.x - offset.x, local.y - offset.y}));
        return s;
    }
    // Piece names are "s" and a number, so "s12" gives 12, the key into puzzlePos.
    int number(const DisplayObject& s) { return std::stoi(s.name.substr(1)); }
    // Skips the jigsaw, whose completion is what normally shows these three.
    void showHangings() {
        for (const char* d : {"d1", "d2", "d3"})
            obj(d).visible = true;
    }
};

} // namespace

TEST(Room17, StartsAsTheRoomIsFoundWithTheJigsawScattered) {
    Level17 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 17);
    EXPECT_EQ(room.numCloseups, 5);
    EXPECT_EQ(room.clickables.size(), 10u);
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 10u);
    for (const char* hidden :
         {"d1", "d2", "d3", "door", "globusRotate", "piano", "globus", "openDoor"})
        EXPECT_FALSE(l.obj(hidden).visible) << hidden;
    for (const char* glow : {"h1", "h2", "h3"}) {
        EXPECT_EQ(l.obj(glow).alpha, 0) << glow;
        EXPECT_FALSE(l.obj(glow).mouseEnabled) << glow;
    }
    auto& piano = l.piano();
    ASSERT_EQ(piano.puzzlePos.size(), 22u);
    int atHome = 0;
    for (auto& [n, home] : piano.puzzlePos) {
        auto& s = l.piece(n);
        EXPECT_GE(s.x, 200);
        EXPECT_LT(s.x, 350);
        EXPECT_GE(s.y, 80);
        EXPECT_LT(s.y, 330);
        // A scattered piece may happen to lie within snapping distance of its home, so the test
        // only demands that not all 22 do.
        atHome += std::hypot(s.x - home.x, s.y - home.y) < CloseupRoom17_5::kSnap;
    }
    EXPECT_LT(atHome, 22);
    for (int n : {6, 19}) {
        EXPECT_FALSE(l.piece(n).visible);
        EXPECT_EQ(l.piece(n).alpha, 0);
        // The two gaps take the lowest places in the board's child list, which keeps the loose
        // pieces above them.
        EXPECT_EQ(l.board().childIndex(l.piece(n)) < 2, true);
    }
}

TEST(Room17, TheMissingSeaOpensTheTurnedGlobeAndAnythingElseSpinsIt) {
    Level17 l;
    l.atlasPiece();
    EXPECT_EQ(l.step(1), -1);
    EXPECT_EQ(l.step(2), -1);
    l.tapRoom("closeup_btn_4");
    l.spin();
    EXPECT_TRUE(l.obj("globusRotate").visible);
    EXPECT_EQ(l.step(0), -1);
    // No item: the tap on the gap spins the globe back.
    l.tapIn(4, "text");
    EXPECT_TRUE(l.in(4, "globusRotated").visible);
    EXPECT_FALSE(l.in(4, "text").visible);
    // The tap without an item turned the globe back and hid the gap, so it has to be spun again
    // before the cut-out can go in.
    l.spin();
    l.hold("ItemSeaCutOut");
    l.tapIn(4, "text");
    EXPECT_EQ(l.step(3), -1);
    EXPECT_FALSE(l.item("ItemSeaCutOut"));
    EXPECT_FALSE(l.in(4, "globusBtn").visible);
    l.h.advance(1100);
    EXPECT_TRUE(l.in(4, "globusOpen").visible);
    EXPECT_TRUE(l.obj("globus").visible);
}

TEST(Room17, TheMelodyStartsAfreshAtEveryD) {
    struct Case {
        std::vector<std::string> keys;
        bool solves;
    };
    // Only the seven notes from the latest d count. The second case misses a b after its d, and
    // the right ending that follows cannot mend it without a new d. The third is saved by its
    // second d, the fourth has none, and the a before the d in the fifth does no harm. The first
    // shows that e1 counts as e.
    const Case cases[] = {
        {{"d", "b", "b", "b", "c", "e1", "e"}, true},
        {{"d", "b", "b", "c", "e", "e", "e", "b", "b", "b", "c", "e", "e"}, false},
        {{"d", "b", "d", "b", "b", "b", "c", "e", "e"}, true},
        {{"b", "b", "b", "c", "e", "e"}, false},
        {{"a", "d", "b", "b", "b", "c", "e", "e"}, true},
    };
    for (auto& c : cases) {
        Level17 l;
        l.tapRoom("closeup_btn_5");
        l.play(c.keys);
        l.h.advance(1100);
        EXPECT_EQ(l.in(5, "open").visible, c.solves) << c.keys.size() << " notes";
        EXPECT_EQ(l.step(4), c.solves ? -1 : 0);
        EXPECT_EQ(l.obj("piano").visible, c.solves);
    }
}

TEST(Room17, APieceSnapsHomeWithin40UnitsAndIsKeptOnTheBoard) {
    Level17 l;
    l.toJigsaw();
    auto& piano = l.piano();
    auto& b = l.board();
    // 39 units off its home (towards the middle of the board) snaps it in, under the rest.
    auto& top = b.childAt(b.numChildren() - 1);
    Point home = piano.puzzlePos.at(l.number(top));
    // Inwards, because a drop towards the edge could be held back by the board's limits and end at
    // another distance than the one tested.
    double dx = home.x < 291 ? 1 : -1;
    l.dropTopAt({home.x + 39 * dx, home.y});
    EXPECT_EQ(top.x, home.x);
    EXPECT_EQ(top.y, home.y);
    EXPECT_FALSE(top.mouseEnabled);
    EXPECT_EQ(piano.donePieces, 1);
    // The two gaps hold places 0 and 1, so the first piece home lands at 2 at the highest, below
    // the loose pieces.
    EXPECT_LT(b.childIndex(top), 3);
    // 40 units off stays loose where it was dropped.
    auto& next = b.childAt(b.numChildren() - 1);
    // The snapped piece went under the rest, so the top one is now another piece with a home of
    // its own.
    home = piano.puzzlePos.at(l.number(next));
    dx = home.x < 291 ? 1 : -1;
    l.dropTopAt({home.x + 40 * dx, home.y});
    EXPECT_NEAR(next.x, home.x + 40 * dx, 1e-9);
    EXPECT_TRUE(next.mouseEnabled);
    EXPECT_EQ(piano.donePieces, 1);
    // However far the pointer goes, the whole piece stays on the board.
    for (Point far : {Point{-400, -400}, Point{2000, 1500}, Point{2000, -300}}) {
        auto& s = b.childAt(b.numChildren() - 1);
        l.drag(s, far);
        const auto r = s.bounds(&b);
        // A piece's origin is its middle, so its limits lie half its size in from each edge: one
        // 60 wide stays at x 30 or more.
        EXPECT_GE(s.x, r.w / 2);
        EXPECT_LE(s.x, CloseupRoom17_5::kBoardW - r.w / 2);
        EXPECT_GE(s.y, r.h / 2);
        EXPECT_LE(s.y, CloseupRoom17_5::kBoardH - r.h / 2);
        // All three targets lie far past the left or right side, so the piece must end exactly at
        // one of the two limits.
        EXPECT_TRUE(s.x == r.w / 2 || s.x == CloseupRoom17_5::kBoardW - r.w / 2);
    }
}

TEST(Room17, TheGapsTakeOnlyTheirOwnPieceOnceTheLoosePiecesAreIn) {
    Level17 l;
    l.tapRoom("closeup_btn_2");
    l.tapIn(2, "piece");
    l.tapBack();
    l.tapRoom("closeup_btn_3");
    l.tapIn(3, "piece");
    l.tapBack();
    EXPECT_EQ(l.step(6), -1);
    EXPECT_EQ(l.step(7), -1);
    l.toJigsaw();
    l.solve(21);
    EXPECT_EQ(l.piano().donePieces, 21);
    // Before the last loose piece the gaps are closed, even with the right piece.
    l.hold("ItemPieceRoom17");
    l.pressAt(l.piece(6).localToGlobal({0, 0}));
    EXPECT_TRUE(l.item("ItemPieceRoom17"));
    l.solve();
    EXPECT_EQ(l.piano().donePieces, 22);
    EXPECT_EQ(l.step(5), -1);
    // Each gap takes only its own piece.
    l.hold("ItemPiece2Room17");
    l.clickOn(l.piece(6));
    EXPECT_EQ(l.piece(6).alpha, 0);
    EXPECT_TRUE(l.item("ItemPiece2Room17"));
    l.clickOn(l.piece(19));
    EXPECT_EQ(l.piece(19).alpha, 1);
    // One filled gap is not enough; the step closes with the second, whichever piece goes in
    // first.
    EXPECT_EQ(l.step(8), 0);
    l.hold("ItemPieceRoom17");
    l.clickOn(l.piece(6));
    EXPECT_EQ(l.piece(6).alpha, 1);
    EXPECT_EQ(l.step(8), -1);
    l.h.advance(1100);
    EXPECT_TRUE(l.in(5, "puzzle/solved").visible);
    for (const char* d : {"d1", "d2", "d3"})
        EXPECT_TRUE(l.obj(d).visible) << d;
    // Back leaves the jigsaw for the piano, then the room.
    l.tapBack();
    EXPECT_FALSE(l.in(5, "puzzle").visible);
    EXPECT_TRUE(l.room().closeup(5).shown());
    l.tapBack();
    EXPECT_FALSE(l.room().closeup(5).shown());
}

TEST(Room17, OnlyTheLatestEightHangingsCount) {
    struct Case {
        std::vector<int> taps;
        bool opens;
    };
    // The last eight taps must read 1 3 2 1 2 1 3 3. The first case has nine, and its leading 3
    // drops out. The second stops one short, and the third has eight but ends on 2.
    const Case cases[] = {
        {{3, 1, 3, 2, 1, 2, 1, 3, 3}, true},
        {{1, 3, 2, 1, 2, 1, 3}, false},
        {{1, 3, 2, 1, 2, 1, 3, 2}, false},
    };
    for (auto& c : cases) {
        Level17 l;
        l.showHangings();
        for (int n : c.taps)
            l.tapRoom("d" + std::to_string(n));
        l.h.advance(600);
        EXPECT_EQ(l.obj("door").visible, c.opens) << c.taps.size() << " taps";
        if (!c.opens) continue;
        // Once the door is found the hangings take no more taps, so a ninth cannot disturb the
        // result.
        EXPECT_FALSE(l.obj("d1").mouseEnabled);
        l.tapRoom("door");
        EXPECT_TRUE(l.obj("openDoor").visible);
        l.tapRoom("openDoor");
        EXPECT_EQ(l.step(9), -1);
        EXPECT_TRUE(l.room().over());
    }
}

TEST(Room17, BackClosesTheOpenBooksBeforeTheShelf) {
    Level17 l;
    // Ordinary books open the "generic" view and the atlas opens "geog". Back shuts one layer per
    // press, so neither view may take the shelf down with it.
    l.tapRoom("closeup_btn_1");
    l.tapIn(1, "book3");
    EXPECT_TRUE(l.in(1, "generic").visible);
    l.tapBack();
    EXPECT_FALSE(l.in(1, "generic").visible);
    l.tapIn(1, "properBook");
    // The atlas open over an ordinary book: Back shuts the atlas, then the book, then the shelf.
    l.in(1, "generic").visible = true;
    l.tapBack();
    EXPECT_FALSE(l.in(1, "geog").visible);
    EXPECT_TRUE(l.in(1, "generic").visible);
    l.tapBack();
    EXPECT_FALSE(l.in(1, "generic").visible);
    EXPECT_TRUE(l.room().closeup(1).shown());
    l.tapBack();
    EXPECT_FALSE(l.room().closeup(1).shown());
}
