/*
 * Plays level 15 by taps and checks that its two obstacles, the gate and the grate, open and shut
 * as the puzzle demands. Raising the weight with a chain tied to a sword opens the gate, and an
 * anvil under the weight keeps it open; putting out the fire gives access to a lever that raises
 * the grate once chained down. The one chain serves both, so the full solution must untie it from
 * the sword before using it on the lever. Level15 offers these stages as helpers that start in the
 * room, except those acting inside a close-up that is already open.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room15.h"

#include <string>
#include <vector>

using engine::Inventory;
using museum::rooms::Room15;

namespace {

// Level 15 entered from the level select, played through real hit testing on the real art.
struct Level15 : testing_support::RoomFixture<Room15> {
    Level15() : RoomFixture(15) {}

    // Works only from the plain room and for a hotspot that is showing: closeup_btn_1, for one,
    // stays hidden until the fire is out.
    void open(int k) { tapRoom("closeup_btn_" + std::to_string(k)); }
    // Takes what close-up k holds and goes back to the room.
    void take(int k, const char* name) {
        open(k);
        tapIn(k, name);
        tapBack();
    }
    void takeSword() {
        tapRoom("sword");
        h.advance(700);
    }
    // In the crack's close-up: the sword pushed in, then hammered home.
    void pushSword() {
        // Three objects in close-up 4 follow one another as targets: the crack takes the sword,
        // the loose sword takes the hammer, and swordIn, the hammered sword, takes the chain.
        // These helpers need close-up 4 open and their item in the bar.
        select("ItemSword");
        tapIn(4, "crack");
    }
    void hammerSword() {
        select("ItemHammerRoom15");
        tapIn(4, "sword");
    }
    void tieChain() {
        select("ItemChain");
        tapIn(4, "swordIn");
    }
    // The weight lifted by the chain on the hammered sword; back in the room.
    void liftWeight() {
        // Pushing and hammering must happen in a single visit to close-up 4, because a sword left
        // loose goes back to the bar on leaving. The hammer and the chain are therefore fetched
        // first.
        takeSword();
        take(3, "hammer");
        take(3, "chain");
        open(4);
        pushSword();
        hammerSword();
        tieChain();
        tapBack();
    }
    // Takes the anvil from close-up 5 itself and puts it down in the same visit. The placing works
    // only while the chain holds the weight up, so liftWeight has to come first.
    void placeAnvil() {
        open(5);
        tapIn(5, "anvil");
        select("ItemAnvil");
        tapIn(5, "anvilBtn");
        tapBack();
    }
    void untie() {
        // Tapping the tied chain returns it to the bar, where chainLever can use it. Whether the
        // weight then falls depends on the anvil being in place.
        open(4);
        tapIn(4, "chain");
        tapBack();
    }
    // The bucket filled at the tub of close-up k and the fire put out; back in the room.
    void putOutFire(int k = 3, const char* tub = "water") {
        // Takes the bucket itself, so it can run only once per level. The two tubs have different
        // names: water in close-up 3 and waterBtn in close-up 5, so k and tub must be passed
        // together.
        take(2, "bucket");
        open(k);
        select("ItemBucket");
        tapIn(k, tub);
        tapBack();
        select("ItemBucketWater");
        tapRoom("flame");
    }
    // In the lever's close-up: the lever pulled down and chained to the floor.
    void chainLever() {
        // leverA is the lever up and leverB the lever down. The chain must be in the bar and
        // close-up 1 open, and both taps belong to one visit, as an unchained lever springs back
        // on leaving.
        tapIn(1, "leverA");
        select("ItemChain");
        tapIn(1, "leverB");
    }
    // Reads the room's own picture. Things such as the anvil and the chain also have pictures of
    // the same name in close-ups, which in() reads, and the tests check that these agree.
    bool shown(const char* name) { return obj(name).visible; }
};

} // namespace

TEST(Room15, StartsWithTheGateShutTheGrateDownAndTheLeverOnFire) {
    Level15 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 15);
    EXPECT_EQ(room.numCloseups, 5);
    // The names are compared as a list, so the order of the clickables is checked along with their
    // number.
    std::vector<std::string> names;
    for (auto* c : room.clickables)
        names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"closeup_btn_1", "closeup_btn_2", "closeup_btn_3",
                                               "closeup_btn_4", "closeup_btn_5", "sword", "flame",
                                               "door_btn"}));
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 8u);
    for (const char* n :
         {"closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "sword", "bucket",
          "hammer", "anvil", "chain", "flame", "wTile", "gate", "leverA", "grate", "door_btn"})
        EXPECT_TRUE(l.shown(n)) << n;
    for (const char* n : {"closeup_btn_1", "swordWall", "chainPlaced", "tileReleased", "weightUp",
                          "anvilPlaced", "leverB"})
        EXPECT_FALSE(l.shown(n)) << n;
    // Visible is not enough for a hotspot, so these are also checked to take a tap. The doorway
    // does so from the start, although it has no effect while the gate or the grate is in the way.
    for (const char* n : {"closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
                          "sword", "flame", "door_btn"})
        EXPECT_TRUE(l.tappable(l.obj(n))) << n;

    // Lists for a close-up what it must show and what it must hide before the player has touched
    // anything.
    struct Start {
        int closeup;
        std::vector<const char*> shown, hidden;
    };
    const Start starts[] = {
        {1, {"leverA"}, {"leverB", "chain"}},
        {3, {"anvil", "chain", "hammer", "water"}, {}},
        {4, {"crack"}, {"sword", "swordIn", "chain"}},
        {5,
         {"anvil", "chain", "waterBtn", "anvilBtn", "wTile"},
         {"anvilPlaced", "tileReleased", "wTileComplete", "weightHeld"}},
    };
    for (const Start& s : starts) {
        for (const char* n : s.shown)
            EXPECT_TRUE(l.in(s.closeup, n).visible) << s.closeup << " " << n;
        for (const char* n : s.hidden)
            EXPECT_FALSE(l.in(s.closeup, n).visible) << s.closeup << " " << n;
    }
}

TEST(Room15, TheWholeChainMarksEveryStepInOrderAndTheDoorwayCompletesTheRoom) {
    Level15 l;
    l.liftWeight();
    // Step 0 is still missing because it needs both sword and bucket, and the bucket is fetched
    // only in putOutFire. That call therefore adds two steps at once, 0 and 6.
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{1, 2, 3}));
    l.placeAnvil();
    l.untie();
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{1, 2, 3, 4, 5}));
    l.putOutFire();
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(l.shown("flame"));
    EXPECT_TRUE(l.shown("closeup_btn_1"));
    EXPECT_EQ(l.item("ItemBucketWater"), nullptr);
    l.open(1);
    // Uses the chain that untie() put back in the bar. The gate stays open without it because the
    // weight now rests on the anvil.
    l.chainLever();
    EXPECT_TRUE(l.shown("grate")) << "the grate rises only once the player looks away";
    // Leaving the close-up is what raises the grate, so the doorway can be tried only after this
    // tap.
    l.tapBack();
    EXPECT_FALSE(l.shown("grate"));
    EXPECT_FALSE(l.shown("gate"));
    l.tapRoom("door_btn");
    EXPECT_TRUE(l.room().over());
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(Room15, StepZeroIsMarkedByTheSecondOfSwordAndBucket) {
    for (bool swordFirst : {true, false}) {
        SCOPED_TRACE(swordFirst ? "sword first" : "bucket first");
        Level15 l;
        if (swordFirst)
            l.takeSword();
        else
            l.take(2, "bucket");
        // A zero means the step is not done yet: one of the two items alone must not mark it.
        EXPECT_EQ(l.step(0), 0);
        if (swordFirst)
            l.take(2, "bucket");
        else
            l.takeSword();
        EXPECT_EQ(l.doneSteps(), std::vector<int>{0});
        // Counts one play for taking the sword out of the wall, whichever item came first.
        EXPECT_EQ(l.plays("SFXRoom15RemoveSword"), 1);
        EXPECT_FALSE(l.shown("sword"));
        EXPECT_FALSE(l.shown("bucket"));
    }
}

TEST(Room15, ASwordLeftLooseInTheCrackComesBackOnLeavingAndAHammeredOneStays) {
    Level15 l;
    l.takeSword();
    l.take(3, "hammer");
    l.open(4);
    l.pushSword();
    EXPECT_TRUE(l.in(4, "sword").visible);
    EXPECT_EQ(l.item("ItemSword"), nullptr);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{1, 2}));
    // Taken before Back, while the sword still stands in the crack, since afterwards it is hidden.
    const auto b = l.in(4, "sword").bounds();
    l.tapBack();
    EXPECT_FALSE(l.in(4, "sword").visible);
    // It flies back into the bar from the middle of the sword in the crack.
    auto* back = l.item("ItemSword");
    ASSERT_NE(back, nullptr);
    // The start is the centre of those bounds. Only x is shifted by kBarX, because items are
    // placed relative to the bar and the bar is offset sideways only.
    EXPECT_DOUBLE_EQ(back->x, b.x + b.w / 2 - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(back->y, b.y + b.h / 2);
    // The first play came from taking the sword in the room, this second one from its return out
    // of the crack. The count must stay at 2 from here on.
    EXPECT_EQ(l.plays("SFXRoom15RemoveSword"), 2);

    // Leaving from another close-up takes nothing: no sword stands in the crack.
    l.take(5, "anvil");
    EXPECT_EQ(l.plays("SFXRoom15RemoveSword"), 2);

    // The returned sword can be used again. This time it is hammered before Back, and leaving must
    // neither take it out nor play the sound again.
    l.open(4);
    l.pushSword();
    l.hammerSword();
    EXPECT_TRUE(l.in(4, "swordIn").visible);
    EXPECT_TRUE(l.shown("swordWall"));
    EXPECT_EQ(l.item("ItemHammerRoom15"), nullptr);
    l.tapBack();
    EXPECT_EQ(l.item("ItemSword"), nullptr);
    EXPECT_TRUE(l.in(4, "swordIn").visible);
    EXPECT_EQ(l.plays("SFXRoom15RemoveSword"), 2);
}

TEST(Room15, TheHammerDrivesOnlyALooseSwordAndTheChainTiesOnlyToAHammeredOne) {
    Level15 l;
    l.takeSword();
    l.take(3, "hammer");
    l.take(3, "chain");
    l.open(4);
    // Nothing stands in the crack yet: the hammer and the chain do nothing to the crack.
    for (const char* held : {"ItemHammerRoom15", "ItemChain"}) {
        l.select(held);
        l.tapIn(4, "crack");
        EXPECT_FALSE(l.in(4, "sword").visible) << held;
        // A refused item must stay in the bar; losing the hammer or the chain here would leave the
        // room without a solution.
        EXPECT_NE(l.item(held), nullptr) << held;
    }
    l.pushSword();
    // The sword is in the crack now but still loose, so the chain must be refused and the gate
    // must stay shut.
    l.select("ItemChain");
    l.tapIn(4, "sword");
    EXPECT_FALSE(l.in(4, "chain").visible);
    EXPECT_TRUE(l.shown("gate"));
    l.hammerSword();
    l.tieChain();
    EXPECT_TRUE(l.in(4, "chain").visible);
    EXPECT_EQ(l.plays("SFXRoom15Chain"), 1);
}

TEST(Room15, UntyingBeforeTheAnvilDropsTheWeightAndAfterItTheWeightRestsThereForGood) {
    Level15 l;
    l.liftWeight();
    for (const char* n : {"tileReleased", "weightUp", "chainPlaced"})
        EXPECT_TRUE(l.shown(n)) << n;
    // A gate that is not shown is an open one, and the same goes for the grate.
    EXPECT_FALSE(l.shown("gate"));
    EXPECT_FALSE(l.shown("wTile"));
    EXPECT_DOUBLE_EQ(l.obj("weightUp").y, Room15::kHeld.y);
    // Close-up 5 shows the hanging weight with a picture of its own, which has to follow what is
    // done in close-up 4.
    EXPECT_TRUE(l.in(5, "weightHeld").visible);

    // Untied with nothing under it, the weight falls back and the gate shuts; tied again, it
    // lifts again.
    l.untie();
    EXPECT_TRUE(l.shown("gate"));
    EXPECT_TRUE(l.shown("wTile"));
    for (const char* n : {"tileReleased", "weightUp", "chainPlaced"})
        EXPECT_FALSE(l.shown(n)) << n;
    EXPECT_TRUE(l.in(5, "wTile").visible);
    EXPECT_FALSE(l.in(5, "weightHeld").visible);
    EXPECT_NE(l.item("ItemChain"), nullptr);
    // Step 5 is marked by the untying itself, even though the weight fell back, while step 4 waits
    // for the anvil. That is why the list skips from 3 to 5.
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{1, 2, 3, 5}));
    // Only the chain is needed this time, as the hammered sword is still in the wall.
    l.open(4);
    l.tieChain();
    l.tapBack();
    EXPECT_FALSE(l.shown("gate"));

    l.placeAnvil();
    EXPECT_TRUE(l.shown("anvilPlaced"));
    EXPECT_EQ(l.plays("SFXRoom16Statue"), 1);
    // The same action as before the anvil with the opposite outcome: the chain comes off, but the
    // weight stays up and the gate stays open.
    l.untie();
    EXPECT_FALSE(l.shown("gate"));
    EXPECT_FALSE(l.shown("chainPlaced"));
    EXPECT_TRUE(l.shown("weightUp"));
    EXPECT_TRUE(l.shown("tileReleased"));
    EXPECT_DOUBLE_EQ(l.obj("weightUp").x, 120);
    EXPECT_DOUBLE_EQ(l.obj("weightUp").y, 384);
    EXPECT_TRUE(l.in(5, "wTileComplete").visible);
    EXPECT_TRUE(l.in(5, "tileReleased").visible);
    EXPECT_FALSE(l.in(5, "wTile").visible);

    // The crack's close-up no longer reacts, even with the chain in hand.
    l.open(4);
    // Once the weight rests on the anvil, close-up 4 must be dead. Otherwise the chain could be
    // tied there again when it is needed for the lever.
    EXPECT_FALSE(l.tappable(l.in(4, "swordIn")));
    EXPECT_FALSE(l.tappable(l.in(4, "crack")));
    l.select("ItemChain");
    l.clickOn(l.in(4, "swordIn"));
    EXPECT_FALSE(l.in(4, "chain").visible);
    EXPECT_FALSE(l.shown("chainPlaced"));
    EXPECT_NE(l.item("ItemChain"), nullptr);
}

TEST(Room15, TheAnvilGoesUnderTheWeightOnlyWhileTheChainHoldsItUp) {
    Level15 l;
    l.open(5);
    l.tapIn(5, "anvil");
    l.select("ItemAnvil");
    l.tapIn(5, "anvilBtn");
    EXPECT_FALSE(l.in(5, "anvilPlaced").visible);
    EXPECT_FALSE(l.shown("anvilPlaced"));
    // The refusal must not cost the anvil, since the second half of the test uses this same one
    // after lifting the weight.
    EXPECT_NE(l.item("ItemAnvil"), nullptr);
    EXPECT_EQ(l.plays("SFXRoom16Statue"), 0);
    // liftWeight starts from the room, so close-up 5 has to be left first. The anvil stays in the
    // bar meanwhile.
    l.tapBack();
    l.liftWeight();
    l.open(5);
    l.select("ItemAnvil");
    l.tapIn(5, "anvilBtn");
    EXPECT_TRUE(l.in(5, "anvilPlaced").visible);
    // The spot goes away once filled, so nothing more can be put there.
    EXPECT_FALSE(l.in(5, "anvilBtn").visible);
    EXPECT_EQ(l.item("ItemAnvil"), nullptr);
    EXPECT_EQ(l.step(4), -1);
}

TEST(Room15, TheAnvilAndTheChainExistOnceInBothCloseupsAndTheRoom) {
    // Each row takes one thing from one of the two close-ups that show it, and its pictures must
    // then be gone from both close-ups and from the room.
    struct Case {
        int from;
        const char* name;
        const char* item;
    };
    const Case cases[] = {{3, "anvil", "ItemAnvil"},
                          {5, "anvil", "ItemAnvil"},
                          {3, "chain", "ItemChain"},
                          {5, "chain", "ItemChain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.name);
        Level15 l;
        l.take(c.from, c.name);
        EXPECT_FALSE(l.shown(c.name));
        EXPECT_FALSE(l.in(3, c.name).visible);
        EXPECT_FALSE(l.in(5, c.name).visible);
        l.h.advance(700);
        // Counts the items of this type over all slots, skipping empty ones, which are null. A
        // result of 2 would mean that the thing could be had twice.
        int n = 0;
        for (auto* i : Inventory::slots)
            n += i && i->type == c.item;
        EXPECT_EQ(n, 1);
    }
}

TEST(Room15, EachTubFillsTheBucketOnceAndEitherDoes) {
    struct Case {
        int closeup;
        const char* tub;
    };
    for (const Case& c : {Case{3, "water"}, Case{5, "waterBtn"}}) {
        SCOPED_TRACE(c.tub);
        Level15 l;
        l.take(2, "bucket");
        l.open(c.closeup);
        // Nothing held: the tub does nothing.
        l.tapIn(c.closeup, c.tub);
        // The bucket is in the bar but not selected, and that alone must not fill it.
        EXPECT_EQ(l.plays("SFXRoom15Water"), 0);
        l.select("ItemBucket");
        l.tapIn(c.closeup, c.tub);
        EXPECT_EQ(l.plays("SFXRoom15Water"), 1);
        EXPECT_EQ(l.item("ItemBucket"), nullptr);
        l.h.advance(700);
        EXPECT_NE(l.item("ItemBucketWater"), nullptr);
        // A tub that has been used stops taking taps, while the other one keeps its own state, as
        // the rest of the loop shows.
        EXPECT_FALSE(l.in(c.closeup, c.tub).mouseEnabled);
        // The other tub still works (an empty bucket given for the test).
        const int other = c.closeup == 3 ? 5 : 3;
        l.tapBack();
        // The real bucket was used up by the first filling and cannot be picked up again, so a
        // second one is put into the bar directly.
        Inventory::addItem("ItemBucket");
        l.open(other);
        l.select("ItemBucket");
        l.tapIn(other, other == 3 ? "water" : "waterBtn");
        EXPECT_EQ(l.plays("SFXRoom15Water"), 2);
    }
}

TEST(Room15, OnlyTheBucketOfWaterPutsOutTheFire) {
    Level15 l;
    // Tried first with an empty hand and then with the empty bucket; neither may put out the fire
    // or play its sound.
    l.tapRoom("flame");
    l.take(2, "bucket");
    l.select("ItemBucket");
    l.tapRoom("flame");
    EXPECT_TRUE(l.shown("flame"));
    EXPECT_FALSE(l.shown("closeup_btn_1"));
    EXPECT_EQ(l.plays("SFXRoom15Fire"), 0);

    l.open(5);
    // The bucket may still be selected from the attempt on the flame. Selecting it a second time
    // would deselect it, so it is done only when needed.
    if (Inventory::getSelectedType() != "ItemBucket") l.select("ItemBucket");
    l.tapIn(5, "waterBtn");
    l.tapBack();
    l.select("ItemBucketWater");
    l.tapRoom("flame");
    EXPECT_FALSE(l.shown("flame"));
    EXPECT_TRUE(l.tappable(l.obj("closeup_btn_1")));
    EXPECT_EQ(l.plays("SFXRoom15Fire"), 1);
    EXPECT_EQ(l.item("ItemBucketWater"), nullptr);
    // Step 0 stays out although the bucket was taken, because the sword was never picked up in
    // this test.
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{6}));
}

TEST(Room15, TheLeverSpringsBackUnlessChainedAndChainedTheGrateRisesOnLeaving) {
    Level15 l;
    l.putOutFire();
    l.take(3, "chain");
    l.open(1);
    l.tapIn(1, "leverA");
    EXPECT_TRUE(l.in(1, "leverB").visible);
    // The room shows the lever as well, and its picture changes at once, while the close-up is
    // still open.
    EXPECT_TRUE(l.shown("leverB"));
    EXPECT_FALSE(l.shown("leverA"));
    EXPECT_EQ(l.plays("SFXRoom15Lever"), 1);
    l.tapBack();
    // One play for the pull and one for springing back, so the count rises on leaving although the
    // player did not touch the lever.
    EXPECT_EQ(l.plays("SFXRoom15Lever"), 2);
    EXPECT_TRUE(l.shown("grate"));
    EXPECT_TRUE(l.shown("leverA"));
    EXPECT_FALSE(l.shown("leverB"));
    EXPECT_TRUE(l.in(1, "leverA").visible);
    EXPECT_FALSE(l.in(1, "leverB").visible);

    l.open(1);
    l.chainLever();
    EXPECT_TRUE(l.in(1, "chain").visible);
    EXPECT_EQ(l.plays("SFXRoom3Vent"), 1);
    l.tapBack();
    EXPECT_FALSE(l.shown("grate"));
    EXPECT_TRUE(l.shown("leverB"));

    // The chain taken off the lever: the grate comes down at the next Back; tied again, it
    // rises again.
    l.open(1);
    // Taking the chain off changes nothing in the room yet: the grate stays up until Back, when
    // the lever is found unchained and springs up.
    l.tapIn(1, "chain");
    EXPECT_FALSE(l.in(1, "chain").visible);
    EXPECT_FALSE(l.shown("grate"));
    l.tapBack();
    EXPECT_TRUE(l.shown("grate"));
    EXPECT_TRUE(l.shown("leverA"));
    l.open(1);
    l.chainLever();
    // Off and on again in a single visit. The lever is still down, so the chain goes straight onto
    // leverB without another pull, and only the state on leaving counts.
    l.tapIn(1, "chain");
    l.select("ItemChain");
    l.tapIn(1, "leverB");
    l.tapBack();
    EXPECT_FALSE(l.shown("grate"));
}

TEST(Room15, TheDoorwayDoesNothingWhileTheGateOrTheGrateIsShown) {
    // The two flags say which half of the puzzle is solved. No row sets both, because the doorway
    // would then complete the room.
    struct Case {
        const char* what;
        bool openGate, raiseGrate;
    };
    const Case cases[] = {{"both shut", false, false},
                          {"only the gate open", true, false},
                          {"only the grate up", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level15 l;
        if (c.openGate) {
            // All three stages are needed for a lasting result: without the anvil, untying would
            // shut the gate again.
            l.liftWeight();
            l.placeAnvil();
            l.untie();
        }
        if (c.raiseGrate) {
            l.putOutFire();
            // The chain exists once. Had the gate been opened first, untie() would already have
            // returned it to the bar and close-up 3 would have none to take.
            if (!c.openGate) l.take(3, "chain");
            l.open(1);
            l.chainLever();
            l.tapBack();
        }
        EXPECT_EQ(l.shown("gate"), !c.openGate);
        EXPECT_EQ(l.shown("grate"), !c.raiseGrate);
        l.tapRoom("door_btn");
        EXPECT_FALSE(l.room().over());
        // Besides not ending the room, the refused tap must leave the last step unmarked.
        EXPECT_EQ(l.step(7), 0);
    }
}
