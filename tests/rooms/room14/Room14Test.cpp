/*
 * Plays level 14 by taps on a simulated game and checks what the player would notice: which
 * pictures show, what the bar holds, which sounds ran and which walkthrough steps are marked.
 * Level14 holds the solution as small helpers that build on each other, so most of them need the
 * items and hotspots left by the ones before. A test either runs that chain or puts an item
 * straight into the bar to reach its state sooner. Time moves through h.advance, in milliseconds,
 * which is how the tests look at both sides of the delayed close after the shot.
 */
#include "RoomFixture.h"

#include "museum/rooms/Room14.h"
#include "museum/rooms/room14/CloseupRoom14_1.h"

#include <algorithm>
#include <functional>

using engine::Inventory;
using museum::rooms::Room14;
using museum::rooms::room14::CloseupRoom14_1;

namespace {

// Goes through the inventory singleton without a null check, so call it only once a Level14 has
// been built.
bool holds(const std::string& type) {
    return Inventory::_instance->hasItem(type);
}

// Level 14 entered from the level select, with helpers that play it by real taps.
struct Level14 : testing_support::RoomFixture<Room14> {
    Level14() : RoomFixture(14) {}
    // The cast is unchecked and relies on close-up 1 of this room being a CloseupRoom14_1.
    // Close-ups are numbered from 1, and the reference must not be used after the room has been
    // left.
    CloseupRoom14_1& cannon() { return static_cast<CloseupRoom14_1&>(room().closeup(1)); }
    bool shown(const std::string& name) { return obj(name).visible; }

    // The chain, each step from where the last one left the player.
    void takeRopeAndStool() {
        tapRoom("rope");
        tapRoom("stool");
    }
    // Starts and ends in the room with no close-up open, as the other pickup helpers do. If the
    // matchbox is already held, taking the match yields a lit match instead of ItemMatch.
    void takeBallAndMatch() {
        tapRoom("closeup_btn_2");
        tapIn(2, "ball");
        tapIn(2, "match");
        tapBack();
    }
    // When run after takeBallAndMatch, the box meets the match in the bar, so the player ends up
    // with ItemLitMatch and neither ItemMatch nor ItemMatchbox.
    void takeGrenadeAndBox() {
        tapRoom("closeup_btn_4");
        tapIn(4, "grenade");
        tapIn(4, "box");
        tapBack();
    }
    // Needs the grenade in the bar and spends it. It also brings up closeup_btn_3, without which
    // takeKnifeAndMagazine has no hotspot to tap.
    void smashCase() {
        select("ItemGrenade");
        tapRoom("rackBtn");
    }
    void takeKnifeAndMagazine() {
        tapRoom("closeup_btn_3");
        tapIn(3, "knife");
        tapIn(3, "magazine");
        tapBack();
    }
    // The same hotspot is tapped twice on purpose: the first tap takes the cannon apart whatever
    // is selected, the second puts the stool under the barrel. Afterwards cannonBtn is hidden and
    // closeup_btn_1 has appeared.
    void propCannon() {
        tapRoom("cannonBtn");
        select("ItemStoolRoom14");
        tapRoom("cannonBtn");
    }
    void makeFuseAndPowder() {
        select("ItemRope");
        // The tap lands on the knife in the bar while the rope is selected, which combines the
        // two. item() gives null for something not held, so both knife and magazine must be in the
        // bar before this helper runs.
        h.tap(*item("ItemKnife"));
        h.advance(700);
        h.tap(*item("ItemMagazine"));
    }
    // Everything gathered and made, the cannon propped: the bar holds ball, powder, fuse and
    // lit match.
    void toCannon() {
        // The order matters: the grenade must be held before the case can be smashed, the case
        // smashed before the knife and magazine can be taken, and the cannon propped before its
        // close-up can be opened. It ends with close-up 1 open, where the loading helpers work.
        takeRopeAndStool();
        takeBallAndMatch();
        takeGrenadeAndBox();
        smashCase();
        takeKnifeAndMagazine();
        propCannon();
        makeFuseAndPowder();
        tapRoom("closeup_btn_1");
    }
    void use(const std::string& type, const std::string& target) {
        // Selecting again is skipped when the item is already selected, because a tap on the
        // selected slot deselects it and the tap on the target would then come with an empty hand.
        if (Inventory::getSelectedType() != type) select(type);
        tapIn(1, target);
    }
    // This cannonBtn is the muzzle inside close-up 1, not the room hotspot of the same name that
    // propCannon taps. The object called fuse is likewise both the touch hole to tap and the fuse
    // shown once fitted.
    void loadBall() { use("ItemCannonBall", "cannonBtn"); }
    void loadPowder() { use("ItemGunpowder", "cannonBtn"); }
    void fitFuse() { use("ItemFuseRoom14", "fuse"); }
    void light() { use("ItemLitMatch", "fuse"); }
    // Returns with close-up 1 still open and the one-second close pending, so a caller decides
    // what happens within that second.
    void fire() {
        toCannon();
        loadBall();
        loadPowder();
        fitFuse();
        light();
    }
};

} // namespace

