/*
 * Plays the first room from the end of its tutorial to the door, by taps, and checks the panel
 * puzzle, the walkthrough steps and what happens when the player acts before a timer has run out.
 * The panel needs two things in either order: the wire cut with the pliers and four switches at
 * their code. Solving it starts a one-second timer that closes the panel and opens the door, and
 * the door then completes the room. Most tests start from a fixture that has already fetched the
 * pliers and opened the panel.
 */
#include "Level1.h"

#include "engine/Game.h"
#include "museum/rooms/room1/CloseupRoom1_2.h"

using engine::Inventory;
using museum::rooms::room1::CloseupRoom1_2;
using testing_support::Level1;

namespace {

// After the tutorial, with the pliers in the bar and the panel open, cover off.
struct Panel : Level1 {
    // The tutorial ends with the panel still open, hence the Back before the table is visited. The
    // last wait lets the pliers reach slot 0, which cut() presses.
    Panel() {
        finishTutorial();
        tapBack();
        tapRoom("closeup_btn_1");
        h.tap(in(1, "pliers"));
        tapBack();
        tapRoom("closeup_btn_2");
        h.advance(700);
    }
    // The cast is unchecked and holds because close-up 2 of this room is the panel.
    CloseupRoom1_2& panel() { return static_cast<CloseupRoom1_2&>(room().closeup(2)); }
    display::Picture& sw(int k) { return panel().get("switch" + std::to_string(k)); }
    // Call it once per panel. The pliers stay selected after the cut, so pressing their slot a
    // second time would deselect them and fail the assertion.
    void cut() {
        tapSlot(0); // the pliers
        ASSERT_EQ(Inventory::getSelectedType(), "ItemPliers");
        h.tap(in(2, "wireBtn"));
    }
    // Switches start at frame 1 and wrap after 4, so n presses lead to frame n + 1: three presses
    // give 4, a fourth gives 1 again.
    void turn(int k, int times) {
        for (int i = 0; i < times; ++i)
            h.tap(sw(k));
    }
};

} // namespace

TEST(Room1, RoomStartsClosedWithEveryHotspotInPlace) {
    Level1 l;
    auto& room = l.room();
    EXPECT_FALSE(room.get("door").visible);
    EXPECT_EQ(room.get("background").currentFrame(), 1);
    EXPECT_EQ(room.closeups.size(), 5u);
    EXPECT_EQ(room.clickables.size(), 7u);
    // One entry per walkthrough step, numbered 0 to 6; the door is the last.
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 7u);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(room.closeup(2).get("switch" + std::to_string(k)).currentFrame(), 1);
    EXPECT_FALSE(room.closeup(2).get("wireCut").visible);
}

