/*
 * Plays level 13 by taps, from the paper rolls through the safe, the swap puzzle and the lever to
 * the vent. Level13 joins a snapshot renderer that records layouts in place of pixels with the
 * room fixture, so the room's picture of the puzzle can be compared with the puzzle itself.
 * Helpers such as takeCrate, hangBlue and openDrawer depend on items won by earlier ones, while
 * give() puts items straight into the bar for rules tested alone. The safe and the solved puzzle
 * act after a delay, and tests look on both sides of it.
 */
#include "RoomFixture.h"

#include "museum/rooms/Room13.h"
#include "museum/rooms/room13/CloseupRoom13_4.h"
#include "museum/rooms/room13/CloseupRoom13_6.h"

#include <algorithm>
#include <functional>
#include <tuple>

using engine::Inventory;
using museum::rooms::Room13;
using museum::rooms::room13::CloseupRoom13_4;
using museum::rooms::room13::CloseupRoom13_6;

namespace {

// Where each shown named child of an object lies: what a picture of it shows.
using Layout = std::vector<std::tuple<std::string, double, double>>;
// Takes direct children only, with their positions relative to the parent, and skips hidden or
// unnamed ones. Sorting makes two layouts equal whenever the same names lie in the same places,
// whatever the order of the children.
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
    Recorded(int w, int h, Layout l) : Image(w, h), layout(std::move(l)) {}
    Layout layout;
};
// Stores the layout as it stands when the capture is made, so pieces moved later do not alter a
// picture already taken. The other arguments of capture have no effect on what is recorded.
struct RecordingRenderer : display::SnapshotRenderer {
    std::shared_ptr<display::Image> capture(const display::DisplayObject& source, int w, int h,
                                            std::uint32_t, bool, const display::Matrix&) override {
        return std::make_shared<Recorded>(w, h, layoutOf(source));
    }
};
// Installed before the level is entered, so the puzzle's first copy is recorded too.
struct Recording {
    // Registers a pointer to this object's own member, so the destructor must clear it before the
    // renderer goes; a destructor's body runs before its members are destroyed.
    Recording() { display::setSnapshotRenderer(&renderer); }
    ~Recording() { display::setSnapshotRenderer(nullptr); }
    RecordingRenderer renderer;
};

// The light table test pairs this list by index with its list of pictures, so both must keep the
// same order.
const char* const kSheets[] = {"ItemBlueprintLever", "ItemAbsBlue", "ItemAbsYellow", "ItemDecoy1",
                               "ItemDecoy2"};

// Level 13 entered from the level select, with helpers that play it by real taps.
struct Level13 : Recording, testing_support::RoomFixture<Room13> {
    // Bases are built in the order listed and destroyed in reverse. With Recording first, the
    // renderer is in place before the fixture enters the level and stays registered until the
    // fixture has been torn down.
    Level13() : RoomFixture(13) {}

    // This cast and the one below are unchecked and rely on close-ups 4 and 6 having these types.
    CloseupRoom13_4& table() { return static_cast<CloseupRoom13_4&>(room().closeup(4)); }
    CloseupRoom13_6& safe() { return static_cast<CloseupRoom13_6&>(room().closeup(6)); }
    engine::SwapPuzzle& puzzle() { return safe().puzzle(); }
    display::DisplayObject& zone() { return in(6, "paint_zone"); }
    display::Snapshot* copy() { return room().painting().picture(); }
    // Gives null when the image did not come from the recording renderer. The copy itself is
    // dereferenced without a check, so it must exist.
    const Recorded* copyImage() { return dynamic_cast<const Recorded*>(copy()->image.get()); }
    // Lists the piece in each slot, from slot 1 on: a list that begins 2, 4 means piece 2 is in
    // slot 1 and piece 4 in slot 2.
    std::vector<int> grid() {
        std::vector<int> g;
        for (int s = 1; s <= puzzle().count(); ++s)
            g.push_back(puzzle().pieceAt(s));
        return g;
    }
    // Reads the safe's four digits as one string, from close-up k, or from the room's own copy
    // when k is 0.
    std::string digits(int k) {
        std::string d;
        for (const char* s : {"s1", "s2", "s3", "s4"})
            d += k ? text(k, s).text : obj<display::TextField>(s).text;
        return d;
    }
    bool has(const char* item) { return Inventory::_instance->hasItem(item); }
    // Rules that depend only on the items held get them straight in the bar.
    void give(std::initializer_list<const char*> items) {
        for (const char* i : items)
            Inventory::addItem(i, 100, 100);
        h.advance(700);
    }