TEST(Room14, StartsAsTheRoomIsFound) {
    Level14 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 14);
    EXPECT_EQ(room.closeups.size(), 4u);
    EXPECT_EQ(room.clickables.size(), 9u);
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 8u);
    for (const char* shown : {"closeup_btn_2", "closeup_btn_4", "rope", "stool", "rackBtn",
                              "accessories", "cannonBall", "cannonBtn", "canon", "door"})
        EXPECT_TRUE(l.shown(shown)) << shown;
    for (const char* hidden : {"closeup_btn_1", "closeup_btn_3", "rack", "knife", "magazine",
                               "canonBroken", "wheel", "canonFixed", "doorDamaged"})
        EXPECT_FALSE(l.shown(hidden)) << hidden;
    // The empty touch hole is told by alpha and not by visibility: fitFuse has to tap this very
    // object, and fitting turns its alpha from 0 to 1.
    EXPECT_EQ(l.in(1, "fuse").alpha, 0);
    EXPECT_FALSE(l.cannon().cannonLoaded);
    EXPECT_FALSE(l.cannon().powderLoaded);
    EXPECT_FALSE(l.cannon().fuseFitted());
    // Each hotspot of the room takes a tap where it is drawn.
    for (const char* spot :
         {"closeup_btn_2", "closeup_btn_4", "rope", "stool", "rackBtn", "cannonBtn"})
        EXPECT_EQ(l.hitAtMiddleOf(l.obj(spot)), spot);
}

TEST(Room14, EachCloseupHotspotOpensItsCloseupOnceItIsThere) {
    Level14 l;
    l.takeRopeAndStool();
    // The grenade goes straight into the bar, which spares the visit to close-up 4. The case must
    // be smashed and the cannon propped before the loop, since the hotspots of close-ups 3 and 1
    // are hidden until then.
    Inventory::addItem("ItemGrenade", 100, 100);
    l.smashCase();
    l.propCannon();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        l.tapRoom("closeup_btn_" + std::to_string(k));
        EXPECT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0); // it covers the whole room
        // The back button exists only while a close-up is open, so a null backBtn confirms that
        // the room is back in its plain state before the next round.
        l.tapBack();
        EXPECT_FALSE(l.room().closeup(k).shown());
        EXPECT_EQ(l.room().backBtn, nullptr);
    }
}

