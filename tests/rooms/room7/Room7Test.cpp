/*
 * Plays level 7 headlessly through its hotspots and checks what is shown, what the bar holds,
 * which sounds play and which walkthrough steps are marked. A recording renderer and a seeded
 * random generator are set up before the fixture enters the level, so the deal is repeatable and
 * the room's copy of the painting can be compared by layout instead of by pixels. The level's
 * helpers form a chain from the handle to the key and the needle, and several of them rely on the
 * view in which the one before left the player. Tests about the box or the door alone skip the
 * chain and put items straight into the bar.
 */
#include "RoomFixture.h"

#include "display/Random.h"
#include "museum/rooms/Room7.h"
#include "museum/rooms/room7/CloseupRoom7_3.h"
#include "museum/rooms/room7/CloseupRoom7_4.h"
#include "museum/rooms/room7/CloseupRoom7_5.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

using engine::Inventory;
using museum::rooms::Room7;
using museum::rooms::room7::CloseupRoom7_3;
using museum::rooms::room7::CloseupRoom7_4;
using museum::rooms::room7::CloseupRoom7_5;

namespace {

// Where each shown named child of an object lies: what a picture of it shows.
using Layout = std::vector<std::tuple<std::string, double, double>>;
// Looks at direct children only. Sorting by name, then x, then y makes the result independent of
// child order, which matters because selecting a piece moves it to the front without changing its
// place in the picture.
Layout layoutOf(const display::DisplayObject& o) {
    Layout l;
    for (std::size_t i = 0; i < o.numChildren(); ++i) {
        auto& c = o.childAt(i);
        if (c.visible && !c.name.empty()) l.emplace_back(c.name, c.x, c.y);
    }
    std::sort(l.begin(), l.end());
    return l;
}

// Headless snapshots have no pixels; this one remembers what it was given to draw.
struct Recorded : display::Image {
    Recorded(int w, int h, Layout l, display::Matrix m)
        : Image(w, h), layout(std::move(l)), place(m) {}
    // Taken at the moment of capture, so it does not follow pieces that move later; a stale copy
    // shows up as a difference from the zone's present layout.
    Layout layout;
    // The matrix the source was to be drawn with; its a is the horizontal scale.
    display::Matrix place;
};
struct RecordingRenderer : display::SnapshotRenderer {
    // Each call returns a new image, so a test can tell a redrawn copy from the one before. The
    // two unnamed arguments are ignored, as nothing is painted.
    std::shared_ptr<display::Image> capture(const display::DisplayObject& source, int w, int h,
                                            std::uint32_t, bool,
                                            const display::Matrix& place) override {
        return std::make_shared<Recorded>(w, h, layoutOf(source), place);
    }
};
// Installed before the level is entered, so the painting's first copy is recorded too; the
// seed makes the deal.
struct Recording {
    // Only the address of the member is registered, so this object must stay where it is for as
    // long as the level may ask for snapshots.
    explicit Recording(std::uint64_t seed) {
        display::setSnapshotRenderer(&renderer);
        display::Random::main().seed(seed);
    }
    // Withdraws the pointer before the member it points to is destroyed. As the first base of the
    // level this runs last, after the room fixture has been torn down.
    ~Recording() { display::setSnapshotRenderer(nullptr); }
    RecordingRenderer renderer;
};

// Level 7 entered from the level select, with helpers that play it by real taps.
struct Level7 : Recording, testing_support::RoomFixture<Room7> {
    // Bases are built in the order the struct lists them: the recording first, then the fixture,
    // which enters the level and thereby deals the painting. Swapping the bases would deal before
    // the seed is set.
    explicit Level7(std::uint64_t seed = 7) : Recording(seed), RoomFixture(7) {}

