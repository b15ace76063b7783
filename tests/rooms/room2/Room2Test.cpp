/*
 * Plays level 2's puzzle chain with simulated taps and checks the pictures, inventory, sounds and
 * walkthrough steps that result. Level2 has a helper for each link: the handle opens a case, the
 * extinguisher from it breaks a vase, the lock pick from the shards opens a lid, and the three
 * switches beneath release the door. The helpers share one player position, each relying on the
 * close-up the previous one left open, so they must run in chain order. Tests that need just one
 * item add it to the inventory directly. The later tests step the clock around the one-second
 * delay between solving the switches and the door's sound.
 */
#include "RoomFixture.h"

#include "museum/rooms/Room2.h"
#include "museum/rooms/room2/CloseupRoom2_1.h"
#include "museum/rooms/room2/CloseupRoom2_4.h"

#include <array>
#include <functional>

using engine::Inventory;
using museum::rooms::Room2;
using museum::rooms::room2::CloseupRoom2_1;
using museum::rooms::room2::CloseupRoom2_4;

namespace {

// Level 2 entered from the level select, with helpers that play it by real taps.
struct Level2 : testing_support::RoomFixture<Room2> {
    Level2() : RoomFixture(2) {
        h.advance(3100); // the level's tip notice has gone
    }
    // Room and close-up pictures are looked up separately, and some names exist in both: "handle"
    // and "extinguisher" here are the ones in the room view, while in(1, ...) gives those inside
    // the case close-up.
    display::Picture& roomObj(const std::string& name) { return obj<display::Picture>(name); }
    // The cast is unchecked, so it is valid only while close-up 4 really is a CloseupRoom2_4.
    CloseupRoom2_4& panel() { return static_cast<CloseupRoom2_4&>(room().closeup(4)); }
    display::Picture& sw(int k) { return panel().switchAt(k); }

    // The chain, each step from where the last one left the player.
    void takeHandle() { tapRoom("handle"); }
    // Starts in the room view with the handle in the bar and leaves close-up 1 open. It takes two
    // taps: the first fits the selected handle and makes it visible, the second turns that fitted
    // handle to open the case.
    void fitAndOpenCase() {
        tapRoom("closeup_btn_1");
        select("ItemHandle");
        tapIn(1, "addHandleBtn");
        tapIn(1, "handle");
    }
    void takeExtinguisher() { tapIn(1, "extinguisher"); }
    // Begins with Back because the case close-up is still open and would cover the vase's hotspot.
    // Leaves close-up 2 open for takeLockpick().
    void smashVase() {
        tapBack();
        tapRoom("closeup_btn_2");
        select("ItemExtinguisher");
        tapIn(2, "vasebtn");
    }
    void takeLockpick() { tapIn(2, "lockpick"); }
    // Leaves the panel open with the lid gone, which is the state turn() needs, since it taps the
    // switches where they stand.
    void openLid() {
        tapBack();
        tapRoom("closeup_btn_4");
        select("ItemLockpick");
        tapIn(4, "lid");
    }
    // Runs the whole chain on a fresh level, so steps 0, 1 and 2 are done afterwards and the
    // switches still show 1, 2, 3.
    void toLid() {
        takeHandle();
        fitAndOpenCase();
        takeExtinguisher();
        smashVase();
        takeLockpick();
        openLid();
    }
    // One tap moves a switch on by one frame, and frame 4 goes round to 1. From the start, turn(1,
    // 3) takes switch 1 from 1 to 4 and turn(3, 2) takes switch 3 from 3 through 4 to 1, which
    // together solve the panel.
    void turn(int k, int times = 1) {
        for (int i = 0; i < times; ++i)
            h.tap(sw(k));
    }
    std::array<int, 3> switches() {
        return {sw(1).currentFrame(), sw(2).currentFrame(), sw(3).currentFrame()};
    }
};

} // namespace