TEST(Room14, RopeAndStoolMarkTheirStepOnTheSecond) {
    for (bool ropeFirst : {true, false}) {
        SCOPED_TRACE(ropeFirst ? "rope first" : "stool first");
        Level14 l;
        auto& rope = l.obj("rope");
        auto& stool = l.obj("stool");
        l.tapRoom(ropeFirst ? "rope" : "stool");
        // Step 0 belongs to the pair, so the first pickup leaves the list empty in either order,
        // and only the second one adds 0.
        EXPECT_EQ(l.doneSteps(), std::vector<int>{});
        l.tapRoom(ropeFirst ? "stool" : "rope");
        EXPECT_EQ(l.doneSteps(), std::vector<int>{0});
        EXPECT_FALSE(rope.visible);
        EXPECT_FALSE(stool.visible);
        auto* r = Level14::item("ItemRope");
        auto* s = Level14::item("ItemStoolRoom14");
        // Stops the test here if an item is missing, as the lines below read through both
        // pointers.
        ASSERT_TRUE(r && s);
        // Each flies from where it was drawn.
        EXPECT_DOUBLE_EQ(r->x, rope.x - Inventory::kBarX);
        // Only x needs the shift by kBarX: items are placed relative to the bar, which is offset
        // sideways, while y is the same in the bar and in the room.
        EXPECT_DOUBLE_EQ(s->y, stool.y);
        EXPECT_EQ(l.plays("Collect"), 2);
    }
}

// Match and matchbox: whichever comes second finds the other in the bar and lights at once; that
// pickup then marks no step of its pair.
TEST(Room14, MatchAndMatchboxLightAtOnceWhenTheOtherIsHeld) {
    // Each row gives the pickups in order, then the items and steps expected at the end. The fire
    // field is the number of match sounds and also serves as a yes or no for whether the match was
    // lit.
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> taps; // close-up, object
        std::vector<const char*> held;
        std::vector<int> done;
        int fire;
    };
    // Step 1 is the pair of grenade and box, step 2 that of ball and match. In the third row the
    // match comes first and the box lights it, marking nothing; the grenade then completes its
    // pair and marks 1, and the ball marks 2, giving {1, 2}. In the first row the box comes last
    // and lights the match, so step 1 stays unmarked and only {2} remains.
    const Case cases[] = {
        {"ball, match, then grenade, box",
         {{2, "ball"}, {2, "match"}, {4, "grenade"}, {4, "box"}},
         {"ItemCannonBall", "ItemLitMatch", "ItemGrenade"},
         {2},
         1},
        {"grenade, box, then ball, match",
         {{4, "grenade"}, {4, "box"}, {2, "ball"}, {2, "match"}},
         {"ItemCannonBall", "ItemLitMatch", "ItemGrenade"},
         {1},
         1},
        {"match, then box, grenade, then ball",
         {{2, "match"}, {4, "box"}, {4, "grenade"}, {2, "ball"}},
         {"ItemCannonBall", "ItemLitMatch", "ItemGrenade"},
         {1, 2},
         1},
        {"ball and grenade, then match alone",
         {{4, "grenade"}, {2, "ball"}, {2, "match"}},
         {"ItemCannonBall", "ItemMatch", "ItemGrenade"},
         {2},
         0},
        {"ball and grenade, then box alone",
         {{2, "ball"}, {4, "grenade"}, {4, "box"}},
         {"ItemCannonBall", "ItemMatchbox", "ItemGrenade"},
         {1},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level14 l;
        for (auto [k, name] : c.taps) {
            l.tapRoom("closeup_btn_" + std::to_string(k));
            l.tapIn(k, name);
            EXPECT_FALSE(l.in(k, name).visible) << name;
            l.tapBack();
        }
        for (const char* t : c.held)
            EXPECT_TRUE(holds(t)) << t;
        // Without a flame the match or the box is still expected in the bar, so their absence is
        // checked only for rows where they were joined.
        if (c.fire) {
            EXPECT_FALSE(holds("ItemMatch"));
            EXPECT_FALSE(holds("ItemMatchbox"));
        }
        EXPECT_EQ(l.doneSteps(), c.done);
        EXPECT_EQ(l.plays("SFXRoom14FireMatch"), c.fire);
        // The room has its own pictures of what lies in the close-ups, and they must vanish too.
        // Every row takes both ball and grenade, so the same expectation fits them all.
        EXPECT_FALSE(l.shown("cannonBall"));
        EXPECT_FALSE(l.shown("accessories"));
    }
}

