/*
 * Plays a whole escape-room level by simulated presses and checks what is visible, what can be
 * pressed, which items lie in the bar, which sounds have played and which steps are marked. The
 * fixture's helpers build on each other: small ones open a close-up or take an item, and larger
 * ones chain them up to a keypad ready for typing. A new fixture is made for each test, and often
 * for each table row, because solving a puzzle uses up items and cannot be repeated. A step reads
 * 0 while open and -1 once done.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room9.h"

#include <functional>

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room9;

namespace {

// Level 9 entered from the level select, played through real hit testing on the real art.
struct Level9 : testing_support::RoomFixture<Room9> {
    Level9() : RoomFixture(9) {}

    // Works from the room view only, because an open close-up covers the hotspots. Close one with
    // tapBack before opening the next.
    void open(int k) { tapRoom("closeup_btn_" + std::to_string(k)); }
    // Takes what close-up k holds and goes back to the room.
    void take(int k, const char* name) {
        open(k);
        tapIn(k, name);
        tapBack();
    }
    // Takes the crowbar and lets it land in the bar.
    void takeCrowbar() {
        // The crowbar lies in the room itself, so no close-up may be open here.
        tapRoom("prybar");
        h.advance(700);
    }
    // Fetches the crowbar itself, so it can run only once per level, from the room view. It leaves
    // close-up 4 open, which lets putFuse and putTape follow directly.
    void pryBox() {
        takeCrowbar();
        open(4);
        select("ItemPrybar");
        tapIn(4, "closed_box");
    }
    // In the open fuse box: the fuse and the tape each put in with their item.
    void putFuse() {
        select("ItemFuse");
        tapIn(4, "fuse");
    }
    // The tape goes on the spot named "wires". As with the fuse, the lid must be off and the item
    // in the bar.
    void putTape() {
        select("ItemDucktape");
        tapIn(4, "wires");
    }
    // Starts and ends in the room view. Both items are fetched before the lid is pried, since
    // pryBox stays in the close-up where they are then used.
    void givePower() {
        take(1, "fuse");
        take(2, "ducktape");
        pryBox();
        putFuse();
        putTape();
        tapBack();
    }
    // The painting has to be tapped first: until it tilts, the card is hidden and cannot be
    // pressed.
    void takeCard() {
        open(3);
        tapIn(3, "open_painting");
        tapIn(3, "card");
        tapBack();
    }
    // Expects close-up 5 open and the card in the bar. The press goes to "card_btn", because
    // "card" is the picture that appears only once the card is in.
    void insertCard() {
        select("ItemCardRoom9");
        tapIn(5, "card_btn");
    }
    // The keypad ready to type: power on and the card in, its close-up open.
    void readyKeypad() {
        givePower();
        takeCard();
        open(5);
        insertCard();
    }
    // Keys as typed on the keypad: digits, and 'd' for delete.
    void type(const std::string& keys) {
        // The zero key is named "b10", and every other digit is "b" plus itself. So "70d" taps b7,
        // b10 and del.
        for (char c : keys)
            tapIn(5, c == 'd' ? "del" : c == '0' ? "b10" : std::string("b") + c);
    }
    // Presses at the middle of `o` and says what took the press.
    std::string pressMiddleOf(const DisplayObject& o) {
        auto b = o.bounds();
        return pressAt({b.x + b.w / 2, b.y + b.h / 2});
    }
};

} // namespace

TEST(Room9, StartsWithEveryObjectInPlace) {
    Level9 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 9);
    EXPECT_EQ(room.numCloseups, 5);
    std::vector<std::string> names;
    for (auto* c : room.clickables)
        names.push_back(c->name);
    // The order counts in this comparison. "bars" is not in the list although it is visible, and
    // both door objects are in it although only one shows at a time.
    EXPECT_EQ(names, (std::vector<std::string>{"closeup_btn_1", "closeup_btn_2", "closeup_btn_3",
                                               "closeup_btn_4", "closeup_btn_5", "prybar",
                                               "door_open", "doorOpen"}));
    // One entry for each of the steps 0 to 7 that the tests below read.
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 8u);
    for (const char* n : {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4",
                          "closeup_btn_5", "prybar", "bars", "door_open"})
        EXPECT_TRUE(l.obj(n).visible) << n;
    for (const char* n : {"doorOpen", "painting", "power_led", "box_fuse", "box_tape"})
        EXPECT_FALSE(l.obj(n).visible) << n;
    // Visibility and alpha are separate: hotspot 4 is visible with alpha 0, so it draws nothing
    // yet still takes presses.
    EXPECT_EQ(l.obj("closeup_btn_1").alpha, 1);
    EXPECT_EQ(l.obj("closeup_btn_4").alpha, 0);
    EXPECT_EQ(l.obj("painting").alpha, 0);
    EXPECT_FALSE(room.fusePlaced);
    EXPECT_FALSE(room.wiresPlaced);

    EXPECT_TRUE(l.in(3, "open_painting").visible);
    EXPECT_FALSE(l.in(3, "tilted").visible);
    EXPECT_FALSE(l.in(3, "card").visible);
    EXPECT_TRUE(l.in(4, "closed_box").visible);
    for (const char* n : {"fuse", "wires"}) {
        EXPECT_TRUE(l.in(4, n).visible) << n;
        // Both spots start partly transparent. Full alpha later means that the item has been put
        // in.
        EXPECT_LT(l.in(4, n).alpha, 1) << n;
    }
    EXPECT_FALSE(l.in(5, "card").visible);
    EXPECT_TRUE(l.text(5, "codeText").visible);
    EXPECT_EQ(l.text(5, "codeText").text, "");
    EXPECT_FALSE(l.text(5, "codeText3").visible);
}

TEST(Room9, TheInvisibleFuseBoxOpensItsCloseup) {
    Level9 l;
    ASSERT_EQ(l.obj("closeup_btn_4").alpha, 0);
    EXPECT_EQ(l.hitAtMiddleOf(l.obj("closeup_btn_4")), "closeup_btn_4");
    l.open(4);
    EXPECT_TRUE(l.room().closeup(4).shown());
}

TEST(Room9, EachPickupGivesItsItemOnceFromWhereItLay) {
    struct Case {
        int closeup; // 0: the room itself
        const char* at;
        const char* item;
        // Index of the one step that must be marked after the pickup, with no other.
        std::size_t step;
    };
    const Case cases[] = {{0, "prybar", "ItemPrybar", 0},
                          {1, "fuse", "ItemFuse", 1},
                          {2, "ducktape", "ItemDucktape", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Level9 l;
        if (c.closeup) l.open(c.closeup);
        auto& o = c.closeup ? l.in(c.closeup, c.at) : l.obj(c.at);
        // Copied before the tap, so the item is compared with the place where the object lay at
        // first.
        const double x = o.x, y = o.y;
        c.closeup ? l.tapIn(c.closeup, c.at) : l.tapRoom(c.at);
        auto* got = l.item(c.item);
        ASSERT_NE(got, nullptr);
        // An item's x counts from the bar's own origin, hence the subtraction, while y carries
        // over unchanged. This is read before the clock is advanced, while the item is still at
        // its starting point.
        EXPECT_DOUBLE_EQ(got->x, x - Inventory::kBarX);
        EXPECT_DOUBLE_EQ(got->y, y);
        EXPECT_FALSE(o.visible);
        EXPECT_EQ(l.doneSteps(), std::vector<int>{static_cast<int>(c.step)});
        l.h.advance(700);
        EXPECT_FALSE(l.tappable(o));
        int items = 0;
        for (auto* i : Inventory::slots)
            items += i != nullptr;
        // Exactly one filled slot rules out a double pickup, and also shows that the bar was empty
        // when this level began.
        EXPECT_EQ(items, 1);
    }
}

TEST(Room9, TakingTheFuseFadesItInTheRoomWhoseHotspotStillOpensTheView) {
    Level9 l;
    l.take(1, "fuse");
    auto& btn = l.obj("closeup_btn_1");
    // The hotspot is faded by alpha and not hidden, because hiding it would also stop it from
    // taking presses.
    EXPECT_EQ(btn.alpha, 0);
    EXPECT_TRUE(btn.visible);
    EXPECT_TRUE(l.tappable(btn));
    l.open(1);
    EXPECT_TRUE(l.room().closeup(1).shown());
}

TEST(Room9, OnlyTheCrowbarPriesTheLidThatCoversFuseAndWires) {
    struct Case {
        const char* what;
        const char* held; // in the bar and selected; "" for nothing
    };
    const Case cases[] = {{"nothing selected", ""},
                          {"the fuse", "ItemFuse"},
                          {"the tape", "ItemDucktape"},
                          {"the keycard", "ItemCardRoom9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level9 l;
        // The crowbar is in the bar in every row but never selected, so the rows also prove that
        // merely owning it does not open the lid.
        l.takeCrowbar();
        if (*c.held) {
            // Put straight into the bar, without playing the pickups, so that even the keycard can
            // be tried here.
            Inventory::addItem(c.held);
            l.select(c.held);
        }
        l.open(4);
        // The lid lies over both spots: a press there lands on the lid.
        for (const char* spot : {"fuse", "wires"}) {
            EXPECT_FALSE(l.tappable(l.in(4, spot))) << spot;
            EXPECT_EQ(l.pressMiddleOf(l.in(4, spot)), "closed_box") << spot;
        }
        l.tapIn(4, "closed_box");
        EXPECT_TRUE(l.in(4, "closed_box").visible);
        EXPECT_EQ(l.obj("closeup_btn_4").alpha, 0);
        EXPECT_NE(l.item("ItemPrybar"), nullptr);
        EXPECT_EQ(l.plays("SFXRoom9FuseBox"), 0);
        EXPECT_FALSE(l.room().fusePlaced || l.room().wiresPlaced);
    }
    // The one case that succeeds: the crowbar selected. It is used up by the lid and the hotspot
    // in the room goes from alpha 0 to 1.
    Level9 l;
    l.pryBox();
    EXPECT_FALSE(l.in(4, "closed_box").visible);
    EXPECT_EQ(l.item("ItemPrybar"), nullptr);
    EXPECT_EQ(l.obj("closeup_btn_4").alpha, 1);
    EXPECT_EQ(l.plays("SFXRoom9FuseBox"), 1);
    EXPECT_EQ(l.step(3), -1);
    EXPECT_TRUE(l.tappable(l.in(4, "fuse")));
    EXPECT_TRUE(l.tappable(l.in(4, "wires")));
}

TEST(Room9, FuseAndTapeGoInEitherOrderAndTheSecondGivesPower) {
    for (bool fuseFirst : {true, false}) {
        SCOPED_TRACE(fuseFirst ? "fuse first" : "tape first");
        Level9 l;
        l.take(1, "fuse");
        l.take(2, "ducktape");
        l.pryBox();
        auto& room = l.room();
        auto& fuse = l.in(4, "fuse");
        auto& wires = l.in(4, "wires");
        // Each spot takes only its own item.
        l.select(fuseFirst ? "ItemDucktape" : "ItemFuse");
        // With the fuse first, this taps the fuse spot while the tape is selected. The refusal
        // must leave the tape in the bar, since putTape needs it further down.
        l.tapIn(4, fuseFirst ? "fuse" : "wires");
        EXPECT_LT(fuse.alpha, 1);
        EXPECT_LT(wires.alpha, 1);
        EXPECT_FALSE(room.fusePlaced || room.wiresPlaced);

        fuseFirst ? l.putFuse() : l.putTape();
        EXPECT_EQ(room.fusePlaced, fuseFirst);
        EXPECT_EQ(room.wiresPlaced, !fuseFirst);
        EXPECT_EQ((fuseFirst ? fuse : wires).alpha, 1);
        EXPECT_LT((fuseFirst ? wires : fuse).alpha, 1);
        EXPECT_EQ(l.item(fuseFirst ? "ItemFuse" : "ItemDucktape"), nullptr);
        EXPECT_EQ(l.plays(fuseFirst ? "SFXRoom9Fuse" : "SFXRoom9Wires"), 1);
        // One of the two is not enough: step 4 stays open and both lamps stay dark until the
        // second item is in.
        EXPECT_EQ(l.step(4), 0);
        EXPECT_EQ(l.obj("box_fuse").visible, fuseFirst); // the room's open box shows it too
        EXPECT_EQ(l.obj("box_tape").visible, !fuseFirst);
        EXPECT_FALSE(l.obj("power_led").visible);
        EXPECT_FALSE(l.in(4, "lamp").visible);

        fuseFirst ? l.putTape() : l.putFuse();
        EXPECT_TRUE(room.fusePlaced && room.wiresPlaced);
        EXPECT_EQ(fuse.alpha, 1);
        EXPECT_EQ(wires.alpha, 1);
        EXPECT_FALSE(l.tappable(fuse));
        EXPECT_FALSE(l.tappable(wires));
        EXPECT_EQ(l.plays("SFXRoom9Fuse"), 1);
        EXPECT_EQ(l.plays("SFXRoom9Wires"), 1);
        EXPECT_EQ(l.step(4), -1);
        EXPECT_TRUE(l.obj("power_led").visible);
        EXPECT_TRUE(l.in(4, "lamp").visible);
        EXPECT_TRUE(l.in(5, "power_on").visible);
        // Crowbar, fuse and tape have each been used up, so no slot may still hold anything.
        for (auto* i : Inventory::slots)
            EXPECT_EQ(i, nullptr);
    }
}

TEST(Room9, ThePaintingTiltsOnceOnTheNicheWithTheCodeAndTheCard) {
    Level9 l;
    l.open(3);
    EXPECT_FALSE(l.tappable(l.in(3, "card")));
    l.tapIn(3, "open_painting");
    EXPECT_FALSE(l.in(3, "open_painting").visible);
    EXPECT_TRUE(l.in(3, "tilted").visible);
    EXPECT_TRUE(l.in(3, "card").visible);
    EXPECT_EQ(l.plays("SFXRoom9Painting"), 1);
    // The room's painting hangs crooked too, and lets presses through to its hotspot.
    EXPECT_TRUE(l.obj("painting").visible);
    EXPECT_EQ(l.obj("painting").alpha, 1);
    // Tilting the painting marks nothing by itself; step 5 is marked when the card is taken.
    EXPECT_EQ(l.doneSteps(), std::vector<int>{});

    auto& card = l.in(3, "card");
    const double x = card.x, y = card.y;
    l.tapIn(3, "card");
    auto* got = l.item("ItemCardRoom9");
    ASSERT_NE(got, nullptr);
    EXPECT_DOUBLE_EQ(got->x, x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(got->y, y);
    EXPECT_FALSE(card.visible);
    EXPECT_EQ(l.step(5), -1);
    l.tapBack();
    EXPECT_TRUE(l.tappable(l.obj("closeup_btn_3")));
    l.open(3);
    EXPECT_TRUE(l.in(3, "tilted").visible);
    // Still one play after closing and reopening: the tilt is kept and not played again.
    EXPECT_EQ(l.plays("SFXRoom9Painting"), 1);
}

TEST(Room9, TheReaderTakesOnlyTheKeycardAndKeepsIt) {
    Level9 l;
    l.takeCard();
    l.take(1, "fuse");
    l.open(5);
    l.select("ItemFuse");
    l.tapIn(5, "card_btn");
    EXPECT_FALSE(l.in(5, "card").visible);
    // A refused item stays in the bar, while the keycard is gone from it once the reader has taken
    // it.
    EXPECT_NE(l.item("ItemFuse"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom3Button"), 0);
    l.insertCard();
    EXPECT_TRUE(l.in(5, "card").visible);
    EXPECT_EQ(l.item("ItemCardRoom9"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom3Button"), 1);
    EXPECT_FALSE(l.tappable(l.in(5, "card_btn")));
}

// Without the card in the reader or without both of fuse and tape, the digits do nothing at
// all; delete still answers.
TEST(Room9, TheKeypadTypesOnlyWithTheCardInAndPower) {
    struct Case {
        const char* what;
        // What gets put in place before typing; the fuse and tape rows leave the power half
        // repaired.
        bool card, fuse, tape;
    };
    const Case cases[] = {{"nothing", false, false, false},
                          {"the card, no power", true, false, false},
                          {"the card and the fuse only", true, true, false},
                          {"the card and the tape only", true, false, true},
                          {"power, no card", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level9 l;
        if (c.fuse || c.tape) {
            // Both items are fetched even when only one will be used, so a row differs from full
            // power just by what is placed.
            l.take(1, "fuse");
            l.take(2, "ducktape");
            l.pryBox();
            if (c.fuse) l.putFuse();
            if (c.tape) l.putTape();
            l.tapBack();
        }
        if (c.card) {
            l.takeCard();
            l.open(5);
            l.insertCard();
        } else {
            l.open(5);
        }
        // The right code is typed on purpose: if the digits were taken, the text, the sound count,
        // the bars and step 6 would all change.
        l.type("705934");
        EXPECT_EQ(l.text(5, "codeText").text, "");
        EXPECT_EQ(l.plays("SFXRoom9Button"), 0);
        EXPECT_TRUE(l.obj("bars").visible);
        EXPECT_EQ(l.step(6), 0);
        l.type("d");
        // The count going from 0 to 1 shows that the key sound works in this state, so the silence
        // before it came from the digits being ignored.
        EXPECT_EQ(l.plays("SFXRoom9Button"), 1);
        EXPECT_EQ(l.text(5, "codeText").text, "");
    }
}

TEST(Room9, KeypadKeepsSixDigitsDeletesAndTakesTheCodeOnlyAsAFreshEntry) {
    struct Case {
        const char* keys;
        const char* shown; // codeText at the end (before it is hidden on success)
        bool solved;
    };
    // In "1705934" the first six keys fill the entry as 170593, so the 4 starts a new one. In
    // "70593d34" the delete leaves 7059, and 3 and 4 complete the code.
    const Case cases[] = {
        {"705934", "705934", true},
        {"705935", "705935", false},      // a wrong sixth digit leaves six shown
        {"7059357", "7", false},          // and the next starts a new entry with just itself
        {"1705934", "4", false},          // the seventh digit restarts: no sliding window
        {"123456705934", "705934", true}, // a new entry after six wrong digits
        {"70593d34", "705934", true},     // delete, then the code
        {"7059d", "705", false},
        {"d", "", false}, // delete on nothing
        {"12ddd", "", false},
        {"000000", "000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Level9 l;
        l.readyKeypad();
        auto& code = l.text(5, "codeText");
        std::string keys = c.keys;
        l.type(keys);
        // Holds on success too: the text object is hidden then, but it keeps its digits.
        EXPECT_EQ(code.text, c.shown);
        EXPECT_EQ(l.text(5, "codeText3").visible, c.solved);
        EXPECT_EQ(code.visible, !c.solved);
        EXPECT_EQ(l.obj("bars").visible, !c.solved);
        EXPECT_EQ(l.plays("SFXRoom9Bars"), c.solved ? 1 : 0);
        EXPECT_EQ(l.step(6), c.solved ? -1 : 0);
        // Every key that was taken plays the keypad's sound, delete included.
        EXPECT_EQ(l.plays("SFXRoom9Button"), static_cast<int>(keys.size()));
    }
}

TEST(Room9, TheSolvedKeypadShowsTheCodeAndTakesNoMoreKeys) {
    Level9 l;
    l.readyKeypad();
    l.type("705934");
    auto& done = l.text(5, "codeText3");
    EXPECT_EQ(done.text, "705934");
    EXPECT_TRUE(done.visible);
    EXPECT_FALSE(l.text(5, "codeText").visible);
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(l.tappable(l.in(5, "b" + std::to_string(k)))) << k;
    EXPECT_FALSE(l.tappable(l.in(5, "del")));
    // Pressed by position, since these keys no longer count as tappable. The sound count staying
    // at the six typed digits proves that neither press was taken.
    l.pressMiddleOf(l.in(5, "b1"));
    l.pressMiddleOf(l.in(5, "del"));
    EXPECT_EQ(l.plays("SFXRoom9Button"), 6);
    l.tapBack();
    // Lets time pass after leaving, to show that nothing delayed brings the close-up back.
    l.h.advance(3000);
    EXPECT_FALSE(l.room().closeup(5).shown());
    l.open(5);
    EXPECT_TRUE(done.visible);
}

TEST(Room9, TheBarsTakeThePressesOnTheDoorUntilTheCodeLiftsThem) {
    Level9 l;
    auto& door = l.obj("door_open");
    EXPECT_FALSE(l.tappable(door));
    // The door is visible all along; it is out of reach only because the bars lie over it. Once
    // they are gone the same object can be pressed.
    EXPECT_EQ(l.pressMiddleOf(door), "bars");
    EXPECT_TRUE(door.visible);
    EXPECT_FALSE(l.obj("doorOpen").visible);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 0);

    l.readyKeypad();
    l.type("705934");
    l.tapBack();
    EXPECT_FALSE(l.obj("bars").visible);
    EXPECT_TRUE(l.tappable(door));
}

TEST(Room9, TheFirstPressOpensTheDoorAndOnlyTheSecondCompletesTheRoom) {
    Level9 l;
    l.readyKeypad();
    l.type("705934");
    l.tapBack();
    l.tapRoom("door_open");
    // Opening swaps two objects: "door_open" disappears and "doorOpen" takes its place, ready for
    // the press that ends the level.
    EXPECT_FALSE(l.obj("door_open").visible);
    EXPECT_TRUE(l.obj("doorOpen").visible);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 1);
    EXPECT_EQ(l.room().roomState, "play");
    EXPECT_EQ(l.step(7), 0);

    l.tapRoom("doorOpen");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(7), -1);
    EXPECT_EQ(l.plays("Success"), 1);
    // An extra press after the end must not finish the room twice. It comes before the clock
    // advances, because by then the game has moved on to level 10.
    l.pressMiddleOf(l.obj("doorOpen"));
    EXPECT_EQ(l.plays("Success"), 1);
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 10);
}

TEST(Room9, WalkthroughByTapsMarksEveryStepInOrder) {
    Level9 l;
    // Each action is paired with the index of the step it finishes. They share one level and run
    // in order, each starting from the view the previous one left.
    std::vector<std::pair<std::function<void()>, std::size_t>> actions = {
        {[&] { l.takeCrowbar(); }, 0},
        {[&] { l.take(1, "fuse"); }, 1},
        {[&] { l.take(2, "ducktape"); }, 2},
        {[&] {
             // Spelled out instead of calling pryBox, which would try to take the crowbar again.
             // The close-up stays open for the next action, which closes it.
             l.open(4);
             l.select("ItemPrybar");
             l.tapIn(4, "closed_box");
         },
         3},
        {[&] {
             l.putFuse();
             l.putTape();
             l.tapBack();
         },
         4},
        {[&] { l.takeCard(); }, 5},
        {[&] {
             l.open(5);
             l.insertCard();
             l.type("705934");
             l.tapBack();
         },
         6},
        {[&] {
             l.tapRoom("door_open");
             l.tapRoom("doorOpen");
         },
         7},
    };
    for (auto& [act, marks] : actions) {
        act();
        // Checks all eight steps every time, so a step marked too early fails as well. After the
        // lid, steps 0 to 3 read -1 and steps 4 to 7 read 0.
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(l.step(i), i <= marks ? -1 : 0) << "after step " << marks << ", step " << i;
    }
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room9, OpenCloseupsCoverTheRoom) {
    Level9 l;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        l.open(k);
        ASSERT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        // Back to the room before the next round, whose hotspot would otherwise be covered.
        l.tapBack();
    }
}