TEST(Room2, StartsAsTheRoomIsFound) {
    Level2 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 2);
    EXPECT_EQ(room.closeups.size(), 4u);
    EXPECT_EQ(room.clickables.size(), 6u);
    // One entry for each walkthrough step, indexed 0 to 5; an entry turns from 0 to -1 when its
    // step is done.
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 6u);
    for (const char* shown : {"handle", "extinguisherdoor", "extinguisher", "vase", "notes"})
        EXPECT_TRUE(l.roomObj(shown).visible) << shown;
    for (const char* hidden : {"vasebroken", "opendoor"})
        EXPECT_FALSE(l.roomObj(hidden).visible) << hidden;
    EXPECT_EQ(l.roomObj("background").currentFrame(), 1);
    EXPECT_FALSE(l.roomObj("background").playing());
    EXPECT_TRUE(l.in(1, "addHandleBtn").visible);
    for (const char* hidden : {"handle", "dooropen", "extinguisher"})
        EXPECT_FALSE(l.in(1, hidden).visible) << hidden;
    EXPECT_TRUE(l.in(2, "vasebtn").visible);
    EXPECT_FALSE(l.in(2, "brokenvase").visible);
    EXPECT_FALSE(l.in(2, "lockpick").visible);
    EXPECT_TRUE(l.in(4, "lid").visible);
    EXPECT_EQ(l.switches(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_FALSE(l.panel().done);
}

TEST(Room2, EachCloseupHotspotOpensItsCloseup) {
    Level2 l;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        l.tapRoom("closeup_btn_" + std::to_string(k));
        EXPECT_TRUE(l.room().closeup(k).shown());
        l.tapBack();
        EXPECT_FALSE(l.room().closeup(k).shown());
        // The button must go with the close-up, and the next pass relies on being back in the room
        // view to reach its hotspot.
        EXPECT_EQ(l.room().backBtn, nullptr);
    }
}

TEST(Room2, HandleFromTheFloorFliesFromWhereItLay) {
    Level2 l;
    auto& handle = l.roomObj("handle");
    l.takeHandle();
    auto* item = Level2::item("ItemHandle");
    ASSERT_TRUE(item);
    // The item's x is the picture's x less kBarX, while y carries over unchanged, so only the
    // horizontal origin differs between the two.
    EXPECT_DOUBLE_EQ(item->x, handle.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(item->y, handle.y);
    EXPECT_FALSE(handle.visible);
    EXPECT_FALSE(handle.mouseEnabled);
    EXPECT_EQ(l.plays("Collect"), 1);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0}));
}

TEST(Room2, HandleFitsOnlyWhenItIsTheSelectedItem) {
    struct Case {
        const char* what;
        // Runs once the case close-up is open and the handle is in the bar, just before the tap on
        // the fitting place.
        std::function<void(Level2&)> select;
        bool fits;
    };
    const Case cases[] = {
        {"nothing selected", [](Level2&) {}, false},
        {"another item selected",
         [](Level2& l) {
             Inventory::addItem("ItemLockpick", 100, 100);
             l.select("ItemLockpick");
         },
         false},
        {"the handle selected", [](Level2& l) { l.select("ItemHandle"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level2 l;
        l.takeHandle();
        l.tapRoom("closeup_btn_1");
        c.select(l);
        l.tapIn(1, "addHandleBtn");
        EXPECT_EQ(l.in(1, "handle").visible, c.fits);
        // Fitting uses the handle up, so it is in the bar exactly when the fit failed.
        EXPECT_EQ(Inventory::_instance->hasItem("ItemHandle"), !c.fits);
        EXPECT_EQ(l.plays("SFXRoom2Handle"), c.fits ? 1 : 0);
        EXPECT_FALSE(l.in(1, "dooropen").visible); // fitting it does not open the case yet
    }
}

TEST(Room2, HandleOpensTheCaseEveryTimeButTheExtinguisherComesOnce) {
    Level2 l;
    l.takeHandle();
    l.fitAndOpenCase();
    EXPECT_TRUE(l.in(1, "dooropen").visible);
    EXPECT_TRUE(l.in(1, "extinguisher").visible);
    EXPECT_FALSE(l.roomObj("extinguisherdoor").visible);
    EXPECT_TRUE(l.roomObj("extinguisher").visible);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 1);

    // The reference stays usable after the pickup because the picture is only hidden and disabled,
    // and the loop below checks it again.
    auto& ex = l.in(1, "extinguisher");
    l.takeExtinguisher();
    auto* item = Level2::item("ItemExtinguisher");
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->x, ex.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(item->y, ex.y + 100);
    EXPECT_FALSE(ex.visible);
    EXPECT_FALSE(ex.mouseEnabled);
    EXPECT_FALSE(l.roomObj("extinguisher").visible);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1}));

    // The counter is the expected total of opening sounds: fitAndOpenCase() made the first, so the
    // two further turns must give 2 and 3. Neither may bring the extinguisher back, in the
    // close-up or in the room.
    for (int again = 2; again <= 3; ++again) {
        l.tapIn(1, "handle");
        EXPECT_EQ(l.plays("SFXRoom2OpenCase"), again);
        EXPECT_FALSE(ex.visible);
        EXPECT_FALSE(l.roomObj("extinguisher").visible);
        EXPECT_TRUE(l.in(1, "dooropen").visible);
    }
    EXPECT_TRUE(static_cast<CloseupRoom2_1&>(l.room().closeup(1)).extinguisherTaken);
}