    // The chain, each step from where the last one left the player.
    void takeRolls() {
        tapRoom("p1");
        tapRoom("p2");
    }
    void takeCrate() {
        tapRoom("closeup_btn_1");
        tapIn(1, "prybar");
        tapIn(1, "painting");
        tapBack();
    }
    // Needs the blue painting from takeCrate. Hanging it uses it up and yields the yellow one,
    // which the walkthrough later lays on the light table.
    void hangBlue() {
        tapRoom("closeup_btn_3");
        select("ItemAbsBlue");
        tapIn(3, "painting");
        tapBack();
    }
    // Needs the crowbar from takeCrate and uses it up. The key taken here is the one that opens
    // the vent.
    void openDrawer() {
        tapRoom("closeup_btn_2");
        select("ItemPrybarRoom13");
        tapIn(2, "drawerBtn");
        tapIn(2, "blueprint");
        tapIn(2, "key");
        tapBack();
    }
    // Close-up 4 must be open and the sheet in the bar; a sheet already on the table goes back to
    // the bar.
    void lay(const char* sheet) {
        select(sheet);
        tapIn(4, "tableBtn");
    }
    // Turns each digit forward by taps until it shows the wanted one, so it works from any
    // starting code: 6723 to 6724 takes a single tap, 0000 to 6724 takes 19. The limit of ten
    // taps, one full turn, keeps the loop from running forever if a digit stops responding.
    void setCode(const std::string& code) {
        for (int k = 0; k < 4; ++k) {
            auto& d = text(6, "s" + std::to_string(k + 1));
            for (int i = 0; i < 10 && d.text != std::string(1, code[k]); ++i)
                h.tap(d);
        }
    }
    // Leaves close-up 6 open on the puzzle; the wait covers the second that passes between the
    // right code and the safe opening.
    void openSafe() {
        tapRoom("closeup_btn_6");
        setCode("6724");
        h.advance(1100);
    }
    void tapPiece(int n) { h.tap(puzzle().piece(n)); }
    // From 2, 4, 3, 1, 5, 6 the first pair of taps swaps pieces 2 and 1, giving 1, 4, 3, 2, 5, 6;
    // the second swaps 4 and 2, which puts every piece in its own slot. The wait then outlasts the
    // half second before the lever is bared.
    void solvePuzzle() {
        tapPiece(2);
        tapPiece(1);
        tapPiece(4);
        tapPiece(2);
        h.advance(600);
    }
};

} // namespace

TEST(Room13, StartsAsTheRoomIsFound) {
    Level13 l;
    l.expectLayout(13, 6, 10, 8);
    // Each entry names a view, 0 for the room and otherwise the close-up's number, then what is
    // shown in it and what is hidden.
    l.expectFound({
        {0,
         {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_6", "p1",
          "p2", "p3", "prybar", "safe", "s1", "lever", "ladder"},
         {"closeup_btn_5", "drawer", "mPainting", "leverDown", "ladderDown", "shaft", "painting"}},
        {2, {}, {"open", "blueprint", "key"}},
        {4, {}, {"aBlue", "aYellow", "bLever", "d1", "d2"}},
        {6, {}, {"leverOff", "leverOn", "paint_zone/painting"}},
    });
    EXPECT_EQ(l.digits(0), "0000");
    EXPECT_EQ(l.digits(6), "0000");
    // The place for the painting and the vent are transparent rather than hidden, so both can be
    // tapped before anything is seen there.
    EXPECT_EQ(l.in(3, "painting").alpha, 0);
    EXPECT_EQ(l.in(5, "vent").alpha, 0);
    EXPECT_EQ(l.table().currentSheet(), "");
    // Left column 2, 4, 3; right column 1, 5, 6.
    EXPECT_EQ(l.grid(), (std::vector<int>{2, 4, 3, 1, 5, 6}));
    // Pieces are numbered from 1, which leaves 0 to mean that none is selected.
    EXPECT_EQ(l.puzzle().selected(), 0);
}

