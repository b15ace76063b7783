#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room4.h"
#include "museum/rooms/room4/CloseupRoom4_4.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <set>

using display::DisplayObject;
using display::Point;
using engine::Inventory;
using museum::rooms::Room4;
using museum::rooms::room4::CloseupRoom4_4;

namespace {

constexpr const char* kTick = "SFXRoom4Clock";

// Level 4 entered from the level select, with helpers that play it by real taps and drags.
struct Level4 : testing_support::RoomFixture<Room4> {
    Level4() : RoomFixture(4) {}
    void open(int k) { tapRoom("closeup_btn_" + std::to_string(k)); }
    // Whether any playback of the sound has not been stopped.
    bool sounding(const std::string& sound) const {
        for (auto& p : h.audio.plays())
            if (p.name == sound && !p.stopped) return true;
        return false;
    }
    // The clock's hands: the stage point at `r` units from a hand's origin, at `angle` degrees.
    DisplayObject& hand(const char* name) { return in(4, name); }
    Point towards(const char* name, double angle, double r = 80) {
        Point o = hand(name).localToGlobal({0, 0});
        double a = angle * std::numbers::pi / 180;
        return {o.x + r * std::cos(a), o.y + r * std::sin(a)};
    }
    // Presses a hand where a finger would and moves the pointer to `angle`, without letting go.
    void grab(const char* name, double angle) {
        auto p = h.stage.tapPoint(hand(name));
        ASSERT_TRUE(p) << "cannot grab " << name;
        h.stage.pointerDown(p->x, p->y);
        Point to = towards(name, angle);
        h.stage.pointerMove(to.x, to.y);
    }
    void turn(const char* name, double angle) {
        grab(name, angle);
        Point to = towards(name, angle);
        h.stage.pointerUp(to.x, to.y);
    }
    void solveClock() {
        open(4);
        turn("hours", -40);
        turn("mins", -174);
    }

    // The chest: its pins' heights, and the lock pick made and used on it.
    long height(int k) { return std::lround(in(5, "p" + std::to_string(k)).y); }
    void makePick() {
        Inventory::addItem("ItemPliers2");
        Inventory::addItem("ItemHairpin");
        select("ItemPliers2");
        h.tap(*item("ItemHairpin"));
        h.advance(700);
        ASSERT_NE(item("ItemLockpick2"), nullptr);
    }
    void openLock() {
        makePick();
        open(5);
        select("ItemLockpick2");
        tapIn(5, "lock_btn");
        ASSERT_TRUE(in(5, "lockpick_menu").visible);
    }
    // Clicks each pin until it stands at up, middle, down, up.
    void setPins() {
        const long want[] = {-40, 0, 40, -40};
        for (int k = 1; k <= 4; ++k)
            for (int i = 0; i < 3 && height(k) != want[k - 1]; ++i)
                tapIn(5, "p" + std::to_string(k));
    }
};

} // namespace

TEST(Room4, StartsWithEveryObjectInPlaceAndNoPuzzleSolved) {
    Level4 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 4);
    EXPECT_EQ(room.closeups.size(), 5u);
    EXPECT_EQ(room.clickables.size(), 7u);
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 8u);
    for (const char* n :
         {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
          "chair_note", "cabin_note", "pliers", "pin", "door", "exit_btn"})
        EXPECT_TRUE(l.obj(n).visible) << n;
    for (const char* n : {"clock", "clock_note", "chest_open"})
        EXPECT_FALSE(l.obj(n).visible) << n;
    EXPECT_FALSE(l.in(4, "clock").visible);
    EXPECT_FALSE(l.in(4, "note").visible);
    EXPECT_FALSE(CloseupRoom4_4::showsTheTime(l.hand("hours").rotation, l.hand("mins").rotation));
    EXPECT_TRUE(l.in(5, "lock_btn").visible);
    for (const char* n : {"lockpick_menu", "chest_open", "key_btn", "keyimg"})
        EXPECT_FALSE(l.in(5, n).visible) << n;
    std::string pins;
    for (int k = 1; k <= 4; ++k) {
        long y = l.height(k);
        EXPECT_TRUE(y == -40 || y == 0 || y == 40) << "p" << k << " at " << y;
        pins += std::to_string(y) + " ";
    }
    EXPECT_NE(pins, "-40 0 40 -40 ");
}