TEST(Room1, PanelIsSolvedByWhicheverCompletesThePair) {
    struct Case {
        const char* what;
        // The code is frames 2, 1, 4, 3, so switch 1 takes one press, switch 3 three, switch 4
        // two, and switch 2 none. In the "past the code and back" case switch 2 goes to 2 before
        // the cut, and three more presses bring it round to 1.
        std::vector<std::pair<int, int>> before; // (switch, presses) before the cut
        std::vector<std::pair<int, int>> after;  // and after it
        bool solved;
    };
    const Case cases[] = {
        {"switches first, then the cut", {{1, 1}, {3, 3}, {4, 2}}, {}, true},
        {"the cut first, then the switches", {}, {{4, 2}, {1, 1}, {3, 3}}, true},
        {"switches between the cut", {{1, 1}}, {{3, 3}, {4, 2}}, true},
        {"past the code before the cut", {{1, 1}, {3, 3}, {4, 2}, {2, 1}}, {}, false},
        {"past the code and back after the cut", {{1, 1}, {3, 3}, {4, 2}, {2, 1}}, {{2, 3}}, true},
        {"wrong code", {{1, 2}, {3, 3}, {4, 2}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel p;
        for (auto [k, n] : c.before)
            p.turn(k, n);
        // Holds even where the switches already show the code, because the wire is still whole.
        EXPECT_FALSE(p.panel().done);
        p.cut();
        EXPECT_TRUE(p.in(2, "wireCut").visible);
        EXPECT_FALSE(p.in(2, "wireBtn").mouseEnabled);
        EXPECT_EQ(Inventory::getSelectedType(), "ItemPliers"); // kept, still selected
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            // Checked before each group of presses, so that only the last group can be the one
            // that solves the panel.
            EXPECT_FALSE(p.panel().done);
            p.turn(c.after[i].first, c.after[i].second);
        }
        EXPECT_EQ(p.panel().done, c.solved);
        EXPECT_EQ(p.panel().dialsReady, c.solved);
        EXPECT_EQ(p.panel().get("lamp").currentFrame(), c.solved ? 2 : 1) << "green once solved";
    }
}

TEST(Room1, SwitchesCycleThroughFourStatesAndStopOnceSolved) {
    Panel p;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        p.turn(2, 1);
        seen.push_back(p.sw(2).currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(p.plays("Toggle"), 4);
    p.cut();
    p.turn(1, 1);
    p.turn(3, 3);
    p.turn(4, 2);
    ASSERT_TRUE(p.panel().done);
    p.turn(1, 1);
    EXPECT_EQ(p.sw(1).currentFrame(), 2);
    // 4 presses of switch 2 and 1 + 3 + 2 for the code make 10. The press after solving neither
    // turns the switch nor makes a sound.
    EXPECT_EQ(p.plays("Toggle"), 10);
}

TEST(Room1, WireNeedsThePliers) {
    Panel p;
    p.h.tap(p.in(2, "wireBtn")); // nothing selected
    EXPECT_FALSE(p.in(2, "wireCut").visible);
    EXPECT_EQ(p.plays("CutWire"), 0);
    p.cut();
    EXPECT_EQ(p.plays("CutWire"), 1);
}

TEST(Room1, SolvedPanelClosesItselfAfterASecondAndOpensTheDoor) {
    Panel p;
    p.turn(1, 1);
    p.turn(3, 3);
    p.turn(4, 2);
    p.cut();
    // The checks at 900 and at 1100 ms bracket the second: still open and silent before it, closed
    // with the door open after it.
    p.h.advance(900);
    EXPECT_TRUE(p.panel().shown());
    EXPECT_EQ(p.plays("OpenDoor"), 0);
    p.h.advance(200);
    EXPECT_FALSE(p.panel().shown());
    EXPECT_EQ(p.room().backBtn, nullptr);
    EXPECT_EQ(p.plays("OpenDoor"), 1);
    EXPECT_TRUE(p.room().get("door").visible);
    EXPECT_EQ(p.room().get("background").currentFrame(), 2);
    p.h.advance(3000);
    EXPECT_EQ(p.plays("OpenDoor"), 1); // the timer fired once
}

TEST(Room1, BackBeforeTheSecondShowsTheDoorAtOnce) {
    Panel p;
    p.cut();
    p.turn(1, 1);
    p.turn(3, 3);
    p.turn(4, 2);
    p.tapBack();
    EXPECT_TRUE(p.room().get("door").visible);
    // Back shows the door early but does not stop the timer, so the sound still comes when the
    // second is up, and only once.
    EXPECT_EQ(p.plays("OpenDoor"), 0);
    p.h.advance(1100);
    EXPECT_EQ(p.plays("OpenDoor"), 1);
}

TEST(Room1, DoorCompletesTheRoomExactlyOnce) {
    Panel p;
    p.cut();
    p.turn(1, 1);
    p.turn(3, 3);
    p.turn(4, 2);
    p.h.advance(1100);
    auto& door = p.room().get<display::DisplayObject>("door");
    p.h.tap(door);
    EXPECT_EQ(p.room().roomState, "over");
    // The second press is sent straight to the door, past the hit test, so the room itself has to
    // refuse to complete twice.
    display::Event again{display::ev::press};
    display::bubble(door, again);
    EXPECT_EQ(p.plays("Success"), 1);
    EXPECT_EQ(p.h.main->gameInfo.curChapter, 1);
    EXPECT_EQ(p.h.main->game->getCurAnswerState().at(6), -1);
    p.h.advance(900); // zoomed away: level 2
    EXPECT_EQ(p.h.main->game->currentRoom, 2);
}

TEST(Room1, EachActionMarksItsWalkthroughStep) {
    Level1 l;
    auto doneSteps = [&] { return l.doneSteps(); };
    // Stops after the screwdriver is taken, to see step 0 marked before the cover comes off;
    // finishTutorial() then plays only the remaining taps.
    l.play(3);
    EXPECT_EQ(doneSteps(), (std::vector<int>{0})); // screwdriver
    l.finishTutorial();
    EXPECT_EQ(doneSteps(), (std::vector<int>{0, 1})); // cover
    l.tapBack();
    struct Action {
        const char* what;
        std::function<void()> run;
        // The whole list of done steps so far, not just the new one, since the actions share one
        // level and build on each other.
        std::vector<int> done;
    };
    const Action actions[] = {
        {"note on the floor", [&] { l.tapRoom("note2"); }, {0, 1, 2}},
        {"note of the table (no step)",
         [&] {
             // This close-up is left open on purpose: the pliers are taken from it by the next
             // action, so the two cannot change places.
             l.tapRoom("closeup_btn_1");
             l.h.tap(l.in(1, "note"));
         },
         {0, 1, 2}},
        {"pliers",
         [&] {
             // Marks step 4 before step 3 is done, which shows that steps do not have to be
             // completed in order.
             l.h.tap(l.in(1, "pliers"));
             l.tapBack();
         },
         {0, 1, 2, 4}},
        {"note of the painting",
         [&] {
             l.tapRoom("closeup_btn_3");
             l.h.tap(l.in(3, "note"));
             l.tapBack();
         },
         {0, 1, 2, 3, 4}},
        {"note of the bust",
         [&] {
             l.tapRoom("closeup_btn_4");
             l.h.tap(l.in(4, "note"));
             l.tapBack();
         },
         {0, 1, 2, 3, 4, 5}},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        a.run();
        EXPECT_EQ(doneSteps(), a.done);
    }
    // The room's views of what was taken are gone, and the notes are in the bar.
    for (const char* view : {"note2", "note3", "note4", "pliers"})
        EXPECT_FALSE(l.room().get(view).visible) << view;
    for (const char* item : {"ItemNote1", "ItemNote2", "ItemNote3", "ItemNote4", "ItemPliers"})
        EXPECT_TRUE(Inventory::_instance->hasItem(item)) << item;
}

// The panel's self-close leaves alone the close-up the player opened after Back, and it dies
// with the room when the door is taken before the second is up.
TEST(Room1, PanelClosingItselfLeavesOtherCloseupsAndDiesWithTheRoom) {
    {
        Panel p;
        p.cut();
        p.turn(1, 1);
        p.turn(3, 3);
        p.turn(4, 2);
        p.tapBack();
        // Another close-up is open when the panel's timer fires. The door sound still plays, but
        // the close-up and its Back button have to stay.
        p.tapRoom("closeup_btn_3");
        p.h.advance(1100);
        EXPECT_EQ(p.plays("OpenDoor"), 1);
        EXPECT_TRUE(p.room().closeup(3).shown());
        EXPECT_TRUE(p.room().backBtn);
    }
    {
        Panel p;
        p.cut();
        p.turn(1, 1);
        p.turn(3, 3);
        p.turn(4, 2);
        p.tapBack();
        // Works within the second only because Back has already shown the door.
        p.tapRoom("door");
        p.h.advance(900); // zoomed away: level 2 is built and Room 1 discarded
        ASSERT_EQ(p.h.main->game->currentRoom, 2);
        EXPECT_EQ(museum::rooms::Room1::_instance, nullptr);
        // Well past the moment the timer was due. It went with the room, so no door sound plays in
        // level 2.
        p.h.advance(2000);
        EXPECT_EQ(p.plays("OpenDoor"), 0);
    }
}
