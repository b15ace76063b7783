/*
 * Plays level 19's puzzles by tapping named objects and then reads back what changed: visibility,
 * alpha, held items, sound counts and step marks. Level19 wraps the shared room fixture with
 * shortcuts for this room's close-ups, and a test or a single case builds a new one so that no
 * puzzle state leaks into the next. Control usually runs from the room view into a close-up,
 * through items or taps, to the checks. Helpers that open a close-up themselves need the room view
 * first, while the ones for pegs, keys and tiles need theirs already open. Results that arrive
 * late are checked after h.advance, which counts milliseconds.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room19.h"
#include "museum/rooms/room19/CloseupRoom19_1.h"
#include "museum/rooms/room19/CloseupRoom19_3.h"
#include "museum/rooms/room19/CloseupRoom19_6.h"
#include "museum/rooms/room19/CloseupRoom19_7.h"

#include <string>
#include <vector>

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room19;
using museum::rooms::room19::CloseupRoom19_3;
using museum::rooms::room19::CloseupRoom19_6;
using museum::rooms::room19::CloseupRoom19_7;

namespace {

// The register shows 29 spaces when nothing is typed, not an empty string, so blank checks must
// compare with this.
const std::string kBlank(29, ' ');

// Level 19 entered from the level select, played through real hit testing on the real art.
struct Level19 : testing_support::RoomFixture<Room19> {
    Level19() : RoomFixture(19) {}

    // These three casts are to references, so a close-up of another type throws std::bad_cast at
    // once instead of giving a null to follow. The number is the close-up's index in the room and
    // has to match the class.
    CloseupRoom19_3& tv() { return dynamic_cast<CloseupRoom19_3&>(room().closeup(3)); }
    CloseupRoom19_6& till() { return dynamic_cast<CloseupRoom19_6&>(room().closeup(6)); }
    CloseupRoom19_7& wall() { return dynamic_cast<CloseupRoom19_7&>(room().closeup(7)); }
    double filmX() { return in(1, "film").x; }
    bool has(const char* item) { return Inventory::_instance->hasItem(item); }
    // Rules that depend only on the items held get them straight in the bar.
    void give(std::initializer_list<const char*> items) {
        // Items are added in list order, and a test that taps a slot by number relies on that
        // order. The wait afterwards lets the bar settle before anything is selected.
        for (const char* i : items)
            Inventory::addItem(i, 100, 100);
        h.advance(700);
    }
    void hold(const std::string& type) {
        // An item that is already selected is left alone, so calling this twice in a row does not
        // tap its slot again.
        if (Inventory::getSelectedType() != type) select(type);
    }
    void times(int k, const std::string& name, int n) {
        for (int i = 0; i < n; ++i)
            tapIn(k, name);
    }
    // The television on, its pegs as reset.
    void plugIn() {
        // Starts from the room view and leaves close-up 3 open, so pegs() can follow directly. A
        // test already inside the close-up has to go back first.
        give({"ItemCable"});
        tapRoom("closeup_btn_3");
        hold("ItemCable");
        tapIn(3, "tvBtn");
    }
    void pegs(const std::vector<int>& taps) {
        for (int n : taps)
            tapIn(3, "b" + std::to_string(n));
    }
    // The register with its handle fitted.
    void fitHandle() {
        // Like plugIn, this starts from the room view and ends with its close-up open, here number
        // 6, ready for type() and the pull on handle_up.
        give({"ItemCashierHandle"});
        tapRoom("closeup_btn_6");
        hold("ItemCashierHandle");
        tapIn(6, "handleBtn");
    }
    // Keys as "w3", "b8", ...; "del" and "reset" too.
    void type(const std::vector<std::string>& keys) {
        for (auto& k : keys)
            tapIn(6, k);
    }
    // Digits come back joined by single blanks, such as "3 8 2 5 2 7", so six digits make 11
    // characters.
    std::string entry() { return text(6, "codeText").text; }
    void pressMiddleOf(const DisplayObject& o) {
        // Presses the centre of the object's bounds as a bare point, whatever lies there. That
        // suits a target that is expected to ignore the press.
        const auto b = o.bounds();
        pressAt({b.x + b.w / 2, b.y + b.h / 2});
    }
    void tiles(const std::vector<int>& taps) {
        for (int n : taps)
            tapIn(7, "s" + std::to_string(n));
    }
};

// Taps are peg positions counted from 1. From 1 1 1 3 2 2 2, where 3 is the gap, the first four
// give 1 1 3 1 2 2 2, then 1 1 2 1 3 2 2, then 1 1 2 1 2 3 2, then 1 1 2 3 2 1 2. All fifteen end
// at 2 2 2 3 1 1 1.
const std::vector<int> kPegSolution = {3, 5, 6, 4, 2, 1, 3, 5, 7, 6, 4, 2, 3, 5, 4};
// The letter is the key's colour and the number its digit. Both count: the same digits on keys of
// the other colours leave the register shut.
const std::vector<std::string> kCode = {"w3", "b8", "w2", "b5", "w2", "b7"};

} // namespace

TEST(Room19, StartsAsTheRoomIsFound) {
    Level19 l;
    l.expectLayout(19, 7, 12, 14);
    // Index 0 is the room itself and the others are close-ups. The last list in an entry names
    // what starts hidden, such as lid1 in the room and key in close-up 7.
    l.expectFound({
        {0,
         {},
         {"lid1", "lid2", "symbols", "tvGameOn", "closeup_btn_5", "tvOn", "film", "drawer", "v1",
          "v2"}},
        {1, {}, {"filmBtn"}},
        {7, {}, {"key"}},
    });
    // Both stools start fully transparent yet must pass the tappable check below, so alpha 0 does
    // not stop a hit here. Later tests read alpha 1 as the stool having been taken or placed.
    for (const char* clear : {"stool", "stool_placed"})
        EXPECT_EQ(l.obj(clear).alpha, 0) << clear;
    // Every hotspot of the room as found can be reached by a finger.
    for (const char* hot :
         {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_6",
          "closeup_btn_7", "ventBtn", "lidBtn", "stool", "stool_placed", "door_btn"})
        EXPECT_TRUE(l.tappable(l.obj(hot))) << hot;
    EXPECT_EQ(l.filmX(), 294);
    EXPECT_EQ(l.tv().pegs(), std::vector<int>(7, CloseupRoom19_3::kEmpty));
    EXPECT_FALSE(l.tv().gameIsOn);
    EXPECT_EQ(l.entry(), kBlank);
    EXPECT_TRUE(l.till().colors.empty());
    // Alpha 0 is a dark tile; a tapped one has a higher alpha while it glows.
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(l.in(7, "s" + std::to_string(n)).alpha, 0) << n;
}

TEST(Room19, TheFilmMovesThreeLeftAndOneRightWithinItsLimitsAndIsTakenInTheWindow) {
    struct Move {
        const char* button;
        int presses;
        double x;
        bool inWindow;
    };
    // One after the other, from the start at 294.
    const Move moves[] = {
        {"filmBtnL", 12, 258, false}, {"filmBtnL", 1, 255, true},   {"filmBtnL", 1, 252, true},
        {"filmBtnL", 1, 249, false},  {"filmBtnR", 4, 253, true},   {"filmBtnR", 3, 256, true},
        {"filmBtnR", 1, 257, false},  {"filmBtnL", 30, 209, false}, {"filmBtnR", 41, 250, false},
        {"filmBtnR", 1, 251, true},   {"filmBtnR", 60, 295, false}, {"filmBtnL", 1, 292, false},
    };
    Level19 l;
    l.tapRoom("closeup_btn_1");
    int left = 0;
    for (auto& m : moves) {
        l.times(1, m.button, m.presses);
        // Index 7 is the last letter of filmBtnL or filmBtnR. Presses made against the left stop
        // are counted too, so the sound check below also proves that the left button sounds when
        // the film cannot move.
        if (m.button[7] == 'L') left += m.presses;
        EXPECT_EQ(l.filmX(), m.x) << m.presses << " x " << m.button;
        EXPECT_EQ(l.in(1, "filmBtn").visible, m.inWindow) << m.presses << " x " << m.button;
    }
    // Only the left button sounds.
    EXPECT_EQ(l.plays("SFXRoom19Film"), left);
    l.tapBack();
}

TEST(Room19, TheCentredFilmIsTakenAndTheWindersStop) {
    Level19 l;
    l.tapRoom("closeup_btn_1");
    // Thirteen presses put the film at 294 - 39 = 255, inside the window, which makes filmBtn
    // visible and able to be tapped.
    l.times(1, "filmBtnL", 13);
    l.tapIn(1, "filmBtn");
    EXPECT_FALSE(l.in(1, "film").visible);
    // A step reads 0 while it is open and -1 once it is done. It is marked at the tap, whereas the
    // item is looked for in the bar after the wait.
    EXPECT_EQ(l.step(2), -1);
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemFilm"));
    // The winders stop with the film gone.
    for (const char* b : {"filmBtnL", "filmBtnR"})
        EXPECT_FALSE(l.tappable(l.in(1, b))) << b;
}

TEST(Room19, TheTrapDoorTakesTheHandleThenOpensOnTheNextPressWhateverIsHeld) {
    Level19 l;
    l.give({"ItemScrewdriverRoom19", "ItemHandleRoom19"});
    // Nothing held, or the wrong item: the door stays shut.
    l.tapRoom("lidBtn");
    l.hold("ItemScrewdriverRoom19");
    l.tapRoom("lidBtn");
    EXPECT_FALSE(l.obj("lid1").visible);
    EXPECT_TRUE(l.has("ItemScrewdriverRoom19"));
    l.hold("ItemHandleRoom19");
    l.tapRoom("lidBtn");
    EXPECT_TRUE(l.obj("lid1").visible);
    EXPECT_FALSE(l.has("ItemHandleRoom19"));
    EXPECT_EQ(l.plays("SFXRoom2Handle"), 1);
    EXPECT_EQ(l.step(4), -1);
    // Fitting the handle must not give access yet: the way into close-up 5 appears with the second
    // press, which opens the lid.
    EXPECT_FALSE(l.obj("closeup_btn_5").visible);
    l.hold("ItemScrewdriverRoom19");
    l.tapRoom("lidBtn");
    // The opening press is made with the screwdriver selected, and it has to leave that item in
    // the bar.
    EXPECT_TRUE(l.has("ItemScrewdriverRoom19"));
    EXPECT_FALSE(l.obj("lid1").visible);
    EXPECT_TRUE(l.obj("lid2").visible);
    EXPECT_FALSE(l.obj("lidBtn").visible);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 1);
    l.tapRoom("closeup_btn_5");
    EXPECT_TRUE(l.room().closeup(5).shown());
}

TEST(Room19, TheToysComeOffOnlyFromTheTopOfThePile) {
    Level19 l;
    // Hidden until the trap door opens: shown here by hand.
    EXPECT_FALSE(l.tappable(l.obj("closeup_btn_5")));
    l.obj("closeup_btn_5").visible = true;
    l.tapRoom("closeup_btn_5");
    ASSERT_TRUE(l.room().closeup(5).shown());
    auto toy = [&](int n) -> DisplayObject& { return l.in(5, "b" + std::to_string(n)); };
    // A toy under another stays: clicked where it shows, or hit straight through the code.
    l.clickOn(toy(3));
    EXPECT_TRUE(toy(3).visible);
    l.tapIn(5, "b1");
    EXPECT_FALSE(toy(1).visible);
    l.clickOn(toy(3));
    EXPECT_TRUE(toy(3).visible);
    // Number order matters here, since toy 2 has to go before toy 3.
    for (int n = 2; n <= 5; ++n)
        l.tapIn(5, "b" + std::to_string(n));
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(toy(n).visible) << n;
    // Five sounds for five toys means the two refused clicks on toy 3 were silent. The count is
    // read before the chair leg is tapped, so that pick-up cannot add to it.
    EXPECT_EQ(l.plays("Collect"), 5);
    l.tapIn(5, "chairLeg");
    EXPECT_EQ(l.step(5), -1);
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemChairLeg"));
}

TEST(Room19, ThePegsMoveOnlyTheirOwnWayAndResetAtAnyTime) {
    Level19 l;
    l.tapRoom("closeup_btn_3");
    // Off, the pegs only click.
    l.pegs({1, 4, 7});
    EXPECT_EQ(l.plays("SFXRoom19TVButton"), 3);
    EXPECT_EQ(l.tv().pegs(), std::vector<int>(7, CloseupRoom19_3::kEmpty));
    // plugIn taps the room's own button for this close-up, so the test must return to the room
    // view first.
    l.tapBack();
    l.plugIn();
    EXPECT_TRUE(l.tv().gameIsOn);
    EXPECT_TRUE(l.obj("tvGameOn").visible);
    EXPECT_TRUE(l.in(3, "plug").visible);
    EXPECT_TRUE(l.in(3, "resetBtn").visible);
    EXPECT_FALSE(l.has("ItemCable"));
    EXPECT_EQ(l.plays("SFXRoom9Fuse"), 1);
    using V = std::vector<int>;
    struct Case {
        V taps, pegs;
    };
    // Colour 1 moves right and colour 2 left, by one place into the gap or by two over a single
    // peg. For {5, 3}, the 2 at place 5 steps left to give 1 1 1 2 3 2 2, then the 1 at place 3
    // jumps it to give 1 1 3 2 1 2 2. A tap with no such move changes nothing.
    const Case cases[] = {
        {{}, {1, 1, 1, 3, 2, 2, 2}},
        {{1, 7}, {1, 1, 1, 3, 2, 2, 2}}, // blocked both ways
        {{3}, {1, 1, 3, 1, 2, 2, 2}},
        {{3, 4}, {1, 1, 3, 1, 2, 2, 2}}, // the first colour never steps back left
        {{3, 2}, {1, 3, 1, 1, 2, 2, 2}},
        {{2}, {1, 3, 1, 1, 2, 2, 2}}, // a jump over its own colour
        {{5}, {1, 1, 1, 2, 3, 2, 2}},
        {{5, 4}, {1, 1, 1, 2, 3, 2, 2}},       // nor the second right
        {{5, 3}, {1, 1, 3, 2, 1, 2, 2}},       // a jump over the other colour
        {{5, 3, 4}, {1, 1, 2, 3, 1, 2, 2}},    // and back into the gap it left
        {{3, 5, 6, 4}, {1, 1, 2, 3, 2, 1, 2}}, // a jump over its own colour
    };
    for (auto& c : cases) {
        // Resetting first makes the rows independent although they share one room. The empty row
        // checks the reset position itself.
        l.tapIn(3, "resetBtn");
        l.pegs(c.taps);
        EXPECT_EQ(l.tv().pegs(), c.pegs) << c.taps.size() << " taps";
    }
    // None of the rows solves the puzzle, so the step is still open before the real solution is
    // played.
    EXPECT_EQ(l.step(8), 0);
    // Halfway through the solution, reset starts it over; the whole of it solves.
    l.pegs({3, 5, 6, 4, 2, 1, 3});
    l.tapIn(3, "resetBtn");
    EXPECT_EQ(l.tv().pegs(), (V{1, 1, 1, 3, 2, 2, 2}));
    l.pegs(kPegSolution);
    EXPECT_EQ(l.tv().pegs(), (V{2, 2, 2, 3, 1, 1, 1}));
    EXPECT_EQ(l.step(8), -1);
    EXPECT_EQ(l.plays("SFXRoom19TV"), 1);
    EXPECT_TRUE(l.in(3, "tvOn").visible);
    EXPECT_TRUE(l.obj("tvOn").visible);
    // Solved, the pegs and reset stay as they are.
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(l.in(3, "b" + std::to_string(n)).mouseEnabled) << n;
    EXPECT_FALSE(l.in(3, "resetBtn").mouseEnabled);
    // A second cable does nothing to the lit set.
    l.give({"ItemCable"});
    l.hold("ItemCable");
    l.tapIn(3, "tvBtn");
    EXPECT_TRUE(l.has("ItemCable"));
}

TEST(Room19, TheFilmShowsLitWhenTheScreenIsLitWhicheverCameFirst) {
    for (bool filmFirst : {true, false}) {
        SCOPED_TRACE(filmFirst ? "film before the pegs" : "film after the pegs");
        Level19 l;
        l.plugIn();
        // The film goes in through the same hotspot that took the cable, so the set must be
        // plugged in first. The item is used up and the room's own picture of the film appears
        // whether or not the screen is lit.
        auto putFilm = [&] {
            l.give({"ItemFilm"});
            l.hold("ItemFilm");
            l.tapIn(3, "tvBtn");
            EXPECT_FALSE(l.has("ItemFilm"));
            EXPECT_TRUE(l.obj("film").visible);
        };
        if (filmFirst) {
            putFilm();
            EXPECT_TRUE(l.in(3, "fNormal").visible);
            EXPECT_FALSE(l.in(3, "fLit").visible);
        }
        // With the film already in, solving the pegs has to swap fNormal for fLit. With the film
        // added later, fLit has to be chosen straight away.
        l.pegs(kPegSolution);
        if (!filmFirst) putFilm();
        EXPECT_FALSE(l.in(3, "fNormal").visible);
        EXPECT_TRUE(l.in(3, "fLit").visible);
        // The lit screen lets the set take the film: it never covers the hotspot.
        EXPECT_EQ(l.hitAtMiddleOf(l.in(3, "tvOn")), "tvBtn");
    }
}

TEST(Room19, TheRegisterReadsTheDigitsAndTheirColours) {
    using S = std::vector<std::string>;
    struct Case {
        S keys;
        std::string entry;
        bool solves;
    };
    // A wrong six-digit entry is not cleared by typing; the next digit replaces it. With w1 in
    // front, the first six keys read 1 3 8 2 5 2 and b7 is left alone as "7". Six nines in front
    // fill exactly one entry, so the real code starts cleanly after them.
    const Case cases[] = {
        {kCode, "3 8 2 5 2 7", true},
        {{"b3", "w8", "b2", "w5", "b2", "w7"}, "3 8 2 5 2 7", false},
        {{"w3", "w8", "w2", "w5", "w2", "w7"}, "3 8 2 5 2 7", false},
        // A seventh digit starts a new entry on its own.
        {{"w3", "b8", "w2", "b5", "w2", "b7", "w4"}, "4", false},
        {{"w1", "w3", "b8", "w2", "b5", "w2", "b7"}, "7", false},
        {{"w9", "w9", "w9", "w9", "w9", "w9", "w3", "b8", "w2", "b5", "w2", "b7"},
         "3 8 2 5 2 7",
         true},
        // Delete takes one digit and its blank, and the colour with it.
        {{"w3", "b8", "w2", "b5", "w2", "w7", "del", "b7"}, "3 8 2 5 2 7", true},
        {{"w3", "b8", "del", "del", "del", "w3", "b8", "w2", "b5", "w2", "b7"},
         "3 8 2 5 2 7",
         true},
        {{"w3", "b8", "w2", "reset", "w3", "b8", "w2", "b5", "w2", "b7"}, "3 8 2 5 2 7", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.keys.size());
        // A new room per row, because a solved register keeps its handle down and stops taking
        // keys.
        Level19 l;
        l.fitHandle();
        l.type(c.keys);
        EXPECT_EQ(l.entry(), c.entry);
        // The colours stay in step with the digits.
        EXPECT_EQ(l.till().colors.size(), (c.entry.size() + 1) / 2);
        // The code is judged when the handle is pulled. A wrong one leaves handle_up in place and
        // both steps open.
        l.tapIn(6, "handle_up");
        EXPECT_EQ(l.in(6, "symbols").visible, c.solves);
        EXPECT_EQ(l.obj("symbols").visible, c.solves);
        EXPECT_EQ(l.in(6, "handle_down").visible, c.solves);
        EXPECT_EQ(l.in(6, "handle_up").visible, !c.solves);
        EXPECT_EQ(l.step(10), c.solves ? -1 : 0);
        EXPECT_EQ(l.step(11), c.solves ? -1 : 0);
        if (!c.solves) continue;
        EXPECT_EQ(l.plays("SFXRoom19CashLever"), 2);
        // Pulled, the keys type no more.
        l.pressMiddleOf(l.in(6, "w1"));
        EXPECT_EQ(l.entry(), "3 8 2 5 2 7");
    }
}

TEST(Room19, DeleteOnABlankEntryOnlySoundsAndAfterOneOrSixDigitsTakesTheLast) {
    Level19 l;
    // The handle is deliberately not fitted yet: the keys and delete work without it.
    l.tapRoom("closeup_btn_6");
    // A reference, so the later checks see the register's current colours and not a copy from the
    // start.
    auto& colors = l.till().colors;
    // Blank: nothing to take, however often.
    for (int i = 0; i < 20; ++i)
        l.tapIn(6, "del");
    EXPECT_EQ(l.entry(), kBlank);
    EXPECT_TRUE(colors.empty());
    EXPECT_EQ(l.plays("SFXRoom19CashButton"), 20);
    // The next digit stands alone, not after blanks left by the deletes.
    l.type({"b4"});
    EXPECT_EQ(l.entry(), "4");
    EXPECT_EQ(colors, (std::vector<std::string>{"b"}));
    // One digit deleted leaves the blank entry.
    l.type({"del"});
    EXPECT_EQ(l.entry(), kBlank);
    EXPECT_TRUE(colors.empty());
    // Six digits: the last one goes with its blank and its colour.
    l.type(kCode);
    l.type({"del"});
    EXPECT_EQ(l.entry(), "3 8 2 5 2");
    EXPECT_EQ(colors, (std::vector<std::string>{"w", "b", "w", "b", "w"}));
    // Down to nothing and the code typed afresh opens the register.
    for (int i = 0; i < 5; ++i)
        l.type({"del"});
    EXPECT_EQ(l.entry(), kBlank);
    // fitHandle opens the close-up from the room, so this one has to be closed first.
    l.tapBack();
    l.fitHandle();
    EXPECT_EQ(l.step(9), -1);
    l.type(kCode);
    l.tapIn(6, "handle_up");
    EXPECT_TRUE(l.in(6, "symbols").visible);
}

TEST(Room19, TheRegistersHandleGoesInOnlyAsItself) {
    Level19 l;
    l.give({"ItemVent"});
    l.tapRoom("closeup_btn_6");
    EXPECT_FALSE(l.tappable(l.in(6, "handle_up")));
    // Tried with nothing held and then with the wrong item; neither may fit the handle or mark its
    // step.
    l.tapIn(6, "handleBtn");
    l.hold("ItemVent");
    l.tapIn(6, "handleBtn");
    EXPECT_FALSE(l.in(6, "handle_up").visible);
    EXPECT_EQ(l.step(9), 0);
}

TEST(Room19, TheTilesTakeTheSymbolsOrderAndTileTwoStartsItAfresh) {
    using V = std::vector<int>;
    struct Case {
        V taps;
        bool opens;
    };
    // The order needed is 2, 9, 1, 10, 6. A stray 3 before the 6 spoils the run, and the 6 after
    // it does not rescue it, but a new 2 starts over. Tiles tapped before the first 2 do no harm,
    // while a run without any 2 never opens.
    const Case cases[] = {
        {{2, 9, 1, 10, 6}, true},        {{2, 9, 2, 9, 1, 10, 6}, true},
        {{5, 11, 2, 9, 1, 10, 6}, true}, {{9, 1, 10, 6}, false},
        {{2, 9, 1, 10, 3, 6}, false},    {{2, 9, 1, 10, 3, 2, 9, 1, 10, 6}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.taps.size());
        Level19 l;
        l.tapRoom("closeup_btn_7");
        // Far enough apart that no tile still glows when tapped again.
        for (int n : c.taps) {
            l.tapIn(7, "s" + std::to_string(n));
            l.h.advance(400);
        }
        // Longer than the two-second wait between the last tile and the brick opening, so a closed
        // brick here means a wrong order and not a late one.
        l.h.advance(2100);
        EXPECT_EQ(l.in(7, "key").visible, c.opens);
        EXPECT_EQ(l.in(7, "brick_open").visible, c.opens);
        EXPECT_EQ(l.plays("SFXRoom16Statue"), c.opens ? 1 : 0);
    }
}

TEST(Room19, AGlowingTileIgnoresTapsAndTheBrickOpensTwoSecondsLater) {
    for (bool waited : {false, true}) {
        SCOPED_TRACE(waited ? "9 again after its glow" : "9 again while it glows");
        Level19 l;
        l.tapRoom("closeup_btn_7");
        l.tiles({2, 9});
        // After 1200 tile 9 is still lit; after 1600 it is dark again. The pair brackets the end
        // of the glow without fixing its exact length.
        l.h.advance(waited ? 1600 : 1200);
        const auto& glow = l.in(7, "s9");
        EXPECT_EQ(glow.alpha == 0, waited);
        l.tiles({9});
        // An ignored tap makes no sound either: 2 and 9 give two sounds, and a third comes only
        // when the second 9 counts.
        EXPECT_EQ(l.plays("SFXRoom10Runes"), waited ? 3 : 2);
        // If the extra 9 counted, the run is 2, 9, 9, 1, 10, 6 and fails. If it was ignored, the
        // run is the right one.
        l.tiles({1, 10, 6});
        // 1900 is just short of the two-second delay and the further 200 passes it, so both an
        // early and a missing opening are caught.
        l.h.advance(1900);
        EXPECT_FALSE(l.in(7, "key").visible);
        l.h.advance(200);
        // The tap on the glowing tile did not count; the one after its glow did.
        EXPECT_EQ(l.in(7, "key").visible, !waited);
        if (waited) continue;
        // Solved, the tiles stop and the key can be taken.
        l.h.advance(1600);
        for (int n = 1; n <= CloseupRoom19_7::kTiles; ++n)
            EXPECT_FALSE(l.in(7, "s" + std::to_string(n)).mouseEnabled) << n;
        l.tapIn(7, "key");
        EXPECT_EQ(l.step(12), -1);
        l.h.advance(700);
        EXPECT_TRUE(l.item("ItemKeyRoom19"));
    }
}

TEST(Room19, LeavingTheLevelWhileTheBrickWaitsFiresNothingIntoTheGoneRoom) {
    Level19 l;
    l.tapRoom("closeup_btn_7");
    l.tiles({2, 9, 1, 10, 6});
    // The room is left one second into the two-second delay, and the next 1500 run past the moment
    // the brick would have opened. A callback that outlived the room would then act on a destroyed
    // object.
    l.h.advance(1000);
    l.h.main->game->gotoRoom(3);
    l.h.advance(1500);
    // The room is gone, so the fixture's shortcuts into it must not be used from here; the sound
    // count does not go through them.
    EXPECT_EQ(Room19::_instance, nullptr);
    EXPECT_EQ(l.plays("SFXRoom16Statue"), 0);
}

TEST(Room19, TheDrawerTheSpeakersAndTheHandleBehindThem) {
    for (bool secondFirst : {false, true}) {
        SCOPED_TRACE(secondFirst ? "second speaker first" : "first speaker first");
        Level19 l;
        l.tapRoom("closeup_btn_2");
        l.tapIn(2, "drawerBtn");
        EXPECT_TRUE(l.obj("drawer").visible);
        EXPECT_FALSE(l.in(2, "drawerBtn").visible);
        l.tapIn(2, "cable");
        EXPECT_EQ(l.step(1), -1);
        // Without the blade the covers hold.
        l.tapIn(2, "t1");
        EXPECT_EQ(l.in(2, "t1").alpha, 0);
        l.give({"ItemVent"});
        l.hold("ItemVent");
        l.tapIn(2, secondFirst ? "t2" : "t1");
        EXPECT_TRUE(l.has("ItemVent")); // kept for the other speaker
        // The handle shows as soon as t2 is torn, and tearing t1 alone does not reveal it.
        EXPECT_EQ(l.in(2, "handle").visible, secondFirst);
        l.hold("ItemVent");
        l.tapIn(2, secondFirst ? "t1" : "t2");
        // The second tear uses the blade up, whichever speaker comes second.
        EXPECT_FALSE(l.has("ItemVent"));
        EXPECT_EQ(l.plays("SFXRoom19RadioTear"), 2);
        for (const char* t : {"t1", "t2"})
            EXPECT_EQ(l.in(2, t).alpha, 1) << t;
        l.tapIn(2, "handle");
        EXPECT_EQ(l.step(3), -1);
        l.h.advance(700);
        EXPECT_TRUE(l.item("ItemCashierHandle"));
    }
}

TEST(Room19, BelowTheWindowBothFindsMarkTheStepAndBackLeavesTheVaseFirst) {
    for (bool vaseFirst : {false, true}) {
        SCOPED_TRACE(vaseFirst ? "screwdriver first" : "handle first");
        Level19 l;
        l.tapRoom("closeup_btn_4");
        // The vase opens as a view inside close-up 4. One Back closes that view and keeps the
        // close-up, so the other find can still be tapped afterwards.
        auto vase = [&] {
            l.tapIn(4, "vaseBtn");
            EXPECT_TRUE(l.in(4, "vase").visible);
            l.tapIn(4, "screwdriver");
            l.tapBack();
            EXPECT_FALSE(l.in(4, "vase").visible);
            EXPECT_TRUE(l.room().closeup(4).shown());
        };
        if (vaseFirst)
            vase();
        else
            l.tapIn(4, "handleBtn");
        // One find alone must not mark the step, whichever it is.
        EXPECT_EQ(l.step(3), 0);
        if (vaseFirst)
            l.tapIn(4, "handleBtn");
        else
            vase();
        EXPECT_EQ(l.step(3), -1);
        EXPECT_FALSE(l.in(4, "handle").visible);
        EXPECT_FALSE(l.obj("shelfHandle").visible); // the room's copy goes with it
        l.tapBack();
        EXPECT_FALSE(l.room().closeup(4).shown());
        l.h.advance(700);
        EXPECT_TRUE(l.item("ItemHandleRoom19"));
        EXPECT_TRUE(l.item("ItemScrewdriverRoom19"));
    }
}

TEST(Room19, TheFanOpensWithTheScrewdriverAndGivesItsBladeOnce) {
    Level19 l;
    l.tapRoom("ventBtn");
    // Pressed with nothing held, the fan stays shut.
    EXPECT_FALSE(l.obj("v1").visible);
    l.give({"ItemScrewdriverRoom19"});
    l.hold("ItemScrewdriverRoom19");
    l.tapRoom("ventBtn");
    EXPECT_TRUE(l.obj("v1").visible);
    EXPECT_FALSE(l.has("ItemScrewdriverRoom19"));
    EXPECT_EQ(l.plays("SFXRoom19ScrewFan"), 1);
    // The screwdriver is already used up, so this press needs no tool: it takes the blade and
    // marks the step.
    l.tapRoom("ventBtn");
    EXPECT_TRUE(l.obj("v2").visible);
    EXPECT_EQ(l.step(6), -1);
    // A third press on the emptied fan, which must not hand out another blade.
    l.tapRoom("ventBtn");
    l.h.advance(700);
    int blades = 0;
    // Slots can be null, hence the test before the type is read. Counting the slots catches a
    // duplicate, which has() could not tell from a single blade.
    for (auto* i : Inventory::slots)
        blades += i && i->type == "ItemVent";
    EXPECT_EQ(blades, 1);
}

TEST(Room19, TheWindowOpensWithTheKeyOnlyFromTheMendedStool) {
    Level19 l;
    l.tapRoom("stool");
    EXPECT_EQ(l.obj("stool").alpha, 1);
    EXPECT_FALSE(l.obj("stool").mouseEnabled);
    EXPECT_EQ(l.step(0), -1);
    // Added after the broken stool has been picked up, which leaves the chair leg second in the
    // bar and the key third.
    l.give({"ItemChairLeg", "ItemKeyRoom19"});
    // The broken stool does not stand under the window.
    l.hold("ItemStoolBroken");
    l.tapRoom("stool_placed");
    EXPECT_EQ(l.obj("stool_placed").alpha, 0);
    // Nor does the key reach the lock without it.
    l.hold("ItemKeyRoom19");
    l.tapRoom("door_btn");
    EXPECT_FALSE(l.room().over());
    l.hold("ItemStoolBroken");
    // Slots count from 0, so 1 is the chair leg. It is tapped while the broken stool is selected,
    // and that combines the two into ItemStool. Changing the pick-up order above would hit another
    // item.
    l.tapSlot(1); // the chair leg mends it
    l.h.advance(700);
    // An ASSERT, since nothing below can work without the mended stool.
    ASSERT_TRUE(l.item("ItemStool"));
    l.hold("ItemStool");
    l.tapRoom("stool_placed");
    EXPECT_EQ(l.obj("stool_placed").alpha, 1);
    EXPECT_FALSE(l.has("ItemStool"));
    EXPECT_EQ(l.plays("SFXRoom8Chair"), 1);
    // With the stool there, only the key opens it.
    l.tapRoom("door_btn");
    EXPECT_FALSE(l.room().over());
    l.hold("ItemKeyRoom19");
    l.tapRoom("door_btn");
    EXPECT_TRUE(l.room().over());
    EXPECT_EQ(l.step(13), -1);
}

TEST(Room19, NothingToTapLiesUnderTheBarsButtons) {
    Level19 l;
    // Measured shown, as they will be when they count.
    auto clear = [](DisplayObject& o) {
        // Hidden objects are shown just long enough to be measured, and their visibility is then
        // put back so the room is unchanged for the next check.
        const bool was = o.visible;
        o.visible = true;
        const auto b = o.bounds();
        o.visible = was;
        // A zero width would let an unmeasured object pass the position test below without proving
        // anything.
        EXPECT_GT(b.w, 0) << o.name;
        // The bar's buttons take the corner right of x 796 and above y 272. An object passes by
        // ending left of it or starting below it: one reaching x 820 fails at y 100 and passes at
        // y 300.
        return b.x + b.w <= 796 || b.y >= 272;
    };
    for (auto* o : l.room().clickables)
        EXPECT_TRUE(clear(*o)) << o->name;
    using S = std::vector<std::string>;
    // Row order is the close-up number less one, so the first row belongs to close-up 1. A row
    // inserted in the middle would look for the names after it in the wrong close-up.
    const std::vector<S> hotspots = {
        {"filmBtnL", "filmBtnR", "filmBtn"},
        {"drawerBtn", "cable", "t1", "t2", "handle"},
        {"tvBtn", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "resetBtn"},
        {"handleBtn", "vaseBtn", "screwdriver"},
        {"b1", "b2", "b3", "b4", "b5", "chairLeg"},
        {"w1", "w9", "b1", "b9", "del", "reset", "handleBtn", "handle_up"},
        {"s1", "s4", "s5", "s7", "s8", "s11", "key"},
    };
    for (std::size_t k = 0; k < hotspots.size(); ++k)
        for (auto& name : hotspots[k])
            EXPECT_TRUE(clear(l.in(static_cast<int>(k) + 1, name))) << k + 1 << " " << name;
}