    // Close-ups are numbered from 1. The cast is not checked at run time, so it depends on the
    // room keeping this class at number 3; the same goes for the next two accessors.
    CloseupRoom7_3& box() { return static_cast<CloseupRoom7_3&>(room().closeup(3)); }
    CloseupRoom7_4& door() { return static_cast<CloseupRoom7_4&>(room().closeup(4)); }
    engine::SwapPuzzle& puzzle() {
        return static_cast<CloseupRoom7_5&>(room().closeup(5)).puzzle();
    }
    // The parent of the pieces and of the selection frame, whose child order the swap test
    // examines.
    display::DisplayObject& zone() { return in(5, "paint_zone"); }
    // Looked up anew at each call. The check is an EXPECT because gtest's ASSERT macros can only
    // stand in functions that return void.
    display::Snapshot& copy() {
        auto* c = room().painting().picture();
        EXPECT_TRUE(c) << "the room has no copy of the painting";
        return *c;
    }
    // Null when the copy holds no image, and also when its image was not made by the recording
    // renderer, so asserting on it confirms both.
    const Recorded* copyImage() { return dynamic_cast<const Recorded*>(copy().image.get()); }
    // Pieces and slots are both numbered from 1, while the vector counts from 0: entry 4 is the
    // number of the piece lying in slot 5.
    std::vector<int> deal() {
        std::vector<int> d;
        for (int s = 1; s <= puzzle().count(); ++s)
            d.push_back(puzzle().pieceAt(s));
        return d;
    }
    // The four buttons in order, as frames 1 to 3, so that one comparison covers the whole lock.
    std::array<int, 4> figures() {
        return {box().button(1).currentFrame(), box().button(2).currentFrame(),
                box().button(3).currentFrame(), box().button(4).currentFrame()};
    }

    // The chain, each step from where the last one left the player.
    void takeHandle() { tapRoom("lever_btn"); }
    void takeWood() {
        tapRoom("closeup_btn_1");
        tapIn(1, "item");
        tapBack();
    }
    // Three pickups in one visit. Of these the pliers alone mark a step, number 2; the pickup test
    // below pins that down.
    void takeShelf() {
        tapRoom("closeup_btn_2");
        for (const char* o : {"panel", "glass", "pliers"})
            tapIn(2, o);
        tapBack();
    }
    // Takes the number of a piece, not of a slot, so it finds the piece wherever the deal or a
    // swap has put it.
    void tapPiece(int n) { h.tap(puzzle().piece(n)); }
    // Plays the puzzle's own solution by taps, as the walkthrough's `solve` line does.
    void solvePainting() {
        // There is no Back at the end: the close-up stays open because the glass is used on it
        // next.
        tapRoom("closeup_btn_5");
        // The solution is asked for once, before the first tap, so the taps follow a plan made for
        // the deal as it then stood.
        for (auto& m : puzzle().solution())
            h.tap(*m.target);
    }
    // Needs both items in the bar and leaves the close-up open. Each item must be selected before
    // its own tap, and the second tap only fits the plate; the lock comes up with a further one.
    void fitHandleAndPlate() {
        tapRoom("closeup_btn_3");
        select("ItemLeverRoom7");
        tapIn(3, "box_btn");
        select("ItemPanel");
        tapIn(3, "box_btn");
    }
    // From frames {1, 2, 1, 2}, button 3 goes once from 1 to 2 and button 4 goes from 2 to 3 and
    // round to 1. That gives {1, 2, 2, 1}, the answer, and the lock closes by itself on the last
    // tap.
    void setFigures() {
        tapIn(3, "box_btn"); // the lock
        h.tap(box().button(3));
        h.tap(box().button(4));
        h.tap(box().button(4));
    }
    // Expects the figures to be solved already. The same hotspot does both jobs, so the two taps
    // cannot be merged into one.
    void takeKey() {
        tapIn(3, "box_btn"); // opens
        tapIn(3, "box_btn"); // the key
        tapBack();
    }
    // With the pliers selected, a tap on the slot that holds the wood combines the two. The clock
    // then moves on before the caller looks into the bar.
    void makeNeedle() {
        select("ItemPliersRoom7");
        tapSlot(item("ItemWoodenPiece")->slot);
        h.advance(700);
    }
    // The rules of the box and the door depend only on the items held: given straight to the bar.
    void give(std::initializer_list<const char*> items) {
        // The coordinates are where the item starts from; the tests that use this helper do not
        // check them. Adding an item this way still plays the collect sound, which counts in
        // totals.
        for (const char* i : items)
            Inventory::addItem(i, 100, 100);
    }
    // The key and the needle each fit one lock; the glass fits neither and serves as the wrong
    // item. The close-up is left open.
    void atDoor() {
        give({"ItemKeyRoom7", "ItemNeedle", "ItemGlass"});
        tapRoom("closeup_btn_4");
    }
};

} // namespace