// Every hotspot a player must press can be pressed where it is drawn, and is finger-sized.
TEST(Room4, HotspotsAreReachableAndFingerSized) {
    Level4 l;
    for (int k = 1; k <= 5; ++k) {
        auto& b = l.obj("closeup_btn_" + std::to_string(k));
        EXPECT_TRUE(l.tappable(b)) << b.name;
        auto r = b.bounds();
        EXPECT_GE(std::min(r.w, r.h), 48) << b.name;
    }
    EXPECT_TRUE(l.tappable(l.obj("door")));
    l.open(4);
    for (const char* n : {"hours", "mins"}) {
        EXPECT_TRUE(l.tappable(l.hand(n))) << n;
        // The grip is a finger wide across the hand.
        EXPECT_GE(l.hand(n).bounds(&l.hand(n)).h, 48) << n;
    }
}

TEST(Room4, AHandFollowsThePointerAnywhereOnTheStageUntilLetGo) {
    Level4 l;
    l.open(4);
    auto& mins = l.hand("mins");
    l.grab("mins", 0);
    EXPECT_NEAR(mins.rotation, 0, 1e-6);
    // Over the inventory bar, and at the far bottom left, well off the clock.
    for (Point p : {Point{930, 150}, Point{5, 535}}) {
        l.h.stage.pointerMove(p.x, p.y);
        Point o = mins.localToGlobal({0, 0});
        EXPECT_NEAR(mins.rotation, std::atan2(p.y - o.y, p.x - o.x) * 180 / std::numbers::pi, 1e-6);
    }
    l.h.stage.pointerUp(5, 535);
    double was = mins.rotation;
    l.h.stage.pointerMove(600, 100);
    EXPECT_EQ(mins.rotation, was);
    EXPECT_EQ(l.hand("hours").rotation, 50); // the other hand never moved
}