// Safe over puzzle over lever: each is reached only once what lies over it has gone.
TEST(Room13, TheSafeCoversThePuzzleAndThePuzzleTheLever) {
    Level13 l;
    l.tapRoom("closeup_btn_6");
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(l.tappable(l.text(6, "s" + std::to_string(k))));
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(l.tappable(l.puzzle().piece(n))) << n;
    EXPECT_FALSE(l.tappable(l.in(6, "leverOffBtn")));
    l.setCode("6724");
    l.h.advance(1100);
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(l.tappable(l.puzzle().piece(n))) << n;
    // The lever's button must stay out of reach even with the safe open, or the puzzle could be
    // skipped.
    EXPECT_FALSE(l.tappable(l.in(6, "leverOffBtn")));
    l.solvePuzzle();
    EXPECT_TRUE(l.tappable(l.in(6, "leverOffBtn")));
}

TEST(Room13, PaperRollsInEitherOrderTheSecondFinishesTheStep) {
    for (bool p1First : {true, false}) {
        SCOPED_TRACE(p1First ? "p1 first" : "p2 first");
        Level13 l;
        const char* first = p1First ? "p1" : "p2";
        const char* second = p1First ? "p2" : "p1";
        // Measured before the tap, in the scene's coordinates, because the tap hides the roll.
        const auto b = l.obj(first).bounds(&l.room().scene);
        l.tapRoom(first);
        auto* item = Level13::item(p1First ? "ItemDecoy1" : "ItemDecoy2");
        ASSERT_TRUE(item);
        // An item's x counts from the bar's left edge, so kBarX is taken off the scene position; y
        // needs no such shift.
        EXPECT_DOUBLE_EQ(item->x, b.x + b.w / 2 - Inventory::kBarX); // from the roll's centre
        EXPECT_DOUBLE_EQ(item->y, b.y + b.h / 2);
        EXPECT_FALSE(l.obj(first).visible);
        // One roll alone leaves the step open, whichever it is.
        EXPECT_EQ(l.step(0), 0);
        l.tapRoom(second);
        EXPECT_EQ(l.doneSteps(), std::vector<int>{0});
        EXPECT_TRUE(l.has("ItemDecoy1"));
        EXPECT_TRUE(l.has("ItemDecoy2"));
    }
}

TEST(Room13, CrowbarAndBluePaintingInEitherOrder) {
    for (bool barFirst : {true, false}) {
        SCOPED_TRACE(barFirst ? "crowbar first" : "painting first");
        Level13 l;
        l.tapRoom("closeup_btn_1");
        l.tapIn(1, barFirst ? "prybar" : "painting");
        // The crowbar and the painting share step 1, so the first of them must not mark it.
        EXPECT_EQ(l.step(1), 0);
        l.tapIn(1, barFirst ? "painting" : "prybar");
        EXPECT_EQ(l.doneSteps(), std::vector<int>{1});
        EXPECT_TRUE(l.has("ItemPrybarRoom13"));
        EXPECT_TRUE(l.has("ItemAbsBlue"));
        EXPECT_FALSE(l.obj("prybar").visible);
        EXPECT_FALSE(l.obj("p3").visible);
    }
}