TEST(Room7, StartsAsTheRoomIsFound) {
    Level7 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 7);
    EXPECT_EQ(room.closeups.size(), 5u);
    EXPECT_EQ(room.clickables.size(), 7u);
    // One entry for each walkthrough step, numbered 0 to 7. A step reads 0 while open and -1 once
    // done.
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 8u);
    for (const char* shown :
         {"lever_btn", "lever_part", "wooden_piece", "panel_part", "mag_glass", "pliers"})
        EXPECT_TRUE(l.obj(shown).visible) << shown;
    for (const char* hidden :
         {"lever_placed", "panel_placed", "box_open", "open_painting", "door_open"})
        EXPECT_FALSE(l.obj(hidden).visible) << hidden;
    EXPECT_TRUE(l.in(3, "box_btn").visible);
    for (const char* hidden : {"lever", "panel", "box_open", "key", "code_panel"})
        EXPECT_FALSE(l.in(3, hidden).visible) << hidden;
    // Triangle, circle, triangle, circle: the last two buttons differ from the answer {1, 2, 2,
    // 1}, so the lock cannot start out solved.
    EXPECT_EQ(l.figures(), (std::array<int, 4>{1, 2, 1, 2}));
    EXPECT_FALSE(l.box().codeSolved);
    EXPECT_FALSE(l.door().keyUsed);
    EXPECT_FALSE(l.door().pickUsed);
    for (const char* hidden : {"code_btn", "code_hint", "open_painting", "paint_zone/painting"})
        EXPECT_FALSE(l.in(5, hidden).visible) << hidden;
    // Pieces count from 1, which leaves 0 free to mean that none is selected.
    EXPECT_EQ(l.puzzle().selected(), 0);
}

// The pieces, 120 x 100 out of the 600 x 300 painting, lie dealt in their slots, never already
// whole; the room's copy lies over the painting's hotspot, at its size, showing the same deal,
// and lets presses through to the hotspot.
TEST(Room7, ThePaintingIsDealtAndTheRoomShowsTheSameDeal) {
    Level7 l;
    auto& p = l.puzzle();
    ASSERT_EQ(p.count(), 15);
    EXPECT_FALSE(p.solved());
    // Sorted, the deal must read 1 to 15, which shows that no piece is missing and none lies in
    // two slots.
    auto sorted = l.deal();
    std::sort(sorted.begin(), sorted.end());
    for (int s = 1; s <= 15; ++s)
        EXPECT_EQ(sorted[static_cast<std::size_t>(s - 1)], s);
    EXPECT_DOUBLE_EQ(p.piece(1).width, 120);
    EXPECT_DOUBLE_EQ(p.piece(1).height, 100);
    for (int s = 1; s <= 15; ++s) {
        auto& piece = p.piece(p.pieceAt(s));
        // Slots run down the columns, three to a column and five columns across. Slot 5 is column
        // 1, row 1, so its piece lies at x = 1 + 120 = 121 and y = 100. The extra 1 is the offset
        // of the slots from the left edge of the zone.
        EXPECT_DOUBLE_EQ(piece.x, 1 + ((s - 1) / 3) * 120) << "slot " << s;
        EXPECT_DOUBLE_EQ(piece.y, ((s - 1) % 3) * 100) << "slot " << s;
        // The cut-out depends on the piece's own number, not on its slot, and has no offset. Piece
        // 15 is column 4, row 2, so it starts at 480, 200 and ends at the picture's corner, 600,
        // 300.
        EXPECT_EQ(piece.source.x, ((p.pieceAt(s) - 1) / 3) * 120);
        EXPECT_EQ(piece.source.y, ((p.pieceAt(s) - 1) % 3) * 100);
    }

    auto& copy = l.copy();
    // Measured in the scene's coordinates, the space in which the copy, a child of the scene, has
    // its own x and y.
    const auto spot = l.obj("closeup_btn_5").bounds(&l.room().scene);
    EXPECT_DOUBLE_EQ(copy.x, spot.x);
    EXPECT_DOUBLE_EQ(copy.y, spot.y);
    EXPECT_DOUBLE_EQ(copy.width, spot.w);
    EXPECT_DOUBLE_EQ(copy.height, spot.h);
    // The copy is the topmost child, so it would take the presses meant for the hotspot beneath it
    // if it reacted to the mouse.
    EXPECT_FALSE(copy.mouseEnabled);
    EXPECT_EQ(&l.room().scene.childAt(l.room().scene.numChildren() - 1), &copy); // on top
    ASSERT_TRUE(l.copyImage());
    EXPECT_EQ(l.copyImage()->layout, layoutOf(l.zone()));
    // Drawn at the room's size: the image is the hotspot's size, the area scaled into it.
    EXPECT_EQ(l.copyImage()->width, static_cast<int>(spot.w));
    // The zone is 600 wide, so a hotspot 150 wide would give a scale of 0.25. The exact width is
    // used here, whereas the image's own width is cut to whole pixels.
    EXPECT_DOUBLE_EQ(l.copyImage()->place.a, spot.w / 600);

    EXPECT_EQ(l.hitAtMiddleOf(copy), "closeup_btn_5");
    // Pressed by position and not by name, which proves that the way through the copy really leads
    // to the close-up.
    l.pressAt({copy.x + copy.width / 2, copy.y + copy.height / 2});
    EXPECT_TRUE(l.room().closeup(5).shown());
}

