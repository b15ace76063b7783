/*
 * Plays level 3 by simulated taps and checks how its puzzles depend on one another. The box lock
 * gives the key to the cabinet with the note, while the keypad code switches off the lasers in
 * front of the screwdriver, which removes the grate over the exit. Each test builds its own
 * Level3, and the table tests build one per case, so dials and keypad start untouched. The Level3
 * helpers chain taps and may leave a close-up open, which the caller has to close with tapBack
 * before tapping the room again. Progress is read with step(i): 0 while a step is open, -1 once it
 * is done.
 */
#include "RoomFixture.h"

#include "museum/rooms/Room3.h"

using display::DisplayObject;
using display::TextField;
using engine::Inventory;
using museum::rooms::Room3;

namespace {

// Level 3 entered from the level select, played through real hit testing on the real art.
struct Level3 : testing_support::RoomFixture<Room3> {
    Level3() : RoomFixture(3) {}

    // Takes numbers of taps, not target digits: a fresh dial shows 1, so a digit d needs d - 1
    // taps. The left dial gets all its taps before the right one.
    void turnDials(int left, int right) {
        for (int i = 0; i < left; ++i)
            tapIn(1, "left");
        for (int i = 0; i < right; ++i)
            tapIn(1, "right");
    }
    // Six taps bring the left dial from 1 to 7 and three bring the right one from 1 to 4, the pair
    // that opens the box. This holds only for dials not yet turned, and it has to start in the
    // room view. Close-up 1 stays open afterwards with the key still in the box.
    void openBox() {
        tapRoom("closeup_btn_1");
        tapIn(1, "box_btn");
        turnDials(6, 3);
    }
    // Keys as typed on the keypad: digits, and 'd' for delete.
    void type(const std::string& keys) {
        // The zero key is named b10, so '0' needs its own case; the digits 1 to 9 map straight to
        // b1 to b9. Other characters have no mapping and would name a key by that character.
        for (char c : keys)
            tapIn(2, c == 'd' ? "del" : c == '0' ? "b10" : std::string("b") + c);
    }
    // Starts from the room view and leaves close-up 2 open, so callers tap Back before they touch
    // the room.
    void enterCode() {
        tapRoom("closeup_btn_2");
        type("4256");
    }
    // The code has to come first, because the lasers lie over the hotspot of close-up 3. It ends
    // in the room view with the screwdriver in the bar; callers still have to select it before
    // using it on the grate.
    void takeScrewdriver() {
        enterCode();
        tapBack();
        tapRoom("closeup_btn_3");
        tapIn(3, "screw");
        tapBack();
    }
};

} // namespace

TEST(Room3, StartsWithEveryObjectInPlace) {
    Level3 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 3);
    EXPECT_EQ(room.closeups.size(), 3u);
    EXPECT_EQ(room.clickables.size(), 6u);
    // One answer entry for each of the steps 0 to 5 that the other tests read with step().
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 6u);
    for (const char* n :
         {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "box_closed", "cabinet", "cabinet_btn",
          "noteimg", "lasers", "screw", "door", "exit_btn"})
        EXPECT_TRUE(l.obj(n).visible) << n;
    EXPECT_TRUE(l.in(1, "box_btn").visible);
    for (const char* n : {"codeMenu", "boxopen", "keyimg"})
        EXPECT_FALSE(l.in(1, n).visible) << n;
    // Both dials are read as one string, left then right, so this fails only if the box starts
    // with its lock already solved.
    EXPECT_NE(l.text(1, "left").text + l.text(1, "right").text, "74");
    EXPECT_EQ(l.text(2, "codeText").text, "");
    EXPECT_EQ(l.text(2, "codeText2").text, "");
    EXPECT_FALSE(l.text(2, "codeTextGreen").visible);
    EXPECT_TRUE(l.in(3, "screw").visible);
}

TEST(Room3, TheBoxShowsItsLockAndKeepsItBetweenVisits) {
    Level3 l;
    l.tapRoom("closeup_btn_1");
    EXPECT_FALSE(l.tappable(l.in(1, "left"))); // the lock is not shown yet
    l.tapIn(1, "box_btn");
    EXPECT_TRUE(l.in(1, "codeMenu").visible);
    EXPECT_EQ(l.item("ItemKey"), nullptr);
    // From 1, two taps give 3 on the left and one gives 2 on the right. Neither is a starting
    // value, so a lock that reset when the close-up was left would show up below.
    l.turnDials(2, 1);
    l.tapBack();
    l.tapRoom("closeup_btn_1");
    EXPECT_TRUE(l.in(1, "codeMenu").visible);
    EXPECT_EQ(l.text(1, "left").text, "3");
    EXPECT_EQ(l.text(1, "right").text, "2");
}