TEST(Room14, EachPickupComesOnce) {
    Level14 l;
    l.tapRoom("closeup_btn_2");
    auto& ball = l.in(2, "ball");
    auto& match = l.in(2, "match");
    // The points are recorded while the objects are still there, since the presses below go to
    // bare screen positions and not to named objects.
    const display::Point spots[] = {ball.localToGlobal({0, 0}), match.localToGlobal({0, 0})};
    l.tapIn(2, "ball");
    l.tapIn(2, "match");
    for (auto p : spots)
        l.pressAt(p); // where they lay, nothing is left to take
    // Two sounds for four presses: the repeated presses on the empty spots collected nothing.
    EXPECT_EQ(l.plays("Collect"), 2);
    EXPECT_TRUE(holds("ItemCannonBall"));
    EXPECT_TRUE(holds("ItemMatch"));
}

TEST(Room14, OnlyTheGrenadeSmashesTheCase) {
    struct Case {
        const char* what;
        const char* selected;
        bool smashed;
    };
    const Case cases[] = {
        {"nothing selected", nullptr, false},
        {"the rope", "ItemRope", false},
        {"the grenade", "ItemGrenade", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level14 l;
        // The rope and the grenade are in the bar in every row, so the rows differ only in what is
        // selected. Merely holding the grenade must not be enough.
        l.tapRoom("rope");
        Inventory::addItem("ItemGrenade", 100, 100);
        if (c.selected) l.select(c.selected);
        l.tapRoom("rackBtn");
        for (const char* n : {"rack", "closeup_btn_3", "knife", "magazine"})
            EXPECT_EQ(l.shown(n), c.smashed) << n;
        // The hotspot goes away with the glass and the grenade is spent with it; in the two
        // refused rows both stay, so the player can try again.
        EXPECT_EQ(l.shown("rackBtn"), !c.smashed);
        EXPECT_EQ(holds("ItemGrenade"), !c.smashed);
        EXPECT_EQ(l.plays("SFXRoom14Glass"), c.smashed ? 1 : 0);
    }
}

TEST(Room14, KnifeAndMagazineLeaveTheCaseAndMarkTheirStep) {
    Level14 l;
    Inventory::addItem("ItemGrenade", 100, 100);
    l.smashCase();
    l.tapRoom("closeup_btn_3");
    // Taken in the opposite order to takeKnifeAndMagazine, so that the two together show the step
    // does not depend on which comes last. The tap is in the close-up, while shown() reads the
    // room's picture of the same thing.
    l.tapIn(3, "magazine");
    EXPECT_FALSE(l.shown("magazine"));
    EXPECT_TRUE(l.shown("knife"));
    EXPECT_EQ(l.doneSteps(), std::vector<int>{});
    l.tapIn(3, "knife");
    EXPECT_FALSE(l.shown("knife"));
    EXPECT_EQ(l.doneSteps(), std::vector<int>{3});
    EXPECT_TRUE(holds("ItemKnife"));
    EXPECT_TRUE(holds("ItemMagazine"));
}

// The first press on the cannon takes it apart even with the stool selected; only a press on the
// barrel on the floor, with the stool, props it up.
TEST(Room14, CannonComesApartFirstAndTakesTheStoolSecond) {
    Level14 l;
    l.tapRoom("stool");
    l.select("ItemStoolRoom14");
    // The stool is selected here, yet this tap only breaks the cannon: the stool must still be in
    // the bar afterwards.
    l.tapRoom("cannonBtn");
    EXPECT_FALSE(l.shown("canon"));
    EXPECT_TRUE(l.shown("canonBroken"));
    EXPECT_TRUE(l.shown("wheel"));
    EXPECT_FALSE(l.shown("canonFixed"));
    EXPECT_TRUE(holds("ItemStoolRoom14"));
    EXPECT_EQ(l.plays("SFXRoom14CannonBreak"), 1);

    // Without the stool a press changes nothing.
    l.tapSlot(0); // deselect
    // "na" is what the inventory reports when nothing is selected. The test stops if the stool is
    // still selected, because the next tap would then prop the cannon and prove nothing about an
    // empty hand.
    ASSERT_EQ(Inventory::getSelectedType(), "na");
    l.tapRoom("cannonBtn");
    EXPECT_TRUE(l.shown("canonBroken"));
    EXPECT_EQ(l.plays("SFXRoom14CannonBreak"), 1);

    l.select("ItemStoolRoom14");
    l.tapRoom("cannonBtn");
    EXPECT_FALSE(l.shown("canonBroken"));
    EXPECT_TRUE(l.shown("canonFixed"));
    EXPECT_TRUE(l.shown("wheel"));
    EXPECT_TRUE(l.shown("closeup_btn_1"));
    EXPECT_FALSE(l.shown("cannonBtn"));
    EXPECT_FALSE(holds("ItemStoolRoom14"));
    EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
    EXPECT_EQ(l.doneSteps(), std::vector<int>{4});
    // The new hotspot must really receive the tap; had cannonBtn stayed active over it, the
    // close-up could not be opened.
    EXPECT_EQ(l.hitAtMiddleOf(l.obj("closeup_btn_1")), "closeup_btn_1");
}

TEST(Room14, RopeAndKnifeMakeTheFuseAndTheMagazineItsPowder) {
    Level14 l;
    l.tapRoom("rope");
    for (const char* t : {"ItemKnife", "ItemMagazine"})
        Inventory::addItem(t, 100, 100);
    l.makeFuseAndPowder();
    // The helper ends on a tap without letting time pass, so the clock runs on before the results
    // are read.
    l.h.advance(700);
    EXPECT_TRUE(holds("ItemFuseRoom14"));
    EXPECT_TRUE(holds("ItemGunpowder"));
    for (const char* gone : {"ItemRope", "ItemKnife", "ItemMagazine"})
        EXPECT_FALSE(holds(gone)) << gone;
    EXPECT_EQ(Inventory::getSelectedType(), "na");
}

// Ball and powder go in at the muzzle in either order, the fuse before or after them; the lit
// match fires only with all three, and is kept until then.
TEST(Room14, TheCannonFiresOnlyLoadedAndFused) {
    // The steps are pointers to Level14 helpers, which lets a row list them in any order and run
    // them on its own fresh level.
    struct Case {
        const char* what;
        std::vector<void (Level14::*)()> before; // done before the lit match
        bool fires;
    };
    // The four refused rows are the fuse alone and each way of leaving out one of the three parts.
    // The other three put the fuse first, last and in the middle.
    const Case cases[] = {
        {"fuse only", {&Level14::fitFuse}, false},
        {"ball and fuse", {&Level14::loadBall, &Level14::fitFuse}, false},
        {"powder and fuse", {&Level14::fitFuse, &Level14::loadPowder}, false},
        {"ball and powder, no fuse", {&Level14::loadBall, &Level14::loadPowder}, false},
        {"fuse first", {&Level14::fitFuse, &Level14::loadPowder, &Level14::loadBall}, true},
        {"fuse last", {&Level14::loadBall, &Level14::loadPowder, &Level14::fitFuse}, true},
        {"fuse between", {&Level14::loadPowder, &Level14::fitFuse, &Level14::loadBall}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level14 l;
        l.toCannon();
        for (auto step : c.before)
            (l.*step)();
        // Lighting is tried in every row, even with no fuse fitted, since the touch hole takes the
        // tap while its picture is still at alpha 0.
        l.light();
        EXPECT_EQ(holds("ItemLitMatch"), !c.fires);
        EXPECT_EQ(l.shown("doorDamaged"), c.fires);
        EXPECT_EQ(l.shown("door"), !c.fires);
        EXPECT_EQ(l.plays("SFXRoom14Cannon"), c.fires ? 1 : 0);
        EXPECT_EQ(l.in(1, "blast").visible, c.fires);
        if (c.fires) {
            EXPECT_FALSE(l.in(1, "fuse").visible);
            EXPECT_EQ(l.plays("SFXRoom14FireMatch"), 2); // once lighting the match, once now
        }
        // Holds for the firing rows as well, because no time has passed and the close comes a
        // second after the shot.
        EXPECT_TRUE(l.cannon().shown());
    }
}

TEST(Room14, LoadingTakesOnlyBallAndPowderAndShowsThem) {
    Level14 l;
    l.toCannon();
    // The wrong uses come first, while the cannon is empty, so that a refusal cannot be mistaken
    // for a part that was already loaded.
    l.use("ItemFuseRoom14", "cannonBtn"); // the fuse goes in the touch hole, not the muzzle
    l.use("ItemLitMatch", "cannonBtn");
    EXPECT_TRUE(holds("ItemFuseRoom14"));
    EXPECT_TRUE(holds("ItemLitMatch"));
    EXPECT_EQ(l.plays("SFXRoom14Powder"), 0);
    l.use("ItemCannonBall", "fuse"); // nor does the ball go in the touch hole
    EXPECT_TRUE(holds("ItemCannonBall"));
    EXPECT_FALSE(l.cannon().fuseFitted());

    l.loadBall();
    EXPECT_TRUE(l.cannon().cannonLoaded);
    EXPECT_TRUE(l.in(1, "ballIn").visible);
    EXPECT_FALSE(holds("ItemCannonBall"));
    l.loadPowder();
    EXPECT_TRUE(l.cannon().powderLoaded);
    EXPECT_TRUE(l.in(1, "powderIn").visible);
    EXPECT_FALSE(holds("ItemGunpowder"));
    // Ball and powder share one loading sound, so two plays stand for one of each.
    EXPECT_EQ(l.plays("SFXRoom14Powder"), 2);
    l.fitFuse();
    EXPECT_TRUE(l.cannon().fuseFitted());
    EXPECT_EQ(l.in(1, "fuse").alpha, 1);
    EXPECT_FALSE(holds("ItemFuseRoom14"));
    // step() gives the raw state of a walkthrough step: -1 once it is done, 0 before that.
    EXPECT_EQ(l.step(5), -1);
}

TEST(Room14, TheBlastClosesTheCannonASecondLaterAndTheDoorCompletesTheRoom) {
    Level14 l;
    l.fire();
    // Brackets the one-second delay: at 900 ms the close-up must still be open, and after 200
    // more, at 1100, it must be closed.
    l.h.advance(900);
    EXPECT_TRUE(l.cannon().shown());
    l.h.advance(200);
    EXPECT_FALSE(l.cannon().shown());
    EXPECT_EQ(l.room().backBtn, nullptr);
    EXPECT_FALSE(l.in(1, "blast").visible); // the smoke has cleared for a later look
    EXPECT_EQ(l.room().roomState, "play");  // the shot alone does not complete the room
    EXPECT_EQ(l.step(6), 0);
    EXPECT_EQ(l.hitAtMiddleOf(l.obj("doorDamaged")), "doorDamaged");
    // The tap on the broken door marks steps 6 and 7 together and ends the room. The next level
    // follows a little later, within the 900 ms advanced below.
    l.tapRoom("doorDamaged");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(6), -1);
    EXPECT_EQ(l.step(7), -1);
    EXPECT_EQ(l.plays("Success"), 1);
    EXPECT_EQ(l.h.main->gameInfo.curChapter, 14);
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 15);
}