TEST(Room7, SwapsMoveTwoPiecesAndTheRoomFollowsEachOne) {
    Level7 l;
    l.tapRoom("closeup_btn_5");
    auto& p = l.puzzle();
    const auto start = l.deal();
    // The pieces in slots 1 and 5, which lie diagonally to each other: a swap does not need
    // neighbours.
    const int a = start[0], b = start[4];
    // A weak pointer does not keep the image alive, so it expires exactly when the last owner,
    // here the room's copy, lets go of it.
    std::weak_ptr<const display::Image> before = l.copy().image;

    // The first tap only selects. The deal stays as it was and the swap sound stays silent until a
    // second piece is tapped.
    l.tapPiece(a);
    EXPECT_EQ(p.selected(), a);
    EXPECT_TRUE(p.frame().visible); // framed, just beneath the piece, which is at the front
    EXPECT_EQ(l.zone().childIndex(p.frame()) + 1, l.zone().childIndex(p.piece(a)));
    EXPECT_EQ(l.zone().childIndex(p.piece(a)), static_cast<int>(l.zone().numChildren()) - 1);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 0);
    EXPECT_EQ(l.deal(), start);

    l.tapPiece(b);
    auto swapped = start;
    std::swap(swapped[0], swapped[4]);
    EXPECT_EQ(l.deal(), swapped);
    EXPECT_EQ(p.selected(), 0);
    EXPECT_FALSE(p.frame().visible);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
    EXPECT_TRUE(before.expired()); // the old copy was let go
    ASSERT_TRUE(l.copyImage());
    EXPECT_EQ(l.copyImage()->layout, layoutOf(l.zone()));

    // The selected piece clicked again swaps with itself: nothing moves, the rest still happens.
    before = l.copy().image;
    // The first of these taps selects the piece, the second names it as its own partner. The sound
    // count therefore goes from 1 to 2 and the copy is drawn anew, although the deal is the same.
    l.tapPiece(b);
    l.tapPiece(b);
    EXPECT_EQ(l.deal(), swapped);
    EXPECT_EQ(p.selected(), 0);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 2);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(l.copyImage()->layout, layoutOf(l.zone()));
    // Swapping alone marks nothing; the step comes with the finished painting.
    EXPECT_EQ(l.doneSteps(), std::vector<int>{});
}

// Any deal is solved by the puzzle's own solution, tapped piece by piece.
TEST(Room7, EveryDealIsSolvedAndThenThePaintingMovesAside) {
    // A fresh level for each seed, with the seed in the trace so that a failing deal can be played
    // again.
    for (std::uint64_t seed : {1u, 7u, 42u, 2026u, 99991u}) {
        SCOPED_TRACE(seed);
        Level7 l(seed);
        l.solvePainting();
        auto& p = l.puzzle();
        EXPECT_TRUE(p.solved());
        EXPECT_EQ(l.plays("SFXRoom7Painting"), 1);
        for (const char* shown : {"open_painting", "code_btn"})
            EXPECT_TRUE(l.in(5, shown).visible) << shown;
        EXPECT_FALSE(l.in(5, "code_hint").visible);
        EXPECT_TRUE(l.obj("open_painting").visible);
        EXPECT_FALSE(l.copy().image); // cleared
        EXPECT_EQ(l.doneSteps(), std::vector<int>{3});
        // The pieces no longer react.
        const int swaps = l.plays("SFXRoom6Open");
        // Sent straight to the pieces, past the hit test, since a tap might miss them merely
        // because something now lies on top. Two different pieces are clicked because that would
        // be a swap, with its sound, if they still listened.
        display::Event click{display::ev::click};
        display::bubble(p.piece(1), click);
        display::bubble(p.piece(2), click);
        EXPECT_EQ(l.plays("SFXRoom6Open"), swaps);
        // A finished painting has no moves left, so playing the solution again would tap nothing.
        EXPECT_TRUE(p.solution().empty());
        EXPECT_TRUE(l.tappable(l.in(5, "code_btn")));
    }
}