TEST(Room2, VaseBreaksOnlyUnderTheExtinguisher) {
    struct Case {
        const char* what;
        const char* selected; // nullptr: nothing selected
        bool smashed;
    };
    const Case cases[] = {
        {"nothing selected", nullptr, false},
        {"the handle", "ItemHandle", false},
        {"the lock pick", "ItemLockpick", false},
        {"the extinguisher", "ItemExtinguisher", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level2 l;
        // All three items are in the bar in every case, so the selection alone decides whether the
        // vase breaks; merely owning the extinguisher must not be enough.
        for (const char* t : {"ItemHandle", "ItemLockpick", "ItemExtinguisher"})
            Inventory::addItem(t, 100, 100);
        l.tapRoom("closeup_btn_2");
        if (c.selected) l.select(c.selected);
        l.tapIn(2, "vasebtn");
        EXPECT_EQ(l.in(2, "brokenvase").visible, c.smashed);
        EXPECT_EQ(l.in(2, "lockpick").visible, c.smashed);
        EXPECT_EQ(l.in(2, "vasebtn").mouseEnabled, !c.smashed);
        EXPECT_EQ(l.roomObj("vasebroken").visible, c.smashed);
        EXPECT_EQ(l.roomObj("vase").visible, !c.smashed);
        EXPECT_EQ(l.plays("SFXRoom2Vase"), c.smashed ? 1 : 0);
        EXPECT_TRUE(Inventory::_instance->hasItem("ItemExtinguisher")); // never used up
    }
}

TEST(Room2, LockPickComesFromTheShards) {
    Level2 l;
    l.takeHandle();
    l.fitAndOpenCase();
    l.takeExtinguisher();
    l.smashVase();
    EXPECT_FALSE(l.h.stage.tapPoint(l.in(2, "vasebtn"))); // smashed: it takes no more taps
    auto& pick = l.in(2, "lockpick");
    l.takeLockpick();
    auto* item = Level2::item("ItemLockpick");
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->x, pick.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(item->y, pick.y + 20);
    EXPECT_FALSE(pick.visible);
    EXPECT_FALSE(pick.mouseEnabled);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2}));
}

TEST(Room2, LidCoversTheSwitchesUntilTheLockPickOpensIt) {
    Level2 l;
    Inventory::addItem("ItemExtinguisher", 100, 100);
    l.tapRoom("closeup_btn_4");
    // tapPoint() yields nothing when no point of the picture can be hit, which is how the lid's
    // cover shows up here.
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(l.h.stage.tapPoint(l.sw(k))) << "switch " << k << " can be reached";
    l.tapIn(4, "lid"); // nothing selected
    l.select("ItemExtinguisher");
    l.tapIn(4, "lid");
    EXPECT_TRUE(l.in(4, "lid").visible);
    EXPECT_EQ(l.plays("SFXRoom2Lock"), 0);

    Inventory::addItem("ItemLockpick", 100, 100);
    l.select("ItemLockpick");
    l.tapIn(4, "lid");
    EXPECT_FALSE(l.in(4, "lid").visible);
    EXPECT_FALSE(l.in(4, "lid").mouseEnabled);
    EXPECT_EQ(l.plays("SFXRoom2Lock"), 1);
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemLockpick"));
    EXPECT_EQ(l.switches(), (std::array<int, 3>{1, 2, 3})); // the press did not reach them
}