// The delayed close shuts only the cannon's close-up, and only if it stayed open all along:
// what the player opened after Back stays open under their finger.
TEST(Room14, TheBlastsCloseLeavesAloneWhatThePlayerOpenedMeanwhile) {
    // Each row acts on the level between the shot and the moment the close is due, then names the
    // close-ups that must still be open.
    struct Case {
        const char* what;
        std::function<void(Level14&)> meanwhile;
        std::vector<int> open; // the close-ups still open at the end
    };
    // The second row matters most: the cannon's close-up is the same object when opened again, so
    // checking merely that it is open would shut it on the player. The last row opens the case
    // directly, as the cannon's close-up covers the room's hotspots.
    const Case cases[] = {
        {"back, then the table",
         [](Level14& l) {
             l.tapBack();
             l.tapRoom("closeup_btn_4");
         },
         {4}},
        {"back, then the cannon again",
         [](Level14& l) {
             l.tapBack();
             l.tapRoom("closeup_btn_1");
         },
         {1}},
        {"back only", [](Level14& l) { l.tapBack(); }, {}},
        // The cannon is not the close-up on top when the second is up: it stays below the case.
        {"the case opened over the cannon", [](Level14& l) { l.room().openCloseup(3); }, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level14 l;
        l.fire();
        // The row's action comes 400 ms after the shot, inside the second, and the 3000 ms after
        // it carry the clock well past the moment of the close.
        l.h.advance(400);
        c.meanwhile(l);
        l.h.advance(3000);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(l.room().closeup(k).shown(),
                      std::find(c.open.begin(), c.open.end(), k) != c.open.end())
                << "close-up " << k;
        // The back button must be there exactly when something is open; losing it would leave the
        // player stuck in a close-up.
        EXPECT_EQ(l.room().backBtn != nullptr, !c.open.empty());
        EXPECT_TRUE(l.shown("doorDamaged"));
        EXPECT_EQ(l.room().roomState, "play");
    }
}

// The door is taken before the second is up: the room is discarded with the close's timer, which
// must never fire into it (the sanitizers would catch a call into the freed close-up).
TEST(Room14, LeavingBeforeTheSecondIsUpLeavesNoTimerBehind) {
    Level14 l;
    l.fire();
    l.tapBack();
    l.tapRoom("doorDamaged");
    l.h.advance(900);
    ASSERT_EQ(l.h.main->game->currentRoom, 15);
    // The room is gone from here on, so nothing below may reach it through room(), cannon() or
    // obj().
    EXPECT_EQ(Room14::_instance, nullptr);
    // Runs the clock far past the second counted from the shot, so a timer left behind would get
    // its chance to fire.
    l.h.advance(2000);
}

TEST(Room14, EachActionMarksItsWalkthroughStep) {
    Level14 l;
    // The rows run in order on one level, and each list holds all steps done so far, not just the
    // new ones. Step 1 never appears: the match is taken first on this path, so the box lights it
    // and marks nothing.
    l.expectSteps({
        {"rope and stool", [&] { l.takeRopeAndStool(); }, {0}},
        {"ball and match", [&] { l.takeBallAndMatch(); }, {0, 2}},
        {"grenade and box, the match lit at once", [&] { l.takeGrenadeAndBox(); }, {0, 2}},
        {"the case smashed (no step)", [&] { l.smashCase(); }, {0, 2}},
        {"knife and magazine", [&] { l.takeKnifeAndMagazine(); }, {0, 2, 3}},
        {"the cannon propped", [&] { l.propCannon(); }, {0, 2, 3, 4}},
        {"fuse and powder made (no step)",
         [&] {
             l.makeFuseAndPowder();
             l.tapRoom("closeup_btn_1");
         },
         {0, 2, 3, 4}},
        {"loaded (no step)",
         [&] {
             l.loadBall();
             l.loadPowder();
         },
         {0, 2, 3, 4}},
        {"the fuse fitted", [&] { l.fitFuse(); }, {0, 2, 3, 4, 5}},
        {"the shot (no step)",
         [&] {
             l.light();
             // The 1100 ms let the cannon's close-up close by itself, which uncovers the room so
             // that the next row can tap the door.
             l.h.advance(1100);
         },
         {0, 2, 3, 4, 5}},
        {"the blasted door", [&] { l.tapRoom("doorDamaged"); }, {0, 2, 3, 4, 5, 6, 7}},
    });
}
