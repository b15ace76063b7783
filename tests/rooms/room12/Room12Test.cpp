/*
 * Plays level 12 by taps and checks what they change in the room view, the close-ups, the
 * inventory, the sounds and the walkthrough steps. The fixture's helpers follow the item chain:
 * the hairpin frees the key, the key opens the hatch, and rings drawn with the marker bring down
 * the painting, whose safe holds the emerald for the glass door. Helpers build on one another and
 * assume a certain view is showing, so their order matters. The painting and the safe act after a
 * delay, so tests advance the clock before looking at the result. Looped cases build a new Level12
 * so that no state carries over.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room12.h"
#include "museum/rooms/room12/CloseupRoom12_4.h"

#include <functional>

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room12;
using museum::rooms::room12::CloseupRoom12_4;

namespace {

// Level 12 entered from the level select, played through real hit testing on the real art.
struct Level12 : testing_support::RoomFixture<Room12> {
    Level12() : RoomFixture(12) {}

    // The tap goes to the room's own hotspot, so the room view must be showing; a close-up still
    // open has to be left with tapBack first.
    void open(int k) { tapRoom("closeup_btn_" + std::to_string(k)); }
    // Takes what close-up k holds and goes back to the room.
    void take(int k, const char* name) {
        open(k);
        tapIn(k, name);
        tapBack();
    }
    void takeHairpin() { take(3, "pin"); }
    void takeMarker() { take(1, "marker"); }
    // Starts and ends in the room view with the key in the inventory. It takes the hairpin itself,
    // so a test that has already taken it cannot call this as well.
    void pushKeyOut() {
        takeHairpin();
        open(6);
        select("ItemHairpin");
        tapIn(6, "key");
        tapBack();
    }
    // Leaves close-up 2 open, so a caller can tap the photo behind the hatch at once but must call
    // tapBack before using the room.
    void openHatch() {
        pushKeyOut();
        open(2);
        select("ItemKeyRoom12");
        tapIn(2, "hatchBtn");
    }
    // The cast is unchecked, so it holds only while the room's close-up 4 is a CloseupRoom12_4.
    CloseupRoom12_4& painting() { return static_cast<CloseupRoom12_4&>(room().closeup(4)); }
    // With the painting's close-up open: rings each spot, selecting the marker for each.
    void ring(std::initializer_list<int> spots) {
        for (int s : spots) {
            // A ring drops the selection, so without this the second spot in the list would stay
            // unmarked.
            select("ItemMarker");
            tapIn(4, "p" + std::to_string(s));
        }
    }
    // The painting has given way: the dial safe is shown in its open close-up.
    void showSafe() {
        takeMarker();
        open(4);
        // Spot 0 is left out because 1 to 6 are enough to bring the painting down.
        ring({1, 2, 3, 4, 5, 6});
        // The painting goes by a delayed call; the extra 50 ms put the clock just past it.
        h.advance(CloseupRoom12_4::kGiveWayMs + 50);
    }
    // Needs close-up 4 open with the dial showing. Each character names a button, so "2575" taps
    // b2, b5, b7 and b5 in turn.
    void dial(const std::string& digits) {
        for (char c : digits)
            tapIn(4, std::string("b") + c);
    }
    // Runs the whole painting branch from the room view and returns there holding ItemDiamond. The
    // marker is gone by then, used up when the painting gave way.
    void takeEmerald() {
        showSafe();
        dial("2575");
        h.advance(CloseupRoom12_4::kOpenMs + 50);
        tapIn(4, "diamond");
        tapBack();
    }
    bool safeOpen() { return in(4, "safe_open").visible; }
    // Presses the centre of the object's bounds without asking whether the object is visible, so a
    // test can press the place where something used to be.
    std::string pressMiddleOf(const DisplayObject& o) {
        auto b = o.bounds();
        return pressAt({b.x + b.w / 2, b.y + b.h / 2});
    }
};

} // namespace

TEST(Room12, StartsWithEveryObjectInPlace) {
    Level12 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 12);
    EXPECT_EQ(room.numCloseups, 6);
    std::vector<std::string> names;
    for (auto* c : room.clickables)
        names.push_back(c->name);
    // Vectors compare element by element, so this fixes the order of the clickables as well as
    // their names.
    EXPECT_EQ(names, (std::vector<std::string>{"closeup_btn_1", "closeup_btn_2", "closeup_btn_3",
                                               "closeup_btn_4", "closeup_btn_5", "closeup_btn_6",
                                               "door_open", "door_btn"}));
    // The ten answers are the walkthrough steps that step() and doneSteps() number from 0 to 9.
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 10u);
    for (const char* n : {"pin", "marker", "table", "door_btn"})
        EXPECT_TRUE(l.obj(n).visible) << n;
    for (const char* n : {"ceiling_door", "carpet", "note", "door_open", "wall_safe"})
        EXPECT_FALSE(l.obj(n).visible) << n;
    // Visibility alone would not show that a hotspot can be used; hit testing at its middle also
    // proves that nothing else lies over it there.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(l.hitAtMiddleOf(l.obj("closeup_btn_" + std::to_string(k))),
                  "closeup_btn_" + std::to_string(k));

    EXPECT_FALSE(l.in(1, "painting").visible);
    EXPECT_TRUE(l.in(2, "hatchBtn").visible);
    EXPECT_FALSE(l.in(2, "open").visible);
    EXPECT_FALSE(l.in(2, "painting").visible);
    for (int i = 0; i < CloseupRoom12_4::kSpots; ++i) {
        auto& p = l.in(4, "p" + std::to_string(i));
        EXPECT_TRUE(p.visible);
        // A spot is visible but fully transparent until it is ringed, so it can take the tap that
        // turns its alpha to 1.
        EXPECT_EQ(p.alpha, 0);
    }
    for (int d = 0; d <= 9; ++d)
        EXPECT_FALSE(l.in(4, "b" + std::to_string(d)).visible) << d;
    for (const char* n : {"circleBig", "circle", "safe_closed", "safe_open", "diamond"})
        EXPECT_FALSE(l.in(4, n).visible) << n;
    EXPECT_TRUE(l.in(5, "carpetBtn").visible);
    EXPECT_TRUE(l.in(5, "note_covered").visible);
    EXPECT_FALSE(l.in(5, "carpet").visible);
    EXPECT_FALSE(l.in(5, "note_uncovered").visible);
    EXPECT_EQ(l.painting().correctCode, 0);
}

TEST(Room12, EachPickupGivesItsItemOnceAndHidesTheRoomsCopy) {
    // One pickup: the close-up and the object tapped in it, the item type it gives, the room's
    // object that vanishes with it, and the step it marks.
    struct Case {
        int closeup;
        const char* at;
        const char* item;
        const char* roomCopy;
        std::size_t step;
    };
    const Case cases[] = {{3, "pin", "ItemHairpin", "pin", 0},
                          {1, "marker", "ItemMarker", "marker", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Level12 l;
        l.open(c.closeup);
        l.tapIn(c.closeup, c.at);
        ASSERT_NE(l.item(c.item), nullptr);
        EXPECT_FALSE(l.in(c.closeup, c.at).visible);
        EXPECT_FALSE(l.obj(c.roomCopy).visible);
        EXPECT_EQ(l.doneSteps(), std::vector<int>{static_cast<int>(c.step)});
        // Presses the place the item was taken from; if that gave the item again, the count below
        // would be 2.
        l.pressMiddleOf(l.in(c.closeup, c.at));
        l.h.advance(700);
        int n = 0;
        // A slot may be null, so the pointer is tested before the type is read; the result adds 0
        // or 1.
        for (auto* i : Inventory::slots)
            n += i && i->type == c.item;
        EXPECT_EQ(n, 1);
    }
}

TEST(Room12, OnlyTheHairpinFreesTheKeyAndOnlyTheKeyOpensTheHatch) {
    Level12 l;
    l.takeMarker();
    l.open(6);
    l.tapIn(6, "key"); // nothing selected
    l.select("ItemMarker");
    l.tapIn(6, "key");
    EXPECT_TRUE(l.in(6, "key").visible);
    EXPECT_EQ(l.item("ItemKeyRoom12"), nullptr);
    l.tapBack();

    l.open(2);
    // A refused item stays selected, so the next tap tries the hatch with the wrong item and not
    // with an empty hand.
    ASSERT_EQ(Inventory::getSelectedType(), "ItemMarker"); // still selected
    l.tapIn(2, "hatchBtn");
    EXPECT_TRUE(l.in(2, "hatchBtn").visible);
    EXPECT_EQ(l.plays("SFXRoom12Door"), 0);
    l.tapBack();

    l.openHatch();
    // Both tools are used up by the one thing they open.
    EXPECT_EQ(l.item("ItemHairpin"), nullptr);
    EXPECT_EQ(l.item("ItemKeyRoom12"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom12Safepin"), 1);
    EXPECT_EQ(l.plays("SFXRoom12Door"), 1);
    EXPECT_FALSE(l.in(2, "hatchBtn").visible);
    EXPECT_TRUE(l.in(2, "open").visible);
    EXPECT_TRUE(l.obj("ceiling_door").visible);
    // The photo lay behind the hatch, and is taken by a tap on it.
    l.tapIn(2, "painting");
    EXPECT_NE(l.item("ItemPainting"), nullptr);
    // The marker, step 1, was taken before the hairpin, step 0, yet the list reads 0, 1, 2, 3: it
    // goes by step number, not by the order of play.
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Room12, ThePhotoLiesOnTheTableOnlyWhenLaidThere) {
    Level12 l;
    l.openHatch();
    l.tapIn(2, "painting");
    l.tapBack();
    l.open(1);
    l.tapIn(1, "paintingBtn"); // nothing selected
    EXPECT_FALSE(l.in(1, "painting").visible);
    l.select("ItemPainting");
    l.tapIn(1, "paintingBtn");
    EXPECT_TRUE(l.in(1, "painting").visible);
    // The room view follows the close-up: its table object is hidden once the photo has been laid.
    EXPECT_FALSE(l.obj("table").visible);
    EXPECT_EQ(l.item("ItemPainting"), nullptr);
    // A step reads -1 once it is done and 0 while it is still open.
    EXPECT_EQ(l.step(4), -1);
}

TEST(Room12, EveryRingTakesTheMarkerAnewAndTapsWithoutItDoNothing) {
    Level12 l;
    l.takeMarker();
    l.open(4);
    l.tapIn(4, "p1"); // nothing selected
    EXPECT_EQ(l.in(4, "p1").alpha, 0);
    EXPECT_EQ(l.plays("SFXRoom12Marker"), 0);

    l.ring({1});
    EXPECT_EQ(l.in(4, "p1").alpha, 1);
    // "na" is the type reported when nothing is selected.
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    // The highlight has to go together with the selection, so every slot is checked and not just
    // the marker's.
    for (int i = 0; i < Inventory::kSlots; ++i)
        EXPECT_FALSE(Inventory::_instance->highlight(i).visible) << i;
    // A ring deselects the marker but does not use it up; the other spots still need it.
    EXPECT_NE(l.item("ItemMarker"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom12Marker"), 1);

    // The next spot without selecting again stays unmarked.
    l.tapIn(4, "p2");
    EXPECT_EQ(l.in(4, "p2").alpha, 0);
    EXPECT_EQ(l.plays("SFXRoom12Marker"), 1);
    l.ring({2});
    EXPECT_EQ(l.in(4, "p2").alpha, 1);
}

TEST(Room12, TheSixChangesRingedLetThePaintingGiveWayASecondLaterWithOrWithoutThePeak) {
    for (bool peak : {false, true}) {
        SCOPED_TRACE(peak ? "with p0" : "without p0");
        Level12 l;
        l.takeMarker();
        l.open(4);
        if (peak) l.ring({0});
        l.ring({1, 2, 3, 4, 5});
        // Five of the six changes are not enough, whether or not p0 is ringed too.
        EXPECT_EQ(l.step(5), 0);
        l.ring({6});
        EXPECT_EQ(l.step(5), -1);
        // The step is marked with the sixth ring, but the canvas stays for kGiveWayMs. This stops
        // 100 ms short of that, and the 150 ms added below end 50 ms past it.
        l.h.advance(CloseupRoom12_4::kGiveWayMs - 100);
        EXPECT_TRUE(l.in(4, "canvas").visible);
        EXPECT_FALSE(l.in(4, "safe_closed").visible);
        EXPECT_NE(l.item("ItemMarker"), nullptr);

        l.h.advance(150);
        EXPECT_FALSE(l.in(4, "canvas").visible);
        for (const char* n : {"safe_closed", "circleBig", "circle"})
            EXPECT_TRUE(l.in(4, n).visible) << n;
        for (int i = 0; i < CloseupRoom12_4::kSpots; ++i)
            EXPECT_FALSE(l.in(4, "p" + std::to_string(i)).visible) << i;
        for (int d = 0; d <= 9; ++d)
            EXPECT_TRUE(l.tappable(l.in(4, "b" + std::to_string(d)))) << d;
        // The marker is taken away when the painting goes, not at the last ring, where it was
        // still held.
        EXPECT_EQ(l.item("ItemMarker"), nullptr);
        EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
        EXPECT_EQ(l.painting().correctCode, 5);
        EXPECT_TRUE(l.obj("wall_safe").visible);
    }
}

TEST(Room12, RingsMadeInTheSecondBeforeThePaintingGivesWayDoNotStartItAgain) {
    Level12 l;
    l.takeMarker();
    l.open(4);
    l.ring({1, 2, 3, 4, 5, 6});
    // Within the second: the peak, and a change ringed again, each with the marker selected anew.
    for (const char* spot : {"p0", "p3"}) {
        l.h.advance(200);
        // The marker is the only item held, so it is in slot 0.
        l.tapSlot(0);
        ASSERT_EQ(Inventory::getSelectedType(), "ItemMarker");
        l.tapIn(4, spot);
    }
    // Six rings and the two extra ones; ringing p3 a second time plays the sound again.
    EXPECT_EQ(l.plays("SFXRoom12Marker"), 8);
    l.h.advance(CloseupRoom12_4::kGiveWayMs);
    // The dial as the player finds it, half dialled, is not set up again by a second call.
    l.dial("257");
    // Long enough for a call started by either extra ring to come due. It would play SFXRoom6Open
    // a second time.
    l.h.advance(2 * CloseupRoom12_4::kGiveWayMs);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
    // Completes 2575 only if the 257 dialled before the wait still counts.
    l.dial("5");
    l.h.advance(CloseupRoom12_4::kOpenMs + 50);
    EXPECT_TRUE(l.safeOpen());
    EXPECT_EQ(l.plays("SFXRoom3Safe"), 1);
}

TEST(Room12, LeavingTheLevelDuringEitherDelayFiresNothingIntoTheGoneRoom) {
    for (bool dialled : {false, true}) {
        SCOPED_TRACE(dialled ? "the safe opening" : "the painting giving way");
        Level12 l;
        if (dialled) {
            l.showSafe();
            l.dial("2575");
        } else {
            l.takeMarker();
            l.open(4);
            l.ring({1, 2, 3, 4, 5, 6});
        }
        l.h.main->game->gotoRoom(3); // the room is discarded with its pending call
        // The sum is longer than either delay, so whichever call was pending would have come due.
        l.h.advance(CloseupRoom12_4::kGiveWayMs + CloseupRoom12_4::kOpenMs);
        EXPECT_EQ(Room12::_instance, nullptr);
        // In the dialled case the painting had already given way inside showSafe, so its sound was
        // played once before the room was left.
        EXPECT_EQ(l.plays("SFXRoom6Open"), dialled ? 1 : 0);
        EXPECT_EQ(l.plays("SFXRoom3Safe"), 0);
    }
}

TEST(Room12, TheDialOpensOnTwoFiveSevenFiveFromAnyEarlierDigits) {
    struct Case {
        const char* digits;
        bool opens;
    };
    // The last four digits decide. In 22575 the second 2 starts the code afresh, and in 25712575
    // the 1 breaks a run of three before a full code follows. 25715 stays shut because the wrong 1
    // discards the 257 before it.
    const Case cases[] = {
        {"2575", true},
        {"575", false},
        {"12575", true},
        {"22575", true},
        {"25712575", true},
        {"1111"
         "2575",
         true},
        {"25715", false},
        {"5752", false},
        {"2576", false},
        {"2557", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        Level12 l;
        l.showSafe();
        l.dial(c.digits);
        l.h.advance(CloseupRoom12_4::kOpenMs + 50);
        EXPECT_EQ(l.safeOpen(), c.opens);
        EXPECT_EQ(l.in(4, "diamond").visible, c.opens);
        // Every tap clicks, right or wrong: "12575" gives five clicks though its first digit is no
        // part of the code.
        EXPECT_EQ(l.plays("SFXRoom3BoxClick"), static_cast<int>(std::string(c.digits).size()));
        if (c.opens) {
            EXPECT_FALSE(l.in(4, "circleBig").visible);
            EXPECT_FALSE(l.in(4, "circle").visible);
            for (int d = 0; d <= 9; ++d)
                EXPECT_FALSE(l.in(4, "b" + std::to_string(d)).visible) << d;
        }
    }
}

TEST(Room12, ThePointerTurnsToEachDigitTapped) {
    Level12 l;
    l.showSafe();
    auto& pointer = l.in(4, "circle");
    EXPECT_EQ(pointer.rotation, 0); // at 0, which no code starts with
    // The order makes the pointer turn both ways and come back to 0, with each turn starting where
    // the last one ended.
    for (int d : {3, 7, 0, 9, 5, 1}) {
        SCOPED_TRACE(d);
        auto& b = l.in(4, "b" + std::to_string(d));
        l.tapIn(4, "b" + std::to_string(d));
        // The pointer's tip, drawn upright, lies on the button it was turned to.
        auto tip = pointer.localToGlobal({0, -150});
        // localToGlobal has applied the pointer's rotation to the tip, so the button's bounds are
        // taken in global coordinates as well.
        auto r = b.bounds();
        EXPECT_TRUE(r.contains(tip.x, tip.y)) << tip.x << "," << tip.y;
    }
}

TEST(Room12, TheEmeraldIsTakenOnceAndMarksBothOfItsSteps) {
    Level12 l;
    l.takeEmerald();
    EXPECT_NE(l.item("ItemDiamond"), nullptr);
    EXPECT_EQ(l.step(7), -1);
    EXPECT_EQ(l.step(8), -1);
    EXPECT_FALSE(l.in(4, "diamond").visible);
}

TEST(Room12, TheRugLiftsAtAnyTimeAndBaresTheSumInTheRoomToo) {
    Level12 l;
    l.open(5);
    l.tapIn(5, "carpetBtn");
    EXPECT_FALSE(l.in(5, "carpetBtn").visible);
    EXPECT_FALSE(l.in(5, "note_covered").visible);
    EXPECT_TRUE(l.in(5, "carpet").visible);
    EXPECT_TRUE(l.in(5, "note_uncovered").visible);
    EXPECT_TRUE(l.obj("carpet").visible);
    EXPECT_TRUE(l.obj("note").visible);
    // Step 6 is the only one done, which shows that lifting the rug needs no earlier step.
    EXPECT_EQ(l.doneSteps(), std::vector<int>{6});
    l.tapBack();
    // The lifted rug leaves its hotspot reachable.
    EXPECT_EQ(l.hitAtMiddleOf(l.obj("closeup_btn_5")), "closeup_btn_5");
}

TEST(Room12, TheGlassTakesOnlyTheEmeraldAndOnlyTheCutDoorwayCompletesTheRoom) {
    Level12 l;
    l.takeEmerald();
    l.takeHairpin();
    l.tapRoom("door_btn"); // nothing selected
    // The hairpin serves as a wrong item here, which is why it was taken although the door has no
    // use for it.
    l.select("ItemHairpin");
    l.tapRoom("door_btn");
    EXPECT_TRUE(l.obj("door_btn").visible);
    EXPECT_FALSE(l.obj("door_open").visible);
    EXPECT_EQ(l.plays("SFXRoom12Glass"), 0);
    EXPECT_EQ(l.room().roomState, "play");

    l.select("ItemDiamond");
    l.tapRoom("door_btn");
    EXPECT_FALSE(l.obj("door_btn").visible);
    EXPECT_TRUE(l.obj("door_open").visible);
    EXPECT_EQ(l.item("ItemDiamond"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom12Glass"), 1);
    // Cutting the glass only opens the doorway; the room is over and step 9 marked when the
    // doorway itself is tapped.
    EXPECT_EQ(l.room().roomState, "play");
    EXPECT_EQ(l.step(9), 0);

    l.tapRoom("door_open");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(9), -1);
    EXPECT_EQ(l.plays("Success"), 1);
    // The move to level 13 comes some time after the room is over, so the clock runs on before the
    // current room is read.
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 13);
}

TEST(Room12, WalkthroughByTapsMarksEveryStepInOrder) {
    Level12 l;
    // Each action starts from the state the ones before it left, so their order cannot be changed.
    // All but the last end in the room view, where the next one begins.
    std::vector<std::pair<std::function<void()>, std::vector<int>>> actions = {
        {[&] { l.takeHairpin(); }, {0}},
        {[&] { l.takeMarker(); }, {1}},
        {[&] {
             l.open(6);
             l.select("ItemHairpin");
             l.tapIn(6, "key");
             l.tapBack();
         },
         {2}},
        {[&] {
             l.open(2);
             l.select("ItemKeyRoom12");
             l.tapIn(2, "hatchBtn");
             l.tapIn(2, "painting");
             l.tapBack();
         },
         {3}},
        {[&] {
             l.open(1);
             l.select("ItemPainting");
             l.tapIn(1, "paintingBtn");
             l.tapBack();
         },
         {4}},
        {[&] {
             l.open(4);
             l.ring({1, 2, 3, 4, 5, 6});
             l.h.advance(CloseupRoom12_4::kGiveWayMs + 50);
             l.tapBack();
         },
         {5}},
        {[&] {
             l.open(5);
             l.tapIn(5, "carpetBtn");
             l.tapBack();
         },
         {6}},
        {[&] {
             // The close-up was left after the painting fell; the dial has to be there still when
             // it is opened again.
             l.open(4);
             l.dial("2575");
             l.h.advance(CloseupRoom12_4::kOpenMs + 50);
             l.tapIn(4, "diamond");
             l.tapBack();
         },
         {7, 8}},
        {[&] {
             l.select("ItemDiamond");
             l.tapRoom("door_btn");
             l.tapRoom("door_open");
         },
         {9}},
    };
    std::vector<int> want;
    for (auto& [act, steps] : actions) {
        act();
        // The expected list grows with each action, so the comparison also catches a step marked
        // too early: after the second action it must be exactly 0 and 1.
        want.insert(want.end(), steps.begin(), steps.end());
        EXPECT_EQ(l.doneSteps(), want);
    }
}