TEST(Room13, OnlyTheBluePaintingHangsAndItFreesTheYellowOne) {
    struct Case {
        const char* what;
        const char* selected;
        bool hangs;
    };
    const Case cases[] = {
        {"nothing selected", nullptr, false},
        {"a paper roll", "ItemDecoy1", false},
        {"the blue painting", "ItemAbsBlue", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level13 l;
        l.give({"ItemAbsBlue", "ItemDecoy1"});
        l.tapRoom("closeup_btn_3");
        if (c.selected) l.select(c.selected);
        auto& blue = l.in(3, "painting");
        // Taken before the tap, since the yellow painting should enter the bar from the middle of
        // this spot.
        const auto b = blue.bounds(&l.room().closeup(3).scene);
        l.tapIn(3, "painting");
        EXPECT_EQ(blue.alpha, c.hangs ? 1 : 0);
        // Once the painting hangs, its spot takes no more presses, so the yellow one cannot be won
        // twice.
        EXPECT_EQ(blue.mouseEnabled, !c.hangs);
        EXPECT_EQ(l.obj("mPainting").visible, c.hangs);
        EXPECT_EQ(l.has("ItemAbsBlue"), !c.hangs);
        auto* yellow = Level13::item("ItemAbsYellow");
        EXPECT_EQ(yellow != nullptr, c.hangs);
        EXPECT_EQ(l.step(2), c.hangs ? -1 : 0);
        // When nothing was hung there is no yellow item, and reading its position would
        // dereference null.
        if (!yellow) continue;
        EXPECT_DOUBLE_EQ(yellow->x, b.x + b.w / 2 - Inventory::kBarX);
        EXPECT_DOUBLE_EQ(yellow->y, b.y + b.h / 2);
    }
}

TEST(Room13, OnlyTheCrowbarOpensTheDrawer) {
    // "na" is what the inventory reports for an empty hand; here it tells the loop to select
    // nothing.
    for (const char* selected : {"na", "ItemKeyRoom13", "ItemPrybarRoom13"}) {
        SCOPED_TRACE(selected);
        const bool opens = std::string(selected) == "ItemPrybarRoom13";
        Level13 l;
        l.give({"ItemPrybarRoom13", "ItemKeyRoom13"});
        l.tapRoom("closeup_btn_2");
        if (std::string(selected) != "na") l.select(selected);
        l.tapIn(2, "drawerBtn");
        for (const char* o : {"open", "blueprint", "key"})
            EXPECT_EQ(l.in(2, o).visible, opens) << o;
        EXPECT_EQ(l.obj("drawer").visible, opens);
        EXPECT_EQ(l.has("ItemPrybarRoom13"), !opens);
        EXPECT_EQ(l.plays("SFXRoom13Drawer"), opens ? 1 : 0);
        if (!opens) continue;
        l.tapIn(2, "key");
        // The key alone does not finish the step; the blueprint has to be taken too.
        EXPECT_EQ(l.step(3), 0);
        l.tapIn(2, "blueprint");
        EXPECT_EQ(l.doneSteps(), std::vector<int>{3});
        EXPECT_TRUE(l.has("ItemBlueprintLever"));
    }
}

// The light table holds one sheet at a time: each one laid on it shows its picture and gives the
// one before back at once.
TEST(Room13, EachSheetShowsItsPictureAndReplacesTheLastOne) {
    Level13 l;
    for (const char* s : kSheets)
        Inventory::addItem(s, 100, 100);
    l.h.advance(700);
    l.tapRoom("closeup_btn_4");
    // Entry by entry these are the pictures of kSheets: bLever belongs to the blueprint, aBlue to
    // the blue painting, and so on.
    const char* pictures[] = {"bLever", "aBlue", "aYellow", "d1", "d2"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kSheets[i]);
        l.lay(kSheets[i]);
        EXPECT_EQ(l.table().currentSheet(), kSheets[i]);
        // With sheet i on the table, only its picture shows and only it is missing from the bar.
        // At i = 1 the blueprint laid in the round before must therefore be held again.
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(l.in(4, pictures[j]).visible, i == j) << pictures[j];
            EXPECT_EQ(l.has(kSheets[j]), i != j) << kSheets[j];
        }
    }
    EXPECT_EQ(l.doneSteps(), std::vector<int>{4});
}

