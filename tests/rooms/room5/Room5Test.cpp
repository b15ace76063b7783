/*
 * Plays level 5 by simulated taps and checks what each puzzle shows, hides, plays and uses up.
 * Every test builds its own Level5, whose helpers put items in the bar or replay the chain of
 * spike, pipe, key, cabinet and circles up to the point under test. Progress is read from eight
 * step values, 0 while a step is open and -1 once it is done, and from the visibility of an object
 * in its close-up and of its copy in the room. Landing items and the delayed cabinet door depend
 * on the clock, so tests call h.advance before they look.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room5.h"
#include "museum/rooms/room5/CloseupRoom5_2.h"

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room5;
using museum::rooms::room5::CloseupRoom5_2;

namespace {

// Past the cabinet's delay by a frame: the clock's frames may add up just short of it.
constexpr display::Ms kOpened = CloseupRoom5_2::kOpenDelayMs + 20;

// Level 5 entered from the level select, played through real hit testing on the real art.
struct Level5 : testing_support::RoomFixture<Room5> {
    Level5() : RoomFixture(5) {}
    // The cast is unchecked, so close-up 2 of this room has to be a CloseupRoom5_2. It gives the
    // tests access to circles and lockDone.
    CloseupRoom5_2& cabinet() { return static_cast<CloseupRoom5_2&>(room().closeup(2)); }
    // The hotspots lie under an open close-up, so the room itself must be showing when this is
    // called.
    void open(int k) { tapRoom("closeup_btn_" + std::to_string(k)); }
    // Puts an item in the bar and lets it land in its slot.
    void give(const std::string& type) {
        // Goes straight to the inventory, past the room's puzzles, so a test can have an item
        // early or a second time.
        Inventory::addItem(type);
        h.advance(700);
    }
    // Adds a new item on each call. For one that is already in the bar, use select alone.
    void hold(const std::string& type) {
        give(type);
        select(type);
    }
    // The result is a copy, so angles kept as a start position do not follow later taps. Index 0
    // belongs to lock/circle1.
    std::vector<int> angles() {
        std::vector<int> a;
        for (auto& c : cabinet().circles)
            a.push_back(c.degrees());
        return a;
    }
    // Presses a point and not an object: whatever lies on top there gets the press, so this also
    // works for a hidden or covered object. Bounds with x 100 and width 40 give x 120.
    void pressAtMiddleOf(const DisplayObject& o) {
        auto b = o.bounds();
        pressAt({b.x + b.w / 2, b.y + b.h / 2});
    }

    // The chain up to a point, each from the room with no close-up open.
    void takeKey() {
        open(5);
        tapIn(5, "spike");
        tapBack();
        open(4);
        select("ItemTrowel");
        tapIn(4, "pipeClosed");
        tapIn(4, "key");
        tapBack();
    }
    // Ends with close-up 2 open and the lock showing, which is the state setCircles needs.
    void unlockCabinet() {
        takeKey();
        open(2);
        select("ItemKey5");
        tapIn(2, "closedLocker");
    }
    // Taps each circle until it shows its solved angle; the close-up must be open.
    void setCircles(const std::vector<int>& target) {
        // A quarter turn per tap gives four positions, so three taps reach any target; the limit
        // of four ends the loop if taps no longer turn the circle. From 270 to 90 it taps twice,
        // by way of 0. As no circle starts solved, setting the solution completes the lock on the
        // last tap of circle 3.
        for (std::size_t i = 0; i < 3; ++i)
            for (int n = 0; n < 4 && cabinet().circles[i].degrees() != target[i]; ++n)
                tapIn(2, "lock/circle" + std::to_string(i + 1));
    }
    // Joins the parts inside the bar: the selected glue tapped onto the tip gives
    // ItemScrewdriverTipWithGlue, and that tapped onto the handle gives ItemScrewdriver. The
    // second join needs the product of the first, so their order is fixed.
    void makeScrewdriver() {
        for (const char* t : {"ItemGlue", "ItemScrewdriverTip", "ItemScrewdriverHandle"})
            give(t);
        select("ItemGlue");
        h.tap(*item("ItemScrewdriverTip"));
        select("ItemScrewdriverTipWithGlue");
        h.tap(*item("ItemScrewdriverHandle"));
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_NE(item("ItemScrewdriver"), nullptr);
        h.advance(700);
    }
};

} // namespace

TEST(Room5, StartsWithEveryObjectInPlace) {
    Level5 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 5);
    EXPECT_EQ(room.closeups.size(), 5u);
    std::vector<std::string> order;
    for (auto* c : room.clickables)
        order.push_back(c->name);
    // Compares the order as well as the names, so a hotspot that is added, dropped or registered
    // in another place fails here.
    EXPECT_EQ(order, (std::vector<std::string>{"closeup_btn_1", "closeup_btn_2", "closeup_btn_3",
                                               "closeup_btn_4", "closeup_btn_5", "ventOpen",
                                               "ladder2Btn", "ladder1", "closedVent"}));
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 8u);
    EXPECT_EQ(room.get("background").currentFrame(), 1);
    for (const char* n : {"glue", "spike", "pipeClosed", "screwdriverTip", "cabinetClosed",
                          "ladder2Btn", "closedVent"})
        EXPECT_TRUE(l.obj(n).visible) << n;
    for (const char* n : {"key", "ladder1", "ladder2", "ventOpen"})
        EXPECT_FALSE(l.obj(n).visible) << n;
    // The room's ladder must leave the mouse to the cabinet's hotspot behind it, or the cabinet
    // could not be opened again to take the ladder.
    EXPECT_FALSE(l.obj("ladder1").mouseEnabled);
    EXPECT_TRUE(l.in(2, "closedLocker").visible);
    EXPECT_TRUE(l.in(2, "ladder").visible);
    EXPECT_FALSE(l.in(2, "lock").visible);
    EXPECT_FALSE(l.cabinet().lockDone);
    EXPECT_FALSE(l.in(4, "pipeOpen").visible);
    EXPECT_FALSE(l.in(4, "key").visible);
    // The circles start at the art's quarters, and not at the solution.
    const auto start = l.angles();
    for (std::size_t i = 0; i < 3; ++i) {
        auto& c = l.in(2, "lock/circle" + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(c.rotation, start[i]);
    }
    // And no circle is already where it must go: each needs a turn of its own.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(start[i], CloseupRoom5_2::kSolution[i]) << "circle" << i + 1;
}

TEST(Room5, ShelfGivesTheSpikeAndTheGlueOnceEachFromWhereTheyLay) {
    struct Case {
        const char* name;
        const char* type;
        int marks; // the step it marks, or -1
    };
    for (const Case& c : {Case{"spike", "ItemTrowel", 0}, Case{"glue", "ItemGlue", -1}}) {
        SCOPED_TRACE(c.name);
        Level5 l;
        l.open(5);
        auto& o = l.in(5, c.name);
        // Measured before the tap, while the object is still shown.
        const auto b = o.bounds();
        l.tapIn(5, c.name);
        auto* got = l.item(c.type);
        ASSERT_NE(got, nullptr);
        // It flies from where it was seen: the picture is drawn about its position.
        EXPECT_DOUBLE_EQ(got->x, o.x - Inventory::kBarX);
        EXPECT_DOUBLE_EQ(got->y, o.y);
        // The object's position has to lie within 12 units of the middle of its picture on both
        // axes; otherwise the flight to the bar would start visibly beside it.
        EXPECT_NEAR(o.x, b.x + b.w / 2, 12);
        EXPECT_NEAR(o.y, b.y + b.h / 2, 12);
        EXPECT_FALSE(o.visible);
        EXPECT_FALSE(l.obj(c.name).visible); // the room's copy too
        EXPECT_FALSE(l.tappable(o));
        // For the glue, marks is -1, which no s equals, so all eight steps must still be 0. For
        // the spike only s = 0 expects -1.
        for (std::size_t s = 0; s < 8; ++s)
            EXPECT_EQ(l.step(s), static_cast<int>(s) == c.marks ? -1 : 0) << s;
        l.h.advance(700);
        // The object is hidden by now, so the press goes to its empty place and must not yield a
        // second item.
        l.pressAtMiddleOf(o);
        int items = 0;
        for (auto* i : Inventory::slots)
            items += i != nullptr;
        EXPECT_EQ(items, 1);
    }
}

TEST(Room5, OnlyTheSpikePrisesThePipeOpenAndTheCapStaysUnderIt) {
    // The empty string means an empty bar, and a leading minus means an item that is in the bar
    // but not selected: "-ItemTrowel" becomes ItemTrowel through substr(1) and is only given.
    const char* wrong[] = {"", "ItemGlue", "ItemKey5", "-ItemTrowel"};
    for (const char* held : wrong) {
        SCOPED_TRACE(held);
        Level5 l;
        std::string h = held;
        if (!h.empty() && h[0] == '-')
            l.give(h.substr(1)); // held but not selected
        else if (!h.empty())
            l.hold(h);
        l.open(4);
        l.tapIn(4, "pipeClosed");
        EXPECT_FALSE(l.in(4, "pipeOpen").visible);
        EXPECT_FALSE(l.in(4, "key").visible);
        EXPECT_TRUE(l.obj("pipeClosed").visible);
        EXPECT_EQ(l.plays("SFXRoom2Lock"), 0);
    }
    Level5 l;
    l.hold("ItemTrowel");
    l.open(4);
    l.tapIn(4, "pipeClosed");
    EXPECT_EQ(l.item("ItemTrowel"), nullptr);
    EXPECT_TRUE(l.in(4, "pipeOpen").visible);
    EXPECT_TRUE(l.in(4, "pipeClosed").visible);
    EXPECT_TRUE(l.in(4, "key").visible);
    EXPECT_FALSE(l.obj("pipeClosed").visible);
    EXPECT_TRUE(l.obj("key").visible);
    EXPECT_EQ(l.plays("SFXRoom2Lock"), 1);
    // A second spike on the cap does nothing: it is used up only once.
    l.hold("ItemTrowel");
    // The opened pipe covers the cap: a press on its rim lands there.
    auto& cap = l.in(4, "pipeClosed");
    // The point is written in the cap's own coordinates, while hitTest and the pointer calls take
    // stage coordinates, hence the conversion.
    auto rim = cap.localToGlobal({-100, -125});
    EXPECT_EQ(l.h.stage.hitTest(rim.x, rim.y)->name, "pipeOpen");
    l.h.stage.pointerDown(rim.x, rim.y);
    l.h.stage.pointerUp(rim.x, rim.y);
    EXPECT_NE(l.item("ItemTrowel"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom2Lock"), 1);

    l.tapIn(4, "key");
    EXPECT_NE(l.item("ItemKey5"), nullptr);
    EXPECT_FALSE(l.in(4, "key").visible);
    EXPECT_FALSE(l.obj("key").visible);
    EXPECT_EQ(l.step(1), -1);
}

// Neither part needs a tool, so a fresh level is enough. Steps 2 and 3 get marked here although 0
// and 1 are still open: marking does not depend on the order of play.
TEST(Room5, HandleAndTipAreTakenOnce) {
    Level5 l;
    l.open(1);
    l.tapIn(1, "screwdriverHandle");
    EXPECT_NE(l.item("ItemScrewdriverHandle"), nullptr);
    EXPECT_FALSE(l.tappable(l.in(1, "screwdriverHandle")));
    EXPECT_EQ(l.step(2), -1);
    l.tapBack();
    l.open(3);
    l.tapIn(3, "screwdriverTip");
    EXPECT_NE(l.item("ItemScrewdriverTip"), nullptr);
    EXPECT_FALSE(l.in(3, "screwdriverTip").visible);
    EXPECT_FALSE(l.obj("screwdriverTip").visible);
    EXPECT_EQ(l.step(3), -1);
}

TEST(Room5, OnlyTheKeyShowsTheLock) {
    // ItemKey is in the list because it is the beginning of ItemKey5, so a comparison of only part
    // of the type would show up. The leading minus again means given but not selected.
    const char* wrong[] = {"", "ItemTrowel", "ItemKey", "-ItemKey5"};
    for (const char* held : wrong) {
        SCOPED_TRACE(held);
        Level5 l;
        std::string h = held;
        if (!h.empty() && h[0] == '-')
            l.give(h.substr(1));
        else if (!h.empty())
            l.hold(h);
        l.open(2);
        l.tapIn(2, "closedLocker");
        EXPECT_FALSE(l.in(2, "lock").visible);
        // The hidden circles must not react, or the lock could be solved without the key.
        EXPECT_FALSE(l.tappable(l.in(2, "lock/circle1")));
        EXPECT_EQ(l.plays("SFXRoom5LockerUnlock"), 0);
    }
    Level5 l;
    l.unlockCabinet();
    EXPECT_TRUE(l.in(2, "lock").visible);
    // The key only brings up the lock; the door stays shut until the circles are solved.
    EXPECT_TRUE(l.in(2, "closedLocker").visible);
    EXPECT_EQ(l.item("ItemKey5"), nullptr);
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(l.plays("SFXRoom5LockerUnlock"), 1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(l.tappable(l.in(2, "lock/circle" + std::to_string(k)))) << k;
}

TEST(Room5, EachTapTurnsOneCircleAQuarterClockwiseAndFourBringItBack) {
    Level5 l;
    l.unlockCabinet();
    const auto start = l.angles();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        std::vector<int> seen;
        for (int n = 0; n < 4; ++n) {
            l.tapIn(2, "lock/circle" + std::to_string(i + 1));
            seen.push_back(l.angles()[i]);
            for (std::size_t j = 0; j < 3; ++j)
                if (j != i) {
                    EXPECT_EQ(l.angles()[j], start[j]); // only the tapped one turns
                }
        }
        std::vector<int> want;
        // A start of 270 gives 0, 90, 180 and 270: the remainder keeps the angle below 360, and
        // the fourth tap ends where the circle began.
        for (int n = 1; n <= 4; ++n)
            want.push_back((start[i] + 90 * n) % 360);
        EXPECT_EQ(seen, want);
        // The picture's rotation is compared after another 500 ms on the clock. It must be back at
        // the start value itself, not at that value plus 360.
        l.h.advance(500);
        EXPECT_DOUBLE_EQ(l.in(2, "lock/circle" + std::to_string(i + 1)).rotation, start[i]);
    }
    // Three circles with four taps each make 12 turning sounds.
    EXPECT_EQ(l.plays("SFXRoom5LockerPuzzle"), 12);
    // Each circle passed its solved angle while the other two stood at unsolved ones, so the lock
    // must still be shut.
    EXPECT_FALSE(l.cabinet().lockDone);
}

TEST(Room5, TheCirclesOpenTheLockOnTheTapThatCompletesThem) {
    struct Run {
        int circle;
        int extraTurns; // full turns before it stops at its solution
    };
    // Every case leaves the circles on the solution but finishes on a different tap. In the last
    // one, circle index 0 makes one full extra turn and index 2 makes two, all while index 1 is
    // still unsolved.
    const std::vector<std::vector<Run>> cases = {
        {{0, 0}, {1, 0}, {2, 0}},
        {{2, 0}, {1, 0}, {0, 0}},
        {{1, 0}, {2, 0}, {0, 0}},
        {{0, 1}, {2, 2}, {1, 0}}, // passing through the solution alone opens nothing
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        Level5 l;
        l.unlockCabinet();
        const auto start = l.angles();
        for (const Run& r : cases[n]) {
            // The number of quarter turns still needed. From 270 to 90 the difference is -180, so
            // -2 quarters, plus 4 is 2 taps. Adding 4 is needed because % keeps the sign in C++
            // and a negative count would skip the loop.
            int taps = ((CloseupRoom5_2::kSolution[r.circle] - start[r.circle]) / 90 + 4) % 4 +
                       4 * r.extraTurns;
            for (int t = 0; t < taps; ++t) {
                // Checked before each tap, the final one included, so the lock has to complete on
                // exactly that tap and no earlier.
                EXPECT_FALSE(l.cabinet().lockDone);
                EXPECT_EQ(l.step(4), 0);
                l.tapIn(2, "lock/circle" + std::to_string(r.circle + 1));
            }
        }
        EXPECT_TRUE(l.cabinet().lockDone);
        EXPECT_EQ(l.angles(), (std::vector<int>{90, 180, 0}));
        EXPECT_EQ(l.plays("SFXRoom5LockerUnlock"), 2); // the key, then the solution
        EXPECT_EQ(l.step(4), -1);                      // at once
        EXPECT_TRUE(l.in(2, "closedLocker").visible);  // the door opens after the delay
    }
}

TEST(Room5, TheDoorOpensAfterTheDelayAndTapsMeanwhileChangeNothing) {
    Level5 l;
    l.unlockCabinet();
    l.setCircles({90, 180, 0});
    ASSERT_TRUE(l.cabinet().lockDone);
    const int turns = l.plays("SFXRoom5LockerPuzzle");
    // Stops 100 ms short of the delay, so the taps below fall between the solution and the opening
    // of the door.
    l.h.advance(CloseupRoom5_2::kOpenDelayMs - 100);
    for (int k = 1; k <= 3; ++k)
        l.tapIn(2, "lock/circle" + std::to_string(k));
    EXPECT_EQ(l.angles(), (std::vector<int>{90, 180, 0}));
    EXPECT_EQ(l.plays("SFXRoom5LockerPuzzle"), turns);
    EXPECT_TRUE(l.in(2, "closedLocker").visible);
    EXPECT_TRUE(l.obj("cabinetClosed").visible);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 0);
    // Together with the earlier wait this makes the delay plus 20 ms, the same margin as kOpened.
    l.h.advance(120);
    EXPECT_FALSE(l.in(2, "closedLocker").visible);
    EXPECT_FALSE(l.in(2, "lock").visible);
    EXPECT_FALSE(l.obj("cabinetClosed").visible);
    EXPECT_TRUE(l.obj("ladder1").visible);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 1);
    EXPECT_TRUE(l.room().closeup(2).shown()); // it opens in place; the player takes the ladder
    // A long wait after the opening shows that the delayed call does not repeat.
    l.h.advance(3000);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 1);
    EXPECT_TRUE(l.tappable(l.in(2, "ladder")));
}

TEST(Room5, TheDoorCoversTheLadderUntilItOpensAndTheRoomsLadderTakesNoPress) {
    Level5 l;
    auto& ladder = l.in(2, "ladder");
    l.open(2);
    EXPECT_FALSE(l.tappable(ladder));
    EXPECT_EQ(l.hitAtMiddleOf(ladder), "closedLocker");
    l.tapBack();
    l.unlockCabinet();
    // The door no longer reacts, yet still lies over the ladder.
    EXPECT_FALSE(l.tappable(ladder));
    auto b = ladder.bounds();
    // Presses 40 units in from the edge of the ladder's bounds instead of at the middle, as a
    // second point where the door must hold the press back.
    l.h.stage.pointerDown(b.x + b.w / 2, b.y + 40);
    l.h.stage.pointerUp(b.x + b.w / 2, b.y + 40);
    EXPECT_EQ(l.item("ItemLadder"), nullptr);
    l.setCircles({90, 180, 0});
    l.h.advance(kOpened);
    l.tapBack();

    // The room's ladder stands over the cabinet's hotspot: a press on it opens the cabinet.
    auto& ladder1 = l.obj("ladder1");
    ASSERT_TRUE(ladder1.visible);
    // The ladder is visible here but takes no mouse input, so the hit test falls through to the
    // hotspot.
    EXPECT_EQ(l.hitAtMiddleOf(ladder1), "closeup_btn_2");
    l.pressAtMiddleOf(ladder1);
    EXPECT_TRUE(l.room().closeup(2).shown());
    l.tapIn(2, "ladder");
    EXPECT_NE(l.item("ItemLadder"), nullptr);
    EXPECT_FALSE(ladder.visible);
    EXPECT_FALSE(ladder1.visible);
    EXPECT_EQ(l.step(5), -1);
    // With the ladder gone, the cabinet's place takes no key and gives nothing more.
    l.hold("ItemKey5");
    // The close-up is still open and the lock is hidden, so the press reaches whatever now lies at
    // its place. The key must neither bring the lock back nor be used up.
    l.pressAtMiddleOf(l.in(2, "lock"));
    EXPECT_FALSE(l.in(2, "lock").visible);
    EXPECT_NE(l.item("ItemKey5"), nullptr);
}

TEST(Room5, BackDuringTheDelayStillOpensTheCabinetAndClosesNothingElse) {
    Level5 l;
    l.unlockCabinet();
    l.setCircles({90, 180, 0});
    l.tapBack();
    l.open(4); // another close-up open when the cabinet's door opens
    l.h.advance(kOpened);
    EXPECT_TRUE(l.room().closeup(4).shown());
    EXPECT_FALSE(l.room().closeup(2).shown());
    // The Back button now belongs to close-up 4, so the cabinet's delayed opening must not remove
    // it.
    EXPECT_NE(l.room().backBtn, nullptr);
    EXPECT_FALSE(l.obj("cabinetClosed").visible);
    EXPECT_TRUE(l.obj("ladder1").visible);
}

TEST(Room5, LeavingTheLevelDuringTheDelayFiresNothingIntoTheGoneRoom) {
    Level5 l;
    l.unlockCabinet();
    l.setCircles({90, 180, 0});
    // From here on room() and objects taken from it must not be used; the checks below read only
    // the static instance pointer and the sound count.
    l.h.main->game->gotoRoom(3); // the room is discarded with its pending door
    l.h.advance(CloseupRoom5_2::kOpenDelayMs + 100);
    EXPECT_EQ(Room5::_instance, nullptr);
    EXPECT_EQ(l.plays("SFXRoom2OpenCase"), 0);
}

TEST(Room5, TheLadderGoesUnderTheVentOnlyWhenSelected) {
    Level5 l;
    l.give("ItemLadder");
    // The ladder is in the bar but not selected, which must count the same as not having it.
    l.tapRoom("ladder2Btn");
    EXPECT_FALSE(l.obj("ladder2").visible);
    l.hold("ItemGlue");
    l.tapRoom("ladder2Btn");
    EXPECT_FALSE(l.obj("ladder2").visible);
    EXPECT_EQ(l.plays("SFXRoom5Ladder"), 0);
    l.select("ItemLadder");
    l.tapRoom("ladder2Btn");
    EXPECT_TRUE(l.obj("ladder2").visible);
    EXPECT_EQ(l.item("ItemLadder"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom5Ladder"), 1);
    EXPECT_EQ(l.step(6), -1);
    // The vent stays within reach above the ladder.
    EXPECT_TRUE(l.tappable(l.obj("closedVent")));
}

TEST(Room5, TheScrewdriverOpensTheVentOnlyOnceTheLadderStands) {
    Level5 l;
    l.makeScrewdriver();
    l.select("ItemScrewdriver");
    l.tapRoom("closedVent");
    EXPECT_TRUE(l.obj("closedVent").visible);
    EXPECT_FALSE(l.obj("ventOpen").visible);
    // A refused use leaves the screwdriver in the bar and still selected, so the player can go on
    // without picking it again.
    EXPECT_NE(l.item("ItemScrewdriver"), nullptr);
    EXPECT_EQ(Inventory::getSelectedType(), "ItemScrewdriver");
    EXPECT_EQ(l.room().get("background").currentFrame(), 1);
    EXPECT_EQ(l.plays("SFXRoom5Vent"), 0);

    // Selecting the ladder takes the selection away from the screwdriver, and placing it leaves
    // nothing selected. The screwdriver therefore has to be chosen again before it can work on the
    // vent.
    l.hold("ItemLadder");
    l.tapRoom("ladder2Btn");
    l.tapRoom("closedVent"); // nothing selected now
    EXPECT_TRUE(l.obj("closedVent").visible);
    l.select("ItemScrewdriver");
    l.tapRoom("closedVent");
    EXPECT_FALSE(l.obj("closedVent").visible);
    EXPECT_TRUE(l.obj("ventOpen").visible);
    EXPECT_EQ(l.item("ItemScrewdriver"), nullptr);
    // The background changes to frame 2 together with the vent.
    EXPECT_EQ(l.room().get("background").currentFrame(), 2);
    EXPECT_EQ(l.plays("SFXRoom5Vent"), 1);
    EXPECT_EQ(l.room().roomState, "play");
}

TEST(Room5, TheOpenVentCompletesTheRoomOnce) {
    Level5 l;
    l.makeScrewdriver();
    l.hold("ItemLadder");
    l.tapRoom("ladder2Btn");
    l.select("ItemScrewdriver");
    l.tapRoom("closedVent");
    auto& vent = l.obj("ventOpen");
    l.tapRoom("ventOpen");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(7), -1);
    EXPECT_EQ(l.plays("Success"), 1);
    // Pressed before the clock moves on, while room 5 and the vent reference still exist. A second
    // press must not finish the room twice.
    l.pressAtMiddleOf(vent);
    EXPECT_EQ(l.plays("Success"), 1);
    // The move to the next room is not immediate, so the clock runs 900 ms before the room number
    // is read.
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 6);
}

TEST(Room5, WalkthroughByTapsMarksEveryStepInOrder) {
    Level5 l;
    // Pairs each stretch of play with the highest step done after it. The actions share one level,
    // and each begins by leaving or using the close-up in which the last one ended.
    std::vector<std::pair<std::function<void()>, int>> actions = {
        {[&] {
             l.open(5);
             l.tapIn(5, "glue"); // marks nothing
         },
         -1},
        {[&] { l.tapIn(5, "spike"); }, 0},
        {[&] {
             l.tapBack();
             l.open(4);
             l.select("ItemTrowel");
             l.tapIn(4, "pipeClosed");
             l.tapIn(4, "key");
         },
         1},
        {[&] {
             l.tapBack();
             l.open(1);
             l.tapIn(1, "screwdriverHandle");
         },
         2},
        {[&] {
             l.tapBack();
             l.open(3);
             l.tapIn(3, "screwdriverTip");
         },
         3},
        {[&] {
             l.tapBack();
             l.open(2);
             l.select("ItemKey5");
             l.tapIn(2, "closedLocker");
             l.setCircles({90, 180, 0});
         },
         4},
        {[&] {
             l.h.advance(kOpened);
             l.tapIn(2, "ladder");
         },
         5},
        {[&] {
             l.tapBack();
             l.select("ItemLadder");
             l.tapRoom("ladder2Btn");
         },
         6},
        {[&] {
             // Lets the items land before they are tapped in the bar, and likewise after each
             // join, since the next tap is aimed at the item itself.
             l.h.advance(700);
             l.select("ItemGlue");
             l.h.tap(*l.item("ItemScrewdriverTip"));
             l.h.advance(700);
             l.select("ItemScrewdriverTipWithGlue");
             l.h.tap(*l.item("ItemScrewdriverHandle"));
             l.h.advance(700);
             l.select("ItemScrewdriver");
             l.tapRoom("closedVent");
             l.tapRoom("ventOpen");
         },
         7},
    };
    for (auto& [act, marks] : actions) {
        act();
        // The index is a signed int because marks starts at -1: compared with an unsigned index,
        // -1 would become a huge number and every step would be expected as done.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(l.step(static_cast<std::size_t>(i)), i <= marks ? -1 : 0)
                << "after step " << marks << ", step " << i;
    }
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room5, OpenCloseupsCoverTheRoom) {
    Level5 l;
    // Close-ups are numbered from 1, like their hotspots.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        l.open(k);
        ASSERT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
    }
}