TEST(Room3, DialsRunOneToNineAndRoundAgain) {
    Level3 l;
    l.tapRoom("closeup_btn_1");
    l.tapIn(1, "box_btn");
    // Kept as a reference, so each read in the loop sees the dial's current text.
    auto& left = l.text(1, "left");
    ASSERT_EQ(left.text, "1");
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        l.tapIn(1, "left");
        seen += left.text;
    }
    // Ten taps are one more than a full round of nine, so the string shows both the wrap from 9 to
    // 1 and the normal step from 1 to 2 after it.
    EXPECT_EQ(seen, "2345678912"); // 9 goes to 1, never 0
    EXPECT_EQ(l.plays("SFXRoom3BoxClick"), 10);
    EXPECT_EQ(l.text(1, "right").text, "1");
}

// The marks under the dials look like buttons, and they are: a tap on one turns its dial.
TEST(Room3, TheMarkUnderADialTurnsIt) {
    Level3 l;
    l.tapRoom("closeup_btn_1");
    l.tapIn(1, "box_btn");
    // Each pair holds the x of a mark within the close-up and the dial it belongs to.
    for (auto [mark, dial] : {std::pair{375.0, "left"}, std::pair{475.0, "right"}}) {
        SCOPED_TRACE(dial);
        // The mark's position is in the close-up scene's own coordinates, while the stage's hit
        // test and pointer calls take global ones, hence the conversion.
        display::Point at = l.room().closeup(1).scene.localToGlobal({mark, 396});
        EXPECT_EQ(l.h.stage.hitTest(at.x, at.y), &l.in(1, dial));
        l.h.stage.pointerDown(at.x, at.y);
        l.h.stage.pointerUp(at.x, at.y);
        EXPECT_EQ(l.text(1, dial).text, "2");
    }
}