// The solution is frames 4, 2, 1 for switches 1, 2, 3. Switch 2 starts right, so it needs no press
// or a multiple of four.
TEST(Room2, SwitchesTurnUntilLeftRightUp) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        bool solved;
    };
    const Case cases[] = {
        {"shortest: three on 1, two on 3", {1, 1, 1, 3, 3}, true},
        {"interleaved", {3, 1, 3, 1, 1}, true},
        {"switch 3 first", {3, 3, 1, 1, 1}, true},
        {"a full turn of switch 2 on the way", {2, 1, 2, 1, 2, 3, 2, 3, 1}, true},
        {"one short", {1, 1, 1, 3}, false},
        {"switch 1 past left", {1, 1, 1, 1, 3, 3}, false},
        {"switch 2 off right", {1, 1, 1, 3, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level2 l;
        l.toLid();
        std::array<int, 3> expect{1, 2, 3};
        int toggles = 0;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // Checked before each press, so a listed sequence may not pass through the solution on
            // its way; the final state is judged after the loop. A failure here ends the whole
            // test, not just this case.
            ASSERT_FALSE(l.panel().done) << "solved early, at press " << i;
            const int k = c.presses[i];
            l.turn(k);
            auto& s = expect[static_cast<std::size_t>(k - 1)];
            // Mirrors the switch's own cycle: 1 gives 2, 3 gives 4, and 4 % 4 + 1 gives 1.
            s = s % 4 + 1;
            EXPECT_EQ(l.switches(), expect) << "after press " << i;
            EXPECT_EQ(l.plays("Toggle"), ++toggles);
        }
        EXPECT_EQ(l.panel().done, c.solved);
        const auto& steps = l.h.main->game->getCurAnswerState();
        EXPECT_EQ(steps.at(4), c.solved ? -1 : 0); // at once, before the door opens
        EXPECT_EQ(l.plays("OpenDoor"), 0);
    }
}

TEST(Room2, SolvedSwitchesNoLongerTurn) {
    Level2 l;
    l.toLid();
    l.turn(1, 3);
    l.turn(3, 2);
    ASSERT_TRUE(l.panel().done);
    // Counted after solving, so the comparison below isolates the three extra presses, which must
    // neither turn a switch nor sound.
    const int toggles = l.plays("Toggle");
    for (int k = 1; k <= 3; ++k)
        l.turn(k);
    EXPECT_EQ(l.switches(), (std::array<int, 3>{4, 2, 1}));
    EXPECT_EQ(l.plays("Toggle"), toggles);
}

TEST(Room2, SolvedPanelOpensTheDoorASecondLater) {
    Level2 l;
    l.toLid();
    l.turn(1, 3);
    l.turn(3, 2);
    // 900 and then 200 more bracket the one-second mark: nothing may have happened at 900, and
    // everything must have by 1100.
    l.h.advance(900);
    EXPECT_TRUE(l.panel().shown());
    EXPECT_FALSE(l.roomObj("opendoor").visible);
    EXPECT_EQ(l.plays("OpenDoor"), 0);
    l.h.advance(200);
    EXPECT_FALSE(l.panel().shown());
    EXPECT_EQ(l.room().backBtn, nullptr);
    EXPECT_EQ(l.plays("OpenDoor"), 1);
    EXPECT_TRUE(l.roomObj("opendoor").visible);
    EXPECT_EQ(l.roomObj("background").currentFrame(), 2);
    l.h.advance(3000);
    EXPECT_EQ(l.plays("OpenDoor"), 1); // the timer ticked once
}

TEST(Room2, BackDuringTheSecondShowsTheDoorAtOnceAndTheTimerChangesNothing) {
    Level2 l;
    l.toLid();
    l.turn(1, 3);
    l.turn(3, 2);
    l.h.advance(400);
    l.tapBack();
    EXPECT_FALSE(l.panel().shown());
    EXPECT_EQ(l.room().backBtn, nullptr);
    EXPECT_TRUE(l.roomObj("opendoor").visible);
    EXPECT_EQ(l.roomObj("background").currentFrame(), 2);
    // Back shows the door but leaves the sound to the timer, which is still running and plays it
    // once the second is up.
    EXPECT_EQ(l.plays("OpenDoor"), 0);
    l.h.advance(700);
    EXPECT_EQ(l.plays("OpenDoor"), 1);
    EXPECT_TRUE(l.roomObj("opendoor").visible);
    EXPECT_EQ(l.roomObj("background").currentFrame(), 2);
    EXPECT_EQ(l.room().backBtn, nullptr);
    EXPECT_EQ(l.room().roomState, "play");
    l.h.advance(3000);
    EXPECT_EQ(l.plays("OpenDoor"), 1);
}

TEST(Room2, OpenDoorCompletesTheRoomOnce) {
    Level2 l;
    l.toLid();
    l.turn(1, 3);
    l.turn(3, 2);
    l.h.advance(1100);
    auto& door = l.roomObj("opendoor");
    l.h.tap(door);
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.h.main->game->getCurAnswerState().at(5), -1);
    display::Event again{display::ev::press};
    // The events are sent straight to the pictures, bypassing the stage's hit test, so the
    // handlers themselves have to refuse them.
    display::bubble(door, again);
    display::Event handle{display::ev::press};
    display::bubble(l.roomObj("closeup_btn_1"), handle);
    EXPECT_FALSE(l.room().closeup(1).shown()); // a completed room ignores presses
    EXPECT_EQ(l.plays("Success"), 1);
    EXPECT_EQ(l.h.main->gameInfo.curChapter, 2);
    l.h.advance(900); // zoomed away
    EXPECT_EQ(l.h.main->game->currentRoom, 3);
}