// Leaving the table gives the sheet back, whichever Back closes it; the table opens again empty.
TEST(Room13, LeavingTheTableGivesTheSheetBack) {
    for (const char* sheet : kSheets) {
        SCOPED_TRACE(sheet);
        Level13 l;
        l.give({sheet});
        l.tapRoom("closeup_btn_4");
        l.lay(sheet);
        EXPECT_FALSE(l.has(sheet));
        l.tapBack();
        EXPECT_TRUE(l.has(sheet));
        auto* item = Level13::item(sheet);
        // The sheet comes back into the bar from the middle of the table, as a picked-up item does
        // from where it lay.
        const auto b = l.in(4, "tableBtn").bounds(&l.room().closeup(4).scene);
        EXPECT_DOUBLE_EQ(item->x, b.x + b.w / 2 - Inventory::kBarX);
        EXPECT_DOUBLE_EQ(item->y, b.y + b.h / 2);
        l.tapRoom("closeup_btn_4");
        EXPECT_EQ(l.table().currentSheet(), "");
        for (const char* p : {"aBlue", "aYellow", "bLever", "d1", "d2"})
            EXPECT_FALSE(l.in(4, p).visible) << p;
    }
}

// With nothing selected a click takes back the blueprint only; the others stay until replaced or
// left. Every click but the blueprint's taking back marks the step.
TEST(Room13, AnEmptyHandTakesBackOnlyTheBlueprint) {
    struct Case {
        const char* sheet;
        bool takenBack;
    };
    const Case cases[] = {{"ItemBlueprintLever", true},
                          {"ItemAbsBlue", false},
                          {"ItemAbsYellow", false},
                          {"ItemDecoy1", false},
                          {"ItemDecoy2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        Level13 l;
        // The key is given as an item that is no sheet, to show below that tapping the table with
        // it changes nothing.
        l.give({c.sheet, "ItemKeyRoom13"});
        l.tapRoom("closeup_btn_4");
        l.lay(c.sheet);
        ASSERT_EQ(Inventory::getSelectedType(), "na"); // the sheet laid was the selection
        l.tapIn(4, "tableBtn");
        EXPECT_EQ(l.has(c.sheet), c.takenBack);
        EXPECT_EQ(l.table().currentSheet(), c.takenBack ? "" : c.sheet);
        // Another item selected changes nothing on the table.
        l.select("ItemKeyRoom13");
        l.tapIn(4, "tableBtn");
        EXPECT_EQ(l.table().currentSheet(), c.takenBack ? "" : c.sheet);
        EXPECT_TRUE(l.has("ItemKeyRoom13"));
        EXPECT_EQ(l.doneSteps(), std::vector<int>{4});
    }
}

TEST(Room13, SafeDigitsTurnOnAClickAndTheRoomFollows) {
    Level13 l;
    l.tapRoom("closeup_btn_6");
    auto& s1 = l.text(6, "s1");
    for (int i = 1; i <= 10; ++i) {
        l.h.tap(s1);
        EXPECT_EQ(s1.text, std::to_string(i % 10)); // 9 goes to 0
        EXPECT_EQ(l.obj<display::TextField>("s1").text, s1.text);
    }
    EXPECT_EQ(l.plays("SFXRoom3Button"), 10);
    // Writes the text directly, as no tap leads to this state; the next tap must then show 1.
    l.text(6, "s2").text = ""; // an empty digit counts as 0
    l.h.tap(l.text(6, "s2"));
    EXPECT_EQ(l.text(6, "s2").text, "1");
    // Ten taps brought the first digit back to 0, and the single tap on the second left 1. The
    // room's digits follow both.
    EXPECT_EQ(l.digits(0), "0100");
}

// On 6724 the steps are marked at once and the digits stop; a second later the safe opens on the
// room's copy of the puzzle, whether the close-up is still open or not.
TEST(Room13, TheCodeOpensTheSafeASecondLater) {
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "closed meanwhile" : "left open");
        Level13 l;
        l.tapRoom("closeup_btn_6");
        // One digit away from the code, to show that no step is marked early. The call that
        // follows then has a single tap left to make.
        l.setCode("6723");
        EXPECT_EQ(l.doneSteps(), std::vector<int>{});
        l.setCode("6724");
        EXPECT_EQ(l.doneSteps(), (std::vector<int>{5, 6}));
        for (const char* d : {"s1", "s2", "s3", "s4"})
            EXPECT_FALSE(l.text(6, d).mouseEnabled) << d;
        EXPECT_TRUE(l.in(6, "safe").visible);
        if (leave) l.tapBack();
        // Stops 10 ms short of the second; the 20 ms added below end 10 ms past it.
        l.h.advance(990);
        EXPECT_TRUE(l.obj("safe").visible);
        l.h.advance(20);
        for (const char* gone : {"safe", "s1", "s2", "s3", "s4"}) {
            EXPECT_FALSE(l.in(6, gone).visible) << gone;
            EXPECT_FALSE(l.obj(gone).visible) << gone;
        }
        // An open safe does not bare the lever in the room yet, because the puzzle's copy has to
        // be solved away first.
        EXPECT_FALSE(l.obj("lever").visible);
        ASSERT_TRUE(l.copy());
        EXPECT_TRUE(l.copy()->visible);
        EXPECT_EQ(l.plays("SFXRoom3Safe"), 1);
        EXPECT_EQ(l.room().closeup(6).shown(), !leave); // it never closes itself
    }
}