TEST(Room3, SevenAndFourOpenTheBoxOnTheTapThatCompletesThem) {
    struct Case {
        const char* what;
        // Runs are tapped in the order listed, so the same counts can be tried with either dial
        // finishing the code.
        std::vector<std::pair<bool, int>> taps; // (left dial?, how many)
        bool opens;
    };
    // Taps count from 1. Fifteen on the left go 1 to 9 in eight taps, to 1 on the ninth and to 7
    // on the fifteenth, so the box opens though the dial has passed 7 before. The swapped case
    // ends with 4 on the left and 7 on the right and stays shut.
    const Case cases[] = {
        {"six left, three right", {{true, 6}, {false, 3}}, true},
        {"three right, six left", {{false, 3}, {true, 6}}, true},
        {"left once round the dial too far and back", {{true, 15}, {false, 3}}, true},
        {"left one short", {{true, 5}, {false, 3}}, false},
        {"right one short", {{true, 6}, {false, 2}}, false},
        {"the digits swapped", {{true, 3}, {false, 6}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level3 l;
        l.tapRoom("closeup_btn_1");
        l.tapIn(1, "box_btn");
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            auto [isLeft, n] = c.taps[i];
            for (int t = 0; t < n; ++t) {
                // Never open before the last tap of the last run.
                EXPECT_FALSE(l.in(1, "boxopen").visible);
                l.tapIn(1, isLeft ? "left" : "right");
            }
        }
        // Opening swaps several things at once: the lock gives way to the open box and the key,
        // and the closed box disappears from the room view too. In the failing cases all of them
        // must stay as they were.
        EXPECT_EQ(l.in(1, "boxopen").visible, c.opens);
        EXPECT_EQ(l.in(1, "keyimg").visible, c.opens);
        EXPECT_EQ(l.in(1, "codeMenu").visible, !c.opens);
        EXPECT_EQ(l.obj("box_closed").visible, !c.opens);
        EXPECT_EQ(l.plays("SFXRoom4Lockpick"), c.opens ? 1 : 0);
        EXPECT_EQ(l.step(0), c.opens ? -1 : 0);
    }
}

TEST(Room3, TheOpenBoxGivesTheKeyOnce) {
    Level3 l;
    l.openBox();
    EXPECT_EQ(l.item("ItemKey"), nullptr);
    auto& key = l.in(1, "keyimg");
    EXPECT_EQ(l.clickOn(key), "box_btn"); // the key lies under the box's hotspot
    auto* got = l.item("ItemKey");
    ASSERT_NE(got, nullptr);
    // The bar was empty, so the key lands in the first slot. Item positions are relative to the
    // bar, which is why kBarX is subtracted from the key's x below.
    EXPECT_EQ(got->slot, 0);
    // It flies in from where the key lay.
    EXPECT_DOUBLE_EQ(got->x, key.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(got->y, key.y);
    EXPECT_FALSE(key.visible);
    EXPECT_FALSE(l.in(1, "box_btn").visible);
    EXPECT_EQ(l.step(1), -1);
    EXPECT_FALSE(l.tappable(l.in(1, "box_btn")));
}

TEST(Room3, KeypadKeepsFourDigitsDeletesAndAcceptsTheCode) {
    struct Case {
        const char* keys;
        const char* shown; // codeText (and its echo) at the end
        bool accepted;
    };
    // A full entry is not cleared until another digit comes, and delete still works on it:
    // "4250d6" goes 4250, 425, 4256 and is accepted. In "94256" the entry fills up as 9425, so the
    // 6 starts a new one and the run of code digits inside the input does not count.
    const Case cases[] = {
        {"4257", "4257", false},  // four wrong digits stay shown
        {"42573", "3", false},    // the next digit starts a new entry
        {"425d56", "4256", true}, // delete, then the code
        {"4256", "4256", true},
        {"94256", "6", false}, // the fifth digit starts over, even on the
                               // code's last digit
        {"d", "", false},      // delete on nothing
        {"12dd", "", false},
        {"12345", "5", false},
        {"4250d6", "4256", true}, // b10 types a 0
        {"0000", "0000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Level3 l;
        l.tapRoom("closeup_btn_2");
        auto& code = l.text(2, "codeText");
        auto& echo = l.text(2, "codeText2");
        // Typed one key at a time so that the two displays are compared after every key, not only
        // at the end.
        for (char k : std::string(c.keys)) {
            l.type(std::string(1, k));
            EXPECT_EQ(echo.text, code.text); // the second display always agrees
        }
        EXPECT_EQ(echo.text, c.shown);
        EXPECT_EQ(l.text(2, "codeTextGreen").visible, c.accepted);
        EXPECT_EQ(code.visible, !c.accepted);
        EXPECT_EQ(l.obj("lasers").visible, !c.accepted);
        EXPECT_EQ(l.plays("SFXRoom3Lasers"), c.accepted ? 1 : 0);
        EXPECT_EQ(l.step(3), c.accepted ? -1 : 0);
        // Delete makes no button sound, so the expected count is of digits typed, not of digits
        // shown: "425d56" ends with four on display but plays the sound five times.
        std::size_t digits = 0;
        for (char k : std::string(c.keys))
            digits += k != 'd';
        EXPECT_EQ(l.plays("SFXRoom3Button"), static_cast<int>(digits));
        if (!c.accepted) {
            EXPECT_EQ(code.text, c.shown);
        }
    }
}

TEST(Room3, AcceptedKeypadTakesNoMoreKeys) {
    Level3 l;
    l.enterCode();
    auto& green = l.text(2, "codeTextGreen");
    EXPECT_EQ(green.text, "4256");
    // Runs to 10 because b10 is the zero key.
    for (int k = 1; k <= 10; ++k) {
        auto& b = l.in(2, "b" + std::to_string(k));
        EXPECT_FALSE(b.mouseEnabled);
        EXPECT_FALSE(l.tappable(b)) << b.name;
    }
    EXPECT_FALSE(l.tappable(l.in(2, "del")));
    // A press where a key is lands on the keypad itself and changes nothing.
    auto b = l.in(2, "b1").bounds();
    // Pressed through the stage at the key's middle, since the key itself can no longer be hit and
    // the press has to go to whatever lies there.
    l.h.stage.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    l.h.stage.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_EQ(l.text(2, "codeText2").text, "4256");
    // The four presses of the code itself; the extra press above adds none.
    EXPECT_EQ(l.plays("SFXRoom3Button"), 4);
    // Back at once, and again later: the room keeps the lasers off, the keypad its code.
    l.tapBack();
    EXPECT_FALSE(l.room().closeup(2).shown());
    EXPECT_EQ(l.room().backBtn, nullptr);
    EXPECT_FALSE(l.obj("lasers").visible);
    // Time passes with the close-up already left, so a delayed change to the view would show up in
    // the checks that follow.
    l.h.advance(3000);
    EXPECT_FALSE(l.room().closeup(2).shown());
    l.tapRoom("closeup_btn_2");
    EXPECT_TRUE(green.visible);
    EXPECT_FALSE(l.text(2, "codeText").visible);
}

TEST(Room3, LasersGuardTheScrewdriverUntilTheCodeIsIn) {
    Level3 l;
    auto& hotspot = l.obj("closeup_btn_3");
    EXPECT_FALSE(l.tappable(hotspot));
    // The hotspot is blocked by what lies on top of it: a press at its middle hits the lasers.
    // Once they are hidden the same hotspot can be tapped.
    EXPECT_EQ(l.hitAtMiddleOf(hotspot), "lasers");
    l.enterCode();
    l.tapBack();
    EXPECT_TRUE(l.tappable(hotspot));
    l.tapRoom("closeup_btn_3");
    EXPECT_TRUE(l.room().closeup(3).shown());
}

TEST(Room3, TheScrewdriverFliesFromItsMiddleAndIsTakenOnce) {
    Level3 l;
    l.enterCode();
    l.tapBack();
    l.tapRoom("closeup_btn_3");
    auto& screw = l.in(3, "screw");
    // The width is measured in the parent's coordinates, the same space as screw.x, so the two can
    // be added.
    const double middle = screw.x + screw.bounds(screw.parent()).w / 2;
    l.tapIn(3, "screw");
    auto* got = l.item("ItemScrew");
    ASSERT_NE(got, nullptr);
    EXPECT_DOUBLE_EQ(got->x, middle - Inventory::kBarX);
    // Without this distance the check above could not tell a start at the middle from a start at
    // the object's own x.
    EXPECT_GT(middle, screw.x + 100); // well right of the handle's end
    EXPECT_FALSE(screw.visible);
    EXPECT_FALSE(screw.mouseEnabled);
    EXPECT_FALSE(l.obj("screw").visible);
    EXPECT_EQ(l.step(4), -1);
    l.h.advance(700);
    EXPECT_FALSE(l.tappable(screw));
    // Empty slots hold null, so only filled ones count. One item in total means that the
    // screwdriver was not added twice.
    int items = 0;
    for (auto* i : Inventory::slots)
        items += i != nullptr;
    EXPECT_EQ(items, 1);
}

TEST(Room3, TheCabinetOpensOnlyWithTheKey) {
    struct Case {
        const char* what;
        // A leading '-' means that the item is added to the bar but not selected; the mark is cut
        // off before the item is added.
        const char* held; // put in the bar and selected; "" for nothing selected
    };
    const Case cases[] = {{"nothing selected", ""},
                          {"the note", "ItemNote"},
                          {"the screwdriver", "ItemScrew"},
                          {"the key held but not selected", "-ItemKey"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level3 l;
        std::string held = c.held;
        if (!held.empty() && held[0] == '-') {
            Inventory::addItem(held.substr(1));
        } else if (!held.empty()) {
            Inventory::addItem(held);
            l.select(held);
        }
        l.tapRoom("cabinet_btn");
        EXPECT_TRUE(l.obj("cabinet").visible);
        EXPECT_TRUE(l.obj("cabinet_btn").visible);
        EXPECT_TRUE(l.obj("noteimg").visible);
        EXPECT_EQ(l.plays("SFXRoom3Safe"), 0);
        EXPECT_EQ(l.step(2), 0);
    }
}

// The same hotspot serves two taps: the first uses up the key and opens the cabinet, the second
// takes the note. Step 2 is marked only by the second.
TEST(Room3, TheKeyUnlocksTheCabinetAndThenTheNoteIsTaken) {
    Level3 l;
    l.openBox();
    l.tapIn(1, "box_btn");
    l.tapBack();
    l.select("ItemKey");
    l.tapRoom("cabinet_btn");
    EXPECT_FALSE(l.obj("cabinet").visible);
    EXPECT_EQ(l.item("ItemKey"), nullptr);
    // "na" is the selected type when nothing is selected, as after the key has been used up.
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(l.plays("SFXRoom3Safe"), 1);
    EXPECT_EQ(l.item("ItemNote"), nullptr); // unlocking does not take the note
    EXPECT_EQ(l.step(2), 0);

    auto& note = l.obj("noteimg");
    l.tapRoom("cabinet_btn");
    auto* got = l.item("ItemNote");
    ASSERT_NE(got, nullptr);
    EXPECT_DOUBLE_EQ(got->x, note.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(got->y, note.y);
    EXPECT_FALSE(note.visible);
    EXPECT_FALSE(l.obj("cabinet_btn").visible);
    EXPECT_EQ(l.step(2), -1);
    // Still one: taking the note does not play the unlocking sound again.
    EXPECT_EQ(l.plays("SFXRoom3Safe"), 1);
}

TEST(Room3, TheGrateCoversTheExitUntilUnscrewed) {
    Level3 l;
    auto& exit = l.obj("exit_btn");
    EXPECT_FALSE(l.tappable(exit));
    EXPECT_EQ(l.hitAtMiddleOf(exit), "door");
    l.tapRoom("door"); // nothing selected
    EXPECT_TRUE(l.obj("door").visible);
    // A wrong item, selected, must leave the grate in place just as an empty selection does.
    Inventory::addItem("ItemNote");
    l.select("ItemNote");
    l.tapRoom("door");
    EXPECT_TRUE(l.obj("door").visible);
    EXPECT_EQ(l.plays("SFXRoom3Vent"), 0);

    l.takeScrewdriver();
    l.select("ItemScrew");
    l.tapRoom("door");
    EXPECT_FALSE(l.obj("door").visible);
    EXPECT_EQ(l.item("ItemScrew"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom3Vent"), 1);
    EXPECT_TRUE(l.tappable(exit));
    // Removing the grate only uncovers the exit; the room is not over until the exit itself is
    // tapped.
    EXPECT_EQ(l.room().roomState, "play");
}

TEST(Room3, TheExitCompletesTheRoomOnce) {
    Level3 l;
    l.takeScrewdriver();
    l.select("ItemScrew");
    l.tapRoom("door");
    // Read before the first tap, so that the second press aims at where the button lay when the
    // room was completed.
    auto b = l.obj("exit_btn").bounds();
    l.tapRoom("exit_btn");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(5), -1);
    EXPECT_EQ(l.plays("Success"), 1);
    // A second press during the exit zoom does nothing.
    l.h.stage.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    l.h.stage.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_EQ(l.plays("Success"), 1);
    l.h.advance(900);
    // Completing level 3 leads on to room 4 once the exit zoom has had time to run.
    EXPECT_EQ(l.h.main->game->currentRoom, 4);
}

// No close-up of this room closes itself: Back right after a success, and time passing, leave
// every change in place.
TEST(Room3, BackRightAfterTheBoxOpensKeepsItOpen) {
    Level3 l;
    l.openBox();
    l.tapBack();
    EXPECT_FALSE(l.room().closeup(1).shown());
    EXPECT_FALSE(l.obj("box_closed").visible);
    l.h.advance(3000);
    EXPECT_FALSE(l.room().closeup(1).shown());
    l.tapRoom("closeup_btn_1");
    EXPECT_TRUE(l.in(1, "boxopen").visible);
    EXPECT_FALSE(l.in(1, "codeMenu").visible);
    // Uses clickOn because the key lies under the box's hotspot, which is what takes the press.
    l.clickOn(l.in(1, "keyimg"));
    EXPECT_NE(l.item("ItemKey"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom4Lockpick"), 1);
}

TEST(Room3, WalkthroughByTapsMarksEveryStepInOrder) {
    Level3 l;
    // Each action is paired with the highest step that should be done after it. Actions run in
    // sequence on one level, and several begin with tapBack because the one before left its
    // close-up open, so they cannot be reordered or run alone.
    std::vector<std::pair<std::function<void()>, std::size_t>> actions = {
        {[&] { l.openBox(); }, 0},
        {[&] { l.tapIn(1, "box_btn"); }, 1},
        {[&] {
             l.tapBack();
             l.select("ItemKey");
             l.tapRoom("cabinet_btn");
             l.tapRoom("cabinet_btn");
         },
         2},
        {[&] { l.enterCode(); }, 3},
        {[&] {
             l.tapBack();
             l.tapRoom("closeup_btn_3");
             l.tapIn(3, "screw");
         },
         4},
        {[&] {
             l.tapBack();
             l.select("ItemScrew");
             l.tapRoom("door");
             // The grate has no step of its own: unscrewing it and leaving by the exit together
             // account for step 5.
             l.tapRoom("exit_btn");
         },
         5},
    };
    for (auto& [act, marks] : actions) {
        act();
        // Later steps are checked as well as earlier ones: after the cabinet (2), steps 0 to 2
        // must read -1 and steps 3 to 5 still 0, so a step marked too early fails here.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(l.step(i), i <= marks ? -1 : 0) << "after step " << marks << ", step " << i;
    }
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room3, OpenCloseupsCoverTheRoom) {
    Level3 l;
    l.enterCode(); // the lasers off, so that close-up 3 can be opened
    l.tapBack();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        l.tapRoom("closeup_btn_" + std::to_string(k));
        // Stops the test if the close-up did not open, as the count below would then be taken on
        // the bare room.
        ASSERT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
    }
}