// The test runs on every release, whichever hand was let go; bounds are excluded.
TEST(Room4, TheClockOpensOnlyWhenBothHandsShowOneFortySix) {
    struct Case {
        const char* what;
        double hours, mins; // where each hand is turned, in this order
        bool opens;
    };
    const Case cases[] = {
        {"1:46", -40, -174, true},
        {"the hour hand at about 12:51", -64, -174, true},
        {"the hour hand at about 1:49", -36, -174, true},
        {"the minute hand a little early", -40, -171, true},
        {"the minute hand at 45", -40, -180, false},
        {"the minute hand at 47", -40, -168, false},
        {"the hour hand at 2", -30, -174, false},
        {"the hour hand at 12:45", -68, -174, false},
        {"the hands swapped", -174, -40, false},
        {"only the hour hand set", -40, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level4 l;
        l.open(4);
        l.turn("hours", c.hours);
        EXPECT_FALSE(l.in(4, "clock").visible);
        l.turn("mins", c.mins);
        EXPECT_EQ(l.in(4, "clock").visible, c.opens);
        EXPECT_EQ(l.in(4, "note").visible, c.opens);
        EXPECT_EQ(l.obj("clock").visible, c.opens);
        EXPECT_EQ(l.obj("clock_note").visible, c.opens);
        EXPECT_EQ(l.plays("SFXRoom5LockerOpen"), c.opens ? 1 : 0);
    }
}

TEST(Room4, MinuteBoundsAreExcludedOnWhicheverHandsRelease) {
    struct Case {
        double mins;
        bool opens;
    };
    for (Case c : {Case{-170, false}, Case{-177, false}, Case{-174, true}, Case{-170.5, true},
                   Case{-176.5, true}}) {
        SCOPED_TRACE(c.mins);
        Level4 l;
        l.open(4);
        // The minute hand already stands there; releasing the hour hand runs the test.
        l.hand("mins").rotation = c.mins;
        l.turn("hours", -45);
        EXPECT_EQ(l.in(4, "clock").visible, c.opens);
    }
}

// The clock ticks while a hand is held, and stops whenever the drag ends, however it ends.
TEST(Room4, TheTickingStopsWheneverTheDragEnds) {
    struct Case {
        const char* what;
        std::function<void(Level4&)> end;
    };
    const Case cases[] = {
        {"released over the inventory bar", [](Level4& l) { l.h.stage.pointerUp(900, 300); }},
        {"the pointer leaves the window", [](Level4& l) { l.h.stage.pointerLeave(); }},
        {"the game goes to the background", [](Level4& l) { l.h.events.deactivate(); }},
        {"the close-up is closed", [](Level4& l) { l.room().goBack(); }},
        {"the level is left for another", [](Level4& l) { l.h.main->game->gotoRoom(3); }},
        {"a new game view replaces this one", [](Level4& l) { l.h.main->gotoGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level4 l;
        l.open(4);
        EXPECT_FALSE(l.sounding(kTick));
        l.grab("hours", 100);
        ASSERT_TRUE(l.sounding(kTick));
        auto* tick = l.h.audio.last(kTick);
        EXPECT_EQ(tick->loops, 9999);
        EXPECT_EQ(app::SoundManager::sounds[kTick].v, 3);
        c.end(l);
        EXPECT_FALSE(l.sounding(kTick));
        // Moving on with the button still down turns nothing and starts no tick.
        l.h.stage.pointerMove(425, 500);
        l.h.stage.pointerUp(425, 500);
        EXPECT_FALSE(l.sounding(kTick));
        EXPECT_EQ(l.plays(kTick), 1);
    }
}

// A press on the other hand with no release between (a release the system lost) ends the first
// drag: one tick plays, never two.
TEST(Room4, ANewGrabEndsTheDragBeforeIt) {
    Level4 l;
    l.open(4);
    l.grab("hours", 100);
    l.grab("mins", 0);
    int sounding = 0;
    for (auto& p : l.h.audio.plays())
        sounding += p.name == kTick && !p.stopped;
    EXPECT_EQ(sounding, 1);
    EXPECT_EQ(l.plays(kTick), 2);
    l.h.stage.pointerMove(425, 20);
    EXPECT_NEAR(l.hand("mins").rotation, -90, 1e-6);
    EXPECT_NEAR(l.hand("hours").rotation, 100, 1e-6);
    l.h.stage.pointerUp(425, 20);
    EXPECT_FALSE(l.sounding(kTick));
}

TEST(Room4, TheOpenClockGivesItsNoteOnceAndItsHandsNoLongerTurn) {
    Level4 l;
    l.solveClock();
    auto& hours = l.hand("hours");
    double was = hours.rotation;
    // A press where the hand is drawn no longer grabs it.
    EXPECT_FALSE(l.tappable(hours));
    Point on = l.towards("hours", was, 60);
    l.h.stage.pointerDown(on.x, on.y);
    l.h.stage.pointerMove(425, 400);
    l.h.stage.pointerUp(425, 400);
    EXPECT_EQ(hours.rotation, was);
    EXPECT_EQ(l.plays(kTick), 2); // only the two turns that set it

    auto& note = l.in(4, "note");
    l.tapIn(4, "note");
    auto* got = l.item("ItemNoteHalf2");
    ASSERT_NE(got, nullptr);
    EXPECT_DOUBLE_EQ(got->x, note.x + 10 - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(got->y, note.y + 20);
    EXPECT_FALSE(note.visible);
    EXPECT_FALSE(l.obj("clock_note").visible);
    EXPECT_TRUE(l.obj("clock").visible);
    EXPECT_EQ(l.step(2), -1);
    l.tapBack();
    l.open(4);
    EXPECT_TRUE(l.in(4, "clock").visible);
    EXPECT_FALSE(l.tappable(note));
}

// Each pickup gives its item once, from its own point, hides the room's copy and marks its step.
TEST(Room4, PickupsGiveTheirItemOnceFromWhereTheyLie) {
    struct Case {
        int closeup;
        const char* hotspot;
        const char* picture;
        const char* inRoom;
        const char* item;
        double dx, dy;
        int step; // -1: none
    };
    const Case cases[] = {
        {1, "hairpin_btn", "hairpin", "pin", "ItemHairpin", 10, 0, 3},
        {2, "pliers_btn", "pliers", "pliers", "ItemPliers2", 20, 10, 1},
        {2, "note_btn", "note", "cabin_note", "ItemNoteClock", 20, 10, -1},
        {3, "note", "note", "chair_note", "ItemNoteChair", 30, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Level4 l;
        l.open(c.closeup);
        auto& pic = l.in(c.closeup, c.picture);
        l.tapIn(c.closeup, c.hotspot);
        auto* got = l.item(c.item);
        ASSERT_NE(got, nullptr);
        EXPECT_DOUBLE_EQ(got->x, pic.x + c.dx - Inventory::kBarX);
        EXPECT_DOUBLE_EQ(got->y, pic.y + c.dy);
        EXPECT_FALSE(pic.visible);
        EXPECT_FALSE(l.in(c.closeup, c.hotspot).visible);
        EXPECT_FALSE(l.obj(c.inRoom).visible);
        EXPECT_FALSE(l.tappable(l.in(c.closeup, c.hotspot)));
        for (std::size_t s = 0; s < 8; ++s)
            EXPECT_EQ(l.step(s), static_cast<int>(s) == c.step ? -1 : 0) << "step " << s;
        EXPECT_EQ(l.plays("Collect"), 1);
    }
}

TEST(Room4, TheLockTakesOnlyTheLockPickAndKeepsItUntilItGives) {
    struct Case {
        const char* what;
        const char* held; // put in the bar and selected; "-X": held, not selected; "": nothing
    };
    const Case cases[] = {{"nothing", ""},
                          {"the pliers", "ItemPliers2"},
                          {"the hairpin", "ItemHairpin"},
                          {"the lock pick held but not selected", "-ItemLockpick2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level4 l;
        std::string held = c.held;
        if (!held.empty() && held[0] == '-') {
            Inventory::addItem(held.substr(1));
        } else if (!held.empty()) {
            Inventory::addItem(held);
            l.select(held);
        }
        l.open(5);
        l.tapIn(5, "lock_btn");
        EXPECT_TRUE(l.in(5, "lock_btn").visible);
        EXPECT_FALSE(l.in(5, "lockpick_menu").visible);
        EXPECT_EQ(l.step(4), 0);
    }
    Level4 l;
    l.openLock();
    EXPECT_FALSE(l.in(5, "lock_btn").visible);
    EXPECT_EQ(l.step(4), -1);
    EXPECT_NE(l.item("ItemLockpick2"), nullptr);
    // The lock stays open for the pins between visits.
    l.tapBack();
    l.open(5);
    EXPECT_TRUE(l.in(5, "lockpick_menu").visible);
}

TEST(Room4, PinsStepUpMiddleDownAndTheLockGivesOnTheCompletingClick) {
    Level4 l;
    l.openLock();
    // Three clicks bring a pin back where it started, through the other two heights.
    long start = l.height(1);
    std::set<long> seen;
    for (int i = 0; i < 3; ++i) {
        l.tapIn(5, "p1");
        seen.insert(l.height(1));
    }
    EXPECT_EQ(l.height(1), start);
    EXPECT_EQ(seen, (std::set<long>{-40, 0, 40}));
    EXPECT_EQ(l.plays("SFXRoom4Lockpick"), 3);
    EXPECT_EQ(app::SoundManager::sounds["SFXRoom4Lockpick"].v, 2);
    // Each step goes up -> middle -> down -> up.
    for (int i = 0; i < 3; ++i) {
        long before = l.height(2);
        l.tapIn(5, "p2");
        EXPECT_EQ(l.height(2), before == -40 ? 0 : before == 0 ? 40 : -40);
    }
    // Set all but the last pin's last step: nothing opens, the pick stays.
    const long want[] = {-40, 0, 40, -40};
    for (int k = 1; k <= 3; ++k)
        while (l.height(k) != want[k - 1])
            l.tapIn(5, "p" + std::to_string(k));
    while (l.height(4) != 0)
        l.tapIn(5, "p4");
    l.tapIn(5, "p4"); // to down
    EXPECT_TRUE(l.in(5, "lockpick_menu").visible);
    EXPECT_NE(l.item("ItemLockpick2"), nullptr);
    l.tapIn(5, "p4"); // to up: up, middle, down, up
    EXPECT_FALSE(l.in(5, "lockpick_menu").visible);
    for (const char* n : {"chest_open", "key_btn", "keyimg"})
        EXPECT_TRUE(l.in(5, n).visible) << n;
    EXPECT_TRUE(l.obj("chest_open").visible);
    EXPECT_EQ(l.item("ItemLockpick2"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 1);
    EXPECT_EQ(l.step(5), 0);

    auto& key = l.in(5, "keyimg");
    l.tapIn(5, "key_btn");
    auto* got = l.item("ItemKey4");
    ASSERT_NE(got, nullptr);
    EXPECT_DOUBLE_EQ(got->x, key.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(got->y, key.y);
    EXPECT_FALSE(key.visible);
    EXPECT_FALSE(l.tappable(l.in(5, "key_btn")));
    EXPECT_EQ(l.step(5), -1);
    EXPECT_EQ(l.step(6), -1);
}

TEST(Room4, TheDoorOpensOnlyWithTheChestKeyAndThenTheExitCompletesTheRoom) {
    Level4 l;
    auto& exit = l.obj("exit_btn");
    EXPECT_FALSE(l.tappable(exit));
    for (const char* held : {"", "ItemKey", "ItemNoteClock"}) {
        SCOPED_TRACE(held);
        if (*held) {
            Inventory::addItem(held);
            l.select(held);
        }
        l.tapRoom("door");
        EXPECT_TRUE(l.obj("door").visible);
    }
    EXPECT_EQ(l.plays("SFXRoom5LockerUnlock"), 0);
    Inventory::addItem("ItemKey4");
    l.select("ItemKey4");
    l.tapRoom("door");
    EXPECT_FALSE(l.obj("door").visible);
    EXPECT_EQ(l.item("ItemKey4"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom5LockerUnlock"), 1);
    EXPECT_EQ(l.room().roomState, "play");
    l.tapRoom("exit_btn");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(7), -1);
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 5);
}

TEST(Room4, WalkthroughByTapsMarksEveryStepInOrder) {
    Level4 l;
    std::vector<std::pair<std::function<void()>, std::size_t>> actions = {
        {[&] {
             l.open(3);
             l.tapIn(3, "note");
         },
         0},
        {[&] {
             l.tapBack();
             l.open(2);
             l.tapIn(2, "pliers_btn");
             l.tapIn(2, "note_btn");
         },
         1},
        {[&] {
             l.tapBack();
             l.solveClock();
             l.tapIn(4, "note");
         },
         2},
        {[&] {
             l.tapBack();
             l.open(1);
             l.tapIn(1, "hairpin_btn");
         },
         3},
        {[&] {
             l.tapBack();
             l.h.advance(700);
             l.select("ItemHairpin");
             l.h.tap(*l.item("ItemPliers2")); // the other order than makePick
             l.h.advance(700);
             l.open(5);
             l.select("ItemLockpick2");
             l.tapIn(5, "lock_btn");
         },
         4},
        {[&] {
             l.setPins();
             l.tapIn(5, "key_btn");
         },
         6},
        {[&] {
             l.tapBack();
             l.h.advance(700);
             l.select("ItemKey4");
             l.tapRoom("door");
             l.tapRoom("exit_btn");
         },
         7},
    };
    for (auto& [act, marks] : actions) {
        act();
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(l.step(i), i <= marks ? -1 : 0) << "after step " << marks << ", step " << i;
    }
}