TEST(Room2, EachActionMarksItsWalkthroughStep) {
    Level2 l;
    // The rows run in order on one level, and each lists all steps done so far in ascending order,
    // not in the order taken. Reading the note first therefore gives {3}, and the handle then
    // gives {0, 3}.
    l.expectSteps({
        {"the note, read first", [&] { l.tapRoom("closeup_btn_3"); }, {3}},
        {"the handle",
         [&] {
             // The note's close-up is still open from the row before and would cover the handle on
             // the floor.
             l.tapBack();
             l.takeHandle();
         },
         {0, 3}},
        {"the case opened (no step)", [&] { l.fitAndOpenCase(); }, {0, 3}},
        {"the extinguisher", [&] { l.takeExtinguisher(); }, {0, 1, 3}},
        {"the vase smashed (no step)", [&] { l.smashVase(); }, {0, 1, 3}},
        {"the lock pick", [&] { l.takeLockpick(); }, {0, 1, 2, 3}},
        {"the lid (no step)", [&] { l.openLid(); }, {0, 1, 2, 3}},
        {"the switches",
         [&] {
             l.turn(1, 3);
             l.turn(3, 2);
         },
         {0, 1, 2, 3, 4}},
        {"the door opening (no step)", [&] { l.h.advance(1100); }, {0, 1, 2, 3, 4}},
        {"the open door", [&] { l.tapRoom("opendoor"); }, {0, 1, 2, 3, 4, 5}},
    });
}

// The door is taken before the panel's second is up: the room is discarded with its timer, which
// must never fire into it (the sanitizers would catch a call into the freed close-up).
TEST(Room2, LeavingBeforeTheSecondIsUpLeavesNoTimerBehind) {
    Level2 l;
    l.toLid();
    l.turn(1, 3);
    l.turn(3, 2);
    // Back makes the open door visible before the timer has ticked, which is the only reason it
    // can be tapped this early.
    l.tapBack();
    l.tapRoom("opendoor");
    l.h.advance(900); // zoomed away: level 3 is built and Room 2 discarded
    ASSERT_EQ(l.h.main->game->currentRoom, 3);
    EXPECT_EQ(Room2::_instance, nullptr);
    // Well past the second counted from solving, so a surviving timer would have played the door's
    // sound by now.
    l.h.advance(2000);
    EXPECT_EQ(l.plays("OpenDoor"), 0);
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room2, OpenCloseupsCoverTheRoom) {
    Level2 l;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        l.tapRoom("closeup_btn_" + std::to_string(k));
        ASSERT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
    }
}

// The panel's self-close closes only the panel, and only if it stayed open all along: what the
// player opened after Back stays open under their finger, and so does the panel opened again.
TEST(Room2, TheSelfCloseLeavesAloneWhatThePlayerOpenedMeanwhile) {
    struct Case {
        const char* what;
        std::function<void(Level2&)> meanwhile;
        int open; // the close-up that must still be open at the end
    };
    const Case cases[] = {
        {"back, then the case",
         [](Level2& l) {
             l.tapBack();
             l.tapRoom("closeup_btn_1");
         },
         1},
        {"back, then the panel again",
         [](Level2& l) {
             l.tapBack();
             l.tapRoom("closeup_btn_4");
         },
         4},
        {"the note opened over the panel", [](Level2& l) { l.room().openCloseup(3); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level2 l;
        l.toLid();
        l.turn(1, 3);
        l.turn(3, 2);
        l.h.advance(400);
        c.meanwhile(l);
        // 400 before the player's action and 700 after it make 1100, so the timer's tick falls
        // while the newly opened close-up is showing.
        l.h.advance(700);
        EXPECT_EQ(l.plays("OpenDoor"), 1); // the door's sound still comes on time
        EXPECT_TRUE(l.room().closeup(c.open).shown());
        EXPECT_TRUE(l.room().backBtn);
        l.h.advance(3000);
        EXPECT_TRUE(l.room().closeup(c.open).shown());
        l.tapBack();
        EXPECT_FALSE(l.room().closeup(c.open).shown());
        // The door must appear even though the timer left the player's close-up open.
        EXPECT_TRUE(l.roomObj("opendoor").visible);
    }
}