// The room's copy lies over the safe's hotspot at its size, takes no presses, and shows the
// puzzle as it stands after every swap.
TEST(Room13, TheRoomsCopyFollowsThePuzzle) {
    Level13 l;
    auto* copy = l.copy();
    ASSERT_TRUE(copy);
    const auto spot = l.obj("closeup_btn_6").bounds(&l.room().scene);
    EXPECT_DOUBLE_EQ(copy->x, spot.x);
    EXPECT_DOUBLE_EQ(copy->y, spot.y);
    EXPECT_DOUBLE_EQ(copy->width, spot.w);
    EXPECT_DOUBLE_EQ(copy->height, spot.h);
    EXPECT_FALSE(copy->mouseEnabled);
    // The last child is drawn over the others, so the copy covers the safe's hotspot in the
    // picture. The press still reaches that hotspot because the copy takes no mouse input.
    EXPECT_EQ(&l.room().scene.childAt(l.room().scene.numChildren() - 1), copy); // on top
    l.openSafe();
    l.tapBack();
    EXPECT_EQ(l.hitAtMiddleOf(*copy), "closeup_btn_6");
    l.pressAt({copy->x + copy->width / 2, copy->y + copy->height / 2});
    ASSERT_TRUE(l.room().closeup(6).shown());

    // A weak pointer watches the old image without keeping it alive, so it expires as soon as the
    // copy lets the image go.
    std::weak_ptr<const display::Image> before = copy->image;
    l.tapPiece(3);
    l.tapPiece(3); // the selected piece again: the selection ends, nothing moves
    EXPECT_EQ(l.grid(), (std::vector<int>{2, 4, 3, 1, 5, 6}));
    EXPECT_EQ(l.puzzle().selected(), 0);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 0);
    // Selecting and deselecting a piece moves nothing, so the first image must still be in use.
    EXPECT_FALSE(before.expired());
    // Pieces 3 and 5 lie in slots 3 and 5. The swap turns 2, 4, 3, 1, 5, 6 into 2, 4, 5, 1, 3, 6.
    l.tapPiece(3);
    l.tapPiece(5);
    EXPECT_EQ(l.grid(), (std::vector<int>{2, 4, 5, 1, 3, 6}));
    EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
    EXPECT_TRUE(before.expired()); // the old copy was let go
    ASSERT_TRUE(l.copyImage());
    EXPECT_EQ(l.copyImage()->layout, layoutOf(l.zone()));
}