TEST(Room7, DifferentSeedsDealDifferentlyAndTheSameSeedAlike) {
    std::vector<int> a, b, c;
    {
        // Each level lives in its own block and is gone before the next is built, because the
        // room, the bar and the snapshot renderer are reached through globals.
        Level7 l(3);
        a = l.deal();
    }
    {
        Level7 l(3);
        b = l.deal();
    }
    {
        Level7 l(4);
        c = l.deal();
    }
    EXPECT_EQ(a, b);
    // Different seeds could in principle lead to the same deal; the check rests on 3 and 4 giving
    // different ones.
    EXPECT_NE(a, c);
}

TEST(Room7, OnlyTheGlassShowsTheFiguresAndBackClosesOnlyItsView) {
    struct Case {
        const char* what;
        // Null leaves the bar without a selection.
        const char* selected;
        bool shows;
    };
    const Case cases[] = {
        {"nothing selected", nullptr, false},
        {"the pliers", "ItemPliersRoom7", false},
        {"the glass", "ItemGlass", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level7 l;
        // Brings both items of the cases into the bar; the painting must then be solved before the
        // hotspot behind it can be tapped.
        l.takeShelf();
        l.solvePainting();
        if (c.selected) l.select(c.selected);
        l.tapIn(5, "code_btn");
        EXPECT_EQ(l.in(5, "code_hint").visible, c.shows);
        EXPECT_EQ(l.step(4), c.shows ? -1 : 0);
        EXPECT_TRUE(Inventory::_instance->hasItem("ItemGlass")); // never used up
        if (!c.shows) continue;
        // Back peels off one layer at a time: first the enlarged figures, while the close-up and
        // its button stay, then the close-up itself.
        l.tapBack();
        EXPECT_FALSE(l.in(5, "code_hint").visible);
        EXPECT_TRUE(l.room().closeup(5).shown());
        EXPECT_TRUE(l.room().backBtn);
        l.tapBack();
        EXPECT_FALSE(l.room().closeup(5).shown());
        EXPECT_EQ(l.room().backBtn, nullptr);
    }
}

TEST(Room7, PickupsGiveTheirItemFromWhereTheyLay) {
    struct Case {
        const char* item;
        int closeup; // 0: the room itself
        // The object that is tapped, looked up in the close-up or, for number 0, in the room.
        const char* at;
        // The room's own picture of the same item, which has to vanish together with the one that
        // was tapped.
        const char* roomCopy;
        // From the picture's origin to the point where the item starts: 50, 50 for those taken in
        // a close-up, none for the handle.
        display::Point offset;
        // The exact list of steps done after this single pickup in a fresh level; empty where the
        // item belongs to a larger step.
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"ItemLeverRoom7", 0, "lever_btn", "lever_part", {0, 0}, {0}},
        {"ItemWoodenPiece", 1, "item", "wooden_piece", {50, 50}, {1}},
        {"ItemPanel", 2, "panel", "panel_part", {50, 50}, {}},
        {"ItemGlass", 2, "glass", "mag_glass", {50, 50}, {}},
        {"ItemPliersRoom7", 2, "pliers", "pliers", {50, 50}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Level7 l;
        // The handle has a separate hotspot, so its picture is found by the room name and not by
        // what is tapped.
        auto& picture = c.closeup ? l.in(c.closeup, c.at) : l.obj(c.roomCopy);
        if (c.closeup) l.tapRoom("closeup_btn_" + std::to_string(c.closeup));
        // Worked out before the tap, from the place where the picture lay when the player reached
        // for it.
        const display::Point from{picture.x + c.offset.x, picture.y + c.offset.y};
        c.closeup ? l.tapIn(c.closeup, c.at) : l.tapRoom(c.at);
        auto* item = Level7::item(c.item);
        ASSERT_TRUE(item);
        // Items are placed relative to the bar, so the bar's own x is subtracted; y needs no
        // shift.
        EXPECT_DOUBLE_EQ(item->x, from.x - Inventory::kBarX);
        EXPECT_DOUBLE_EQ(item->y, from.y);
        EXPECT_FALSE(picture.visible);
        EXPECT_FALSE(l.obj(c.roomCopy).visible);
        // For the handle this checks the hotspot as well; for the others it repeats the line
        // above.
        EXPECT_FALSE(l.obj(c.closeup ? c.roomCopy : c.at).visible);
        EXPECT_EQ(l.doneSteps(), c.steps);
        EXPECT_EQ(l.plays("Collect"), 1);
    }
}

TEST(Room7, PliersAndWoodMakeTheNeedle) {
    Level7 l;
    l.takeWood();
    l.takeShelf();
    l.makeNeedle();
    EXPECT_TRUE(Level7::item("ItemNeedle"));
    // Both ingredients are used up, so neither can serve again.
    EXPECT_FALSE(Level7::item("ItemPliersRoom7"));
    EXPECT_FALSE(Level7::item("ItemWoodenPiece"));
}

// The box: handle and plate in either order, each only when selected; before both are in place
// a click with nothing selected does nothing.
TEST(Room7, HandleAndPlateGoOnTheBoxInEitherOrder) {
    struct Case {
        const char* what;
        std::vector<const char*> selections; // nullptr: nothing selected
        // Whether each part sits on the box after the last tap; the item, the sound and the
        // pictures must all agree with it.
        bool lever, panel;
    };
    const Case cases[] = {
        {"nothing selected", {nullptr}, false, false},
        {"the glass", {"ItemGlass"}, false, false},
        {"the handle", {"ItemLeverRoom7"}, true, false},
        {"the plate", {"ItemPanel"}, false, true},
        {"handle, then plate", {"ItemLeverRoom7", "ItemPanel"}, true, true},
        {"plate, then handle", {"ItemPanel", "ItemLeverRoom7"}, true, true},
        {"plate, then nothing", {"ItemPanel", nullptr}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level7 l;
        l.give({"ItemLeverRoom7", "ItemPanel", "ItemGlass"});
        l.tapRoom("closeup_btn_3");
        for (const char* s : c.selections) {
            // A null entry taps with whatever is still selected. After the plate has been fitted
            // that is nothing, as the plate has left the bar.
            if (s) l.select(s);
            l.tapIn(3, "box_btn");
        }
        EXPECT_EQ(l.in(3, "lever").visible, c.lever);
        EXPECT_EQ(l.obj("lever_placed").visible, c.lever);
        EXPECT_EQ(Inventory::_instance->hasItem("ItemLeverRoom7"), !c.lever);
        EXPECT_EQ(l.plays("SFXRoom7Handle"), c.lever ? 1 : 0);
        EXPECT_EQ(l.in(3, "panel").visible, c.panel);
        EXPECT_EQ(l.obj("panel_placed").visible, c.panel);
        EXPECT_EQ(Inventory::_instance->hasItem("ItemPanel"), !c.panel);
        EXPECT_EQ(l.plays("SFXRoom7Numbers"), c.panel ? 1 : 0);
        // Step 5 hangs on the plate alone: fitting just the handle leaves it open.
        EXPECT_EQ(l.step(5), c.panel ? -1 : 0);
        EXPECT_TRUE(Inventory::_instance->hasItem("ItemGlass"));
        // Even with both parts in place the lock is not up yet, since the tap that fits the second
        // part does nothing more.
        EXPECT_FALSE(l.in(3, "code_panel").visible);
        EXPECT_FALSE(l.in(3, "box_open").visible);
    }
}

TEST(Room7, TheBoxShowsItsLockUntilSolvedAndBackClosesOnlyTheLock) {
    Level7 l;
    l.give({"ItemLeverRoom7", "ItemPanel"});
    l.fitHandleAndPlate();
    EXPECT_FALSE(l.in(3, "code_panel").visible); // the plate's click was the plate's
    // Two rounds, to show that closing the lock unsolved does not use it up.
    for (int again = 0; again < 2; ++again) {
        l.tapIn(3, "box_btn");
        EXPECT_TRUE(l.in(3, "code_panel").visible);
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
        EXPECT_FALSE(l.in(3, "code_panel").visible);
        EXPECT_TRUE(l.room().closeup(3).shown());
        EXPECT_TRUE(l.room().backBtn);
    }
    EXPECT_FALSE(l.in(3, "box_open").visible);
    l.tapBack();
    EXPECT_FALSE(l.room().closeup(3).shown());
}

TEST(Room7, FiguresTurnUntilTriangleCircleCircleTriangle) {
    struct Case {
        const char* what;
        // Button numbers 1 to 4, in the order they are tapped.
        std::vector<int> presses;
        bool solved;
    };
    // Traced from {1, 2, 1, 2}: three taps on button 1 lead through 2 and 3 back to 1 and so
    // change nothing in the end, while button 2 tapped once stands at 3 and spoils the answer.
    const Case cases[] = {
        {"shortest: b3 once, b4 twice", {3, 4, 4}, true},
        {"b4 first", {4, 4, 3}, true},
        {"a full turn of b1 on the way", {1, 3, 1, 4, 1, 4}, true},
        {"one short", {3, 4}, false},
        {"b3 to a square", {3, 3, 4, 4}, false},
        {"b2 off its circle first", {2, 3, 4, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level7 l;
        l.give({"ItemLeverRoom7", "ItemPanel"});
        l.fitHandleAndPlate();
        l.tapIn(3, "box_btn");
        std::array<int, 4> expect{1, 2, 1, 2};
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // Checked before each press, so a solving case must be solved by its last press and
            // not sooner.
            ASSERT_FALSE(l.box().codeSolved) << "solved early, at press " << i;
            const int k = c.presses[i];
            l.h.tap(l.box().button(k));
            auto& f = expect[static_cast<std::size_t>(k - 1)];
            // One step on with wrap-around: 1 becomes 2, 2 becomes 3, and 3 gives 3 % 3 + 1 = 1.
            f = f % 3 + 1;
            EXPECT_EQ(l.figures(), expect) << "after press " << i;
            EXPECT_EQ(l.plays("SFXRoom7Figures"), static_cast<int>(i) + 1);
        }
        EXPECT_EQ(l.box().codeSolved, c.solved);
        EXPECT_EQ(l.in(3, "code_panel").visible, !c.solved); // closed by the solving click
        EXPECT_FALSE(l.in(3, "box_open").visible);           // still shut
        EXPECT_EQ(l.plays("SFXRoom7Door"), 0);
        if (!c.solved) continue;
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(l.box().button(k).mouseEnabled);
        // From here the same hotspot goes on through its stages: this tap opens the box, the next
        // hands over the key, and a third finds nothing.
        l.tapIn(3, "box_btn");
        EXPECT_TRUE(l.in(3, "box_open").visible);
        EXPECT_TRUE(l.in(3, "key").visible);
        EXPECT_TRUE(l.obj("box_open").visible);
        EXPECT_EQ(l.plays("SFXRoom7Door"), 1);
        EXPECT_FALSE(l.in(3, "code_panel").visible);
        auto& key = l.in(3, "key");
        l.tapIn(3, "box_btn");
        auto* item = Level7::item("ItemKeyRoom7");
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->x, key.x - Inventory::kBarX);
        EXPECT_FALSE(key.visible);
        EXPECT_EQ(l.step(6), -1);
        l.tapIn(3, "box_btn"); // an empty open box gives nothing more
        // The handle and the plate given at the start count as two, the key as the third.
        EXPECT_EQ(l.plays("Collect"), 3);
    }
}

// Key and needle, in either order; the first leaves the door shut, the second opens it and
// closes the close-up at once. The wrong item changes nothing.
TEST(Room7, TheDoorNeedsBothLocks) {
    struct Case {
        const char* what;
        // Carried out in order with the close-up open; only the last use of a case may close it.
        std::vector<std::pair<const char*, const char*>> uses; // item, lock
        bool key, pick;
    };
    const Case cases[] = {
        {"the key alone", {{"ItemKeyRoom7", "key_lock"}}, true, false},
        {"the needle alone", {{"ItemNeedle", "pick_lock"}}, false, true},
        {"the needle in the key lock", {{"ItemNeedle", "key_lock"}}, false, false},
        {"the key in the pin lock", {{"ItemKeyRoom7", "pick_lock"}}, false, false},
        {"the glass on both",
         {{"ItemGlass", "key_lock"}, {"ItemGlass", "pick_lock"}},
         false,
         false},
        {"key, then needle",
         {{"ItemKeyRoom7", "key_lock"}, {"ItemNeedle", "pick_lock"}},
         true,
         true},
        {"needle, then key",
         {{"ItemNeedle", "pick_lock"}, {"ItemKeyRoom7", "key_lock"}},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level7 l;
        l.atDoor();
        for (auto [item, lock] : c.uses) {
            // Selecting means tapping the item in the bar, and a tap on the selected one would
            // deselect it, so an item still selected is left alone.
            if (Inventory::getSelectedType() != item) l.select(item); // a wrong item stays selected
            l.tapIn(4, lock);
        }
        // One lock alone must leave the door shut, the close-up up and the Back button in place.
        const bool open = c.key && c.pick;
        EXPECT_EQ(l.door().keyUsed, c.key);
        EXPECT_EQ(l.door().pickUsed, c.pick);
        EXPECT_EQ(l.in(4, "key").visible, c.key);
        EXPECT_EQ(l.in(4, "pick_open").visible, c.pick);
        EXPECT_EQ(Inventory::_instance->hasItem("ItemKeyRoom7"), !c.key);
        EXPECT_EQ(Inventory::_instance->hasItem("ItemNeedle"), !c.pick);
        EXPECT_EQ(l.plays("SFXRoom7Door"), c.key ? 1 : 0);
        EXPECT_EQ(l.plays("SFXRoom5LockerOpen"), c.pick ? 1 : 0);
        EXPECT_EQ(l.obj("door_open").visible, open);
        EXPECT_EQ(l.room().closeup(4).shown(), !open);
        EXPECT_EQ(l.room().backBtn == nullptr, open);
    }
}

TEST(Room7, TheOpenDoorCompletesTheRoomOnce) {
    Level7 l;
    l.atDoor();
    l.select("ItemKeyRoom7");
    l.tapIn(4, "key_lock");
    l.select("ItemNeedle");
    l.tapIn(4, "pick_lock");
    l.tapRoom("door_open");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(7), -1);
    // A second press sent directly to the door, before the clock moves on. The success sound must
    // still have played just once.
    display::Event again{display::ev::press};
    display::bubble(l.obj("door_open"), again);
    EXPECT_EQ(l.plays("Success"), 1);
    EXPECT_EQ(l.h.main->gameInfo.curChapter, 7);
    // Lets the change of rooms run. Whatever is asked of the old room has to be asked before this,
    // as its instance is gone afterwards.
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 8);
    EXPECT_EQ(Room7::_instance, nullptr);
}

TEST(Room7, EachActionMarksItsWalkthroughStep) {
    Level7 l;
    // Each entry holds an action and the full list of steps done after it, not just the new one.
    // The actions share one level, so their order cannot be changed freely.
    l.expectSteps({
        {"the handle", [&] { l.takeHandle(); }, {0}},
        {"the wooden piece", [&] { l.takeWood(); }, {0, 1}},
        {"the shelf", [&] { l.takeShelf(); }, {0, 1, 2}},
        {"the painting", [&] { l.solvePainting(); }, {0, 1, 2, 3}},
        {"the hidden plate",
         [&] {
             // The painting's close-up is still open from the entry before. The first Back closes
             // the enlarged figures, the second returns to the room, where the box's hotspot can
             // be reached.
             l.select("ItemGlass");
             l.tapIn(5, "code_btn");
             l.tapBack();
             l.tapBack();
         },
         {0, 1, 2, 3, 4}},
        {"handle and plate", [&] { l.fitHandleAndPlate(); }, {0, 1, 2, 3, 4, 5}},
        {"the figures (no step)", [&] { l.setFigures(); }, {0, 1, 2, 3, 4, 5}},
        {"the key", [&] { l.takeKey(); }, {0, 1, 2, 3, 4, 5, 6}},
        {"the needle (step 1 again)", [&] { l.makeNeedle(); }, {0, 1, 2, 3, 4, 5, 6}},
        {"the locks (no step)",
         [&] {
             l.tapRoom("closeup_btn_4");
             l.select("ItemKeyRoom7");
             l.tapIn(4, "key_lock");
             l.select("ItemNeedle");
             l.tapIn(4, "pick_lock");
         },
         {0, 1, 2, 3, 4, 5, 6}},
        {"the open door", [&] { l.tapRoom("door_open"); }, {0, 1, 2, 3, 4, 5, 6, 7}},
    });
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room7, OpenCloseupsCoverTheRoom) {
    Level7 l;
    // None of the five needs an item or an earlier step to open, so a fresh level is enough.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        l.tapRoom("closeup_btn_" + std::to_string(k));
        ASSERT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
        EXPECT_FALSE(l.room().closeup(k).shown());
    }
}