// Swapping 2 and 1, then 4 and 2 solves it: the pieces stop at once, the room shows the whole
// picture for half a second, then the lever takes its place.
TEST(Room13, TwoSwapsSolveThePuzzleAndBareTheLever) {
    Level13 l;
    // The taps of solvePuzzle are written out here so that the grid can be read after the first
    // swap and the picture before the delay has passed.
    l.openSafe();
    l.tapPiece(2);
    l.tapPiece(1);
    EXPECT_EQ(l.grid(), (std::vector<int>{1, 4, 3, 2, 5, 6}));
    l.tapPiece(4);
    l.tapPiece(2);
    EXPECT_EQ(l.grid(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(l.puzzle().solved());
    // Pieces stop taking presses at once, so the solved order cannot be disturbed during the half
    // second that follows.
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(l.puzzle().piece(n).mouseEnabled) << n;
    ASSERT_TRUE(l.copyImage());
    EXPECT_EQ(l.copyImage()->layout, layoutOf(l.zone())); // the solved picture
    EXPECT_TRUE(l.copy()->visible);
    EXPECT_TRUE(l.in(6, "paint_zone").visible);
    // 480 ms is just short of the half second; the next 30 bring the total to 510.
    l.h.advance(480);
    EXPECT_TRUE(l.copy()->visible);
    l.h.advance(30);
    EXPECT_FALSE(l.copy()->visible);
    EXPECT_FALSE(l.in(6, "paint_zone").visible);
    EXPECT_TRUE(l.in(6, "leverOff").visible);
    EXPECT_TRUE(l.obj("lever").visible);
    // The sound is played once when the safe opens and once when the lever is bared.
    EXPECT_EQ(l.plays("SFXRoom3Safe"), 2);
}

TEST(Room13, TheLeverLowersTheLadderToTheVent) {
    Level13 l;
    l.openSafe();
    l.solvePuzzle();
    l.tapIn(6, "leverOffBtn");
    EXPECT_EQ(l.plays("SFXRoom13Lever"), 1);
    EXPECT_FALSE(l.in(6, "leverOffBtn").visible);
    EXPECT_FALSE(l.in(6, "leverOff").visible);
    EXPECT_TRUE(l.in(6, "leverOn").visible);
    EXPECT_FALSE(l.obj("ladder").visible);
    for (const char* shown : {"closeup_btn_5", "leverDown", "ladderDown"})
        EXPECT_TRUE(l.obj(shown).visible) << shown;
    l.tapBack();
    // The lowered lever's art must not block the safe's hotspot beneath it.
    EXPECT_EQ(l.hitAtMiddleOf(l.obj("leverDown")), "closeup_btn_6");
    // This hotspot was hidden at the start and appeared with the lowered ladder, so the tap also
    // proves that it can be reached.
    l.tapRoom("closeup_btn_5");
    EXPECT_TRUE(l.room().closeup(5).shown());
}

// The key only opens the vent; the next click on it leaves, and so does a press on the open
// shaft in the room.
TEST(Room13, TheKeyOpensTheVentAndTheNextClickLeaves) {
    for (bool byShaft : {false, true}) {
        SCOPED_TRACE(byShaft ? "by the shaft in the room" : "by the vent");
        Level13 l;
        l.give({"ItemKeyRoom13", "ItemDecoy1"});
        // Opened by a direct call because the room's hotspot for close-up 5 stays hidden until the
        // lever has been pulled, which this test leaves out.
        l.room().openCloseup(5);
        l.tapIn(5, "vent"); // nothing selected
        l.select("ItemDecoy1");
        l.tapIn(5, "vent");
        EXPECT_EQ(l.in(5, "vent").alpha, 0);
        l.select("ItemKeyRoom13");
        l.tapIn(5, "vent");
        EXPECT_EQ(l.in(5, "vent").alpha, 1);
        EXPECT_FALSE(l.has("ItemKeyRoom13"));
        EXPECT_TRUE(l.obj("shaft").visible);
        EXPECT_EQ(l.plays("SFXRoom13Vent"), 1);
        EXPECT_EQ(l.room().roomState, "play");
        if (byShaft) {
            l.tapBack();
            l.tapRoom("shaft");
        } else {
            l.tapIn(5, "vent");
            // Leaving by the vent closes the close-up by itself; the way by the shaft needs
            // tapBack first.
            EXPECT_FALSE(l.room().closeup(5).shown());
        }
        EXPECT_EQ(l.room().roomState, "over");
        // Step 7 is marked only by the click on the vent. Leaving by the shaft ends the level just
        // the same, with the step still open.
        EXPECT_EQ(l.step(7), byShaft ? 0 : -1);
        EXPECT_EQ(l.plays("Success"), 1);
        l.h.advance(900);
        EXPECT_EQ(l.h.main->game->currentRoom, 14);
        EXPECT_EQ(Room13::_instance, nullptr);
    }
}

TEST(Room13, EachActionMarksItsWalkthroughStep) {
    Level13 l;
    // The lists are cumulative: each row names every step done so far, so a step marked too early
    // or too late fails at its own row.
    l.expectSteps({
        {"the paper rolls", [&] { l.takeRolls(); }, {0}},
        {"crowbar and painting", [&] { l.takeCrate(); }, {0, 1}},
        {"the painting hung", [&] { l.hangBlue(); }, {0, 1, 2}},
        {"the drawer", [&] { l.openDrawer(); }, {0, 1, 2, 3}},
        {"the light table",
         [&] {
             l.tapRoom("closeup_btn_4");
             // The yellow painting is in the bar since hangBlue; it will do here because laying a
             // sheet on the table is what marks step 4.
             l.lay("ItemAbsYellow");
             l.tapBack();
         },
         {0, 1, 2, 3, 4}},
        {"the safe", [&] { l.openSafe(); }, {0, 1, 2, 3, 4, 5, 6}},
        {"puzzle and lever",
         [&] {
             // The puzzle and the lever have no step of their own, so the expected list is the
             // same as after the safe.
             l.solvePuzzle();
             l.tapIn(6, "leverOffBtn");
             l.tapBack();
         },
         {0, 1, 2, 3, 4, 5, 6}},
        {"the vent",
         [&] {
             l.tapRoom("closeup_btn_5");
             l.select("ItemKeyRoom13");
             l.tapIn(5, "vent");
             l.tapIn(5, "vent");
         },
         {0, 1, 2, 3, 4, 5, 6, 7}},
    });
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room13, OpenCloseupsCoverTheRoom) {
    Level13 l;
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // Opened by a direct call because not every close-up has a visible hotspot at the start:
        // number 5 has none yet.
        l.room().openCloseup(k);
        ASSERT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
        EXPECT_FALSE(l.room().closeup(k).shown());
    }
}

// Leaving the level while the safe or the puzzle waits to open fires nothing into the gone room.
TEST(Room13, LeavingTheLevelDuringADelayFiresNothingIntoTheGoneRoom) {
    for (bool puzzle : {false, true}) {
        SCOPED_TRACE(puzzle ? "the puzzle's half second" : "the safe's second");
        Level13 l;
        l.tapRoom("closeup_btn_6");
        l.setCode("6724");
        if (puzzle) {
            // Runs past the safe's second first, so that the only call still pending is the
            // puzzle's.
            l.h.advance(1100);
            l.tapPiece(2);
            l.tapPiece(1);
            l.tapPiece(4);
            l.tapPiece(2);
        }
        // Counted before leaving, since the number differs: 0 while the safe still waits, 1 once
        // it has opened and the puzzle is the one waiting.
        const int opened = l.plays("SFXRoom3Safe");
        l.h.main->game->gotoRoom(3); // the room is discarded with its pending call
        // Longer than both the safe's second and the puzzle's half second, so either pending call
        // would have come due.
        l.h.advance(1200);
        EXPECT_EQ(Room13::_instance, nullptr);
        EXPECT_EQ(l.plays("SFXRoom3Safe"), opened);
    }
}
