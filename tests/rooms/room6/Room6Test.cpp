/*
 * Plays level 6 by simulated taps, from the things on the floor to both ways out through the door.
 * The helpers of Level6 build on each other: the floor gives handle and lighter, these lead to the
 * two weights through the drawer and the candles, the weights open the clock's cabin, and the
 * crowbar found there removes the planks. Each helper relies on the items and the open or closed
 * close-ups left by those before it. Tests compare the objects in the close-ups with their copies
 * in the room, and check the bar, the sound counts and the eight steps, 0 for open and -1 for
 * done.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room6.h"
#include "museum/rooms/room6/CloseupRoom6_2.h"

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room6;

namespace {

// Level 6 entered from the level select, played through real hit testing on the real art.
struct Level6 : testing_support::RoomFixture<Room6> {
    Level6() : RoomFixture(6) {}

    // The candles view is nested inside close-up 2, so a name such as b2 is looked up there as
    // candles_closeup/b2.
    DisplayObject& view(const std::string& name) { return in(2, "candles_closeup/" + name); }
    bool shown(int k) { return room().closeup(k).shown(); }
    // An empty slot is a null pointer, so only the filled ones are counted.
    int items() {
        int n = 0;
        for (auto* i : Inventory::slots)
            n += i != nullptr;
        return n;
    }
    // Selects the item unless it is selected already (a second tap would deselect it).
    void hold(const std::string& type) {
        if (Inventory::getSelectedType() != type) select(type);
    }
    void deselect() {
        // A tap on the selected item deselects it. With nothing selected the pointer is null and
        // there is nothing to tap.
        if (Inventory::selectedItem) h.tap(*Inventory::selectedItem);
        ASSERT_EQ(Inventory::getSelectedType(), "na");
    }
    std::vector<int> steps() { return h.main->game->getCurAnswerState(); }
    museum::rooms::room6::CloseupRoom6_2& table() {
        // Being a cast to a reference, this throws std::bad_cast if close-up 2 is of another type,
        // so no null check is needed.
        return dynamic_cast<museum::rooms::room6::CloseupRoom6_2&>(room().closeup(2));
    }

    // Gives the handle for the drawer and the lighter for the candles, so it has to run before
    // openDrawer and lightCandles.
    void takeFloor() {
        tapRoom("closeup_btn_1");
        tapIn(1, "handle");
        tapIn(1, "lighter");
        tapBack();
    }
    // The two equal taps do different things: the first fits the selected handle, the second pulls
    // the drawer open. The tap on drawer_open then takes the iron weight, ItemLever2.
    void openDrawer() {
        tapRoom("closeup_btn_2");
        hold("ItemHandleRoom6");
        tapIn(2, "drawer_btn");
        tapIn(2, "drawer_btn");
        tapIn(2, "drawer_open");
        tapBack();
    }
    // Leaves two levels open, the table and the candles view in it, so it takes two taps on Back
    // to return to the room.
    void candlesView() {
        tapRoom("closeup_btn_2");
        tapIn(2, "candles_btn");
    }
    void tapCandle(int k) { h.tap(view("b" + std::to_string(k))); }
    // Lights the candles in the order that solves them, 2, 3, 1, and waits 600 ms because the
    // painting rises half a second after the last one. One Back leaves the view, the other the
    // table.
    void lightCandles() {
        candlesView();
        hold("ItemLighter");
        for (int k : {2, 3, 1})
            tapCandle(k);
        h.advance(600);
        tapBack();
        tapBack();
    }
    // Works only after lightCandles, since the painting's hotspot is hidden until then.
    void takeBrassWeight() {
        tapRoom("open_painting");
        tapIn(6, "lever");
        tapBack();
    }
    void takeKey() {
        tapRoom("closeup_btn_4");
        tapIn(4, "key_btn");
        tapBack();
    }
    // Needs the key in the bar and leaves the clock's close-up open, so callers can go straight on
    // to the hooks.
    void unlockClock() {
        tapRoom("closeup_btn_3");
        hold("ItemKeyRoom6");
        tapIn(3, "cabin_btn");
    }
    // Takes the floor first because both weights depend on it: the iron one needs the handle, the
    // brass one the lighter.
    void bothWeights() {
        takeFloor();
        openDrawer();
        lightCandles();
        takeBrassWeight();
    }
    // Hangs both weights on the hooks with the same target, upper_open. The cabin opens at the
    // second, and only then is lower_open there to give the crowbar.
    void takeCrowbar() {
        bothWeights();
        takeKey();
        unlockClock();
        hold("ItemLever1");
        tapIn(3, "upper_open");
        hold("ItemLever2");
        tapIn(3, "upper_open");
        tapIn(3, "lower_open");
        tapBack();
    }
    // Does not tap Back at the end: removing the planks closes the close-up by itself.
    void removePlanks() {
        takeCrowbar();
        tapRoom("closeup_btn_5");
        hold("ItemCrowbar");
        tapIn(5, "planks");
    }

};

} // namespace

TEST(Room6, StartsWithEveryObjectInPlace) {
    Level6 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 6);
    EXPECT_EQ(room.closeups.size(), 6u);
    EXPECT_EQ(room.clickables.size(), 7u);
    EXPECT_EQ(l.steps().size(), 8u);
    for (const char* n : {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4",
                          "closeup_btn_5", "handle", "lighter", "planks"})
        EXPECT_TRUE(l.obj(n).visible) << n;
    for (const char* n : {"door_open", "drawer_open", "handle_placed", "lever", "open_painting",
                          "lever1", "lever2", "clock_open", "clock_cabin_open", "f1", "f2", "f3"})
        EXPECT_FALSE(l.obj(n).visible) << n;
    for (const char* n : {"drawer_btn", "candles_btn"})
        EXPECT_TRUE(l.in(2, n).visible) << n;
    for (const char* n : {"handle_placed", "drawer_open", "lever", "f1", "f2", "f3",
                          "open_painting", "candles_closeup"})
        EXPECT_FALSE(l.in(2, n).visible) << n;
    for (const char* n : {"b1", "b2", "b3"})
        EXPECT_TRUE(l.view(n).visible) << n;
    // The lit candles are separate objects from the places that are tapped, so at the start the
    // former are hidden and the latter visible.
    for (const char* n : {"c1", "c2", "c3", "closed"})
        EXPECT_FALSE(l.view(n).visible) << n;
    EXPECT_TRUE(l.table().lastCandles.entries().empty());
    EXPECT_TRUE(l.in(3, "cabin_btn").visible);
    EXPECT_TRUE(l.in(3, "shoesCloseup").visible);
    for (const char* n : {"upper_open", "lever1_placed", "lever2_placed", "lower_open", "crowbar"})
        EXPECT_FALSE(l.in(3, n).visible) << n;
    EXPECT_TRUE(l.in(4, "key").visible);
    EXPECT_TRUE(l.in(5, "planks").visible);
    EXPECT_TRUE(l.in(6, "lever").visible);
    // The painting's hotspot is not there to press before the candles are lit.
    EXPECT_FALSE(l.tappable(l.obj("open_painting")));
}

TEST(Room6, TheFloorGivesTheHandleAndTheLighterOnce) {
    Level6 l;
    l.tapRoom("closeup_btn_1");
    auto& handle = l.in(1, "handle");
    l.tapIn(1, "handle");
    auto* got = l.item("ItemHandleRoom6");
    ASSERT_NE(got, nullptr);
    EXPECT_DOUBLE_EQ(got->x, handle.x - Inventory::kBarX); // flies from where it lay
    EXPECT_DOUBLE_EQ(got->y, handle.y);
    EXPECT_FALSE(handle.visible);
    EXPECT_FALSE(l.obj("handle").visible);
    EXPECT_EQ(l.step(0), -1);
    l.tapIn(1, "lighter");
    EXPECT_NE(l.item("ItemLighter"), nullptr);
    EXPECT_FALSE(l.obj("lighter").visible);
    // The whole list is compared, so a step marked by mistake further on would also fail.
    EXPECT_EQ(l.steps(), (std::vector<int>{-1, 0, 0, 0, 0, 0, 0, 0})); // the lighter marks nothing
    EXPECT_FALSE(l.tappable(handle));
    EXPECT_FALSE(l.tappable(l.in(1, "lighter")));
    EXPECT_EQ(l.items(), 2);
}

// The drawer takes two clicks: one with the handle selected fits it, the next opens it
// whatever is selected.
TEST(Room6, TheHandleFitsTheDrawerOnTheFirstClickAndOpensItOnTheNext) {
    // Only ItemLighter changes the run. The other two values leave nothing selected for the second
    // click, because fitting the handle has already used it up.
    for (const char* second : {"", "ItemLighter", "ItemHandleRoom6-gone"}) {
        SCOPED_TRACE(second);
        Level6 l;
        l.takeFloor();
        l.tapRoom("closeup_btn_2");
        l.tapIn(2, "drawer_btn"); // nothing selected: nothing happens
        EXPECT_FALSE(l.in(2, "handle_placed").visible);
        EXPECT_EQ(l.plays("SFXRoom6Handle"), 0);
        l.hold("ItemLighter");
        l.tapIn(2, "drawer_btn"); // the wrong item
        EXPECT_FALSE(l.in(2, "handle_placed").visible);
        l.hold("ItemHandleRoom6");
        l.tapIn(2, "drawer_btn");
        EXPECT_TRUE(l.in(2, "handle_placed").visible);
        EXPECT_TRUE(l.obj("handle_placed").visible);
        EXPECT_EQ(l.item("ItemHandleRoom6"), nullptr);
        EXPECT_EQ(Inventory::getSelectedType(), "na");
        EXPECT_EQ(l.plays("SFXRoom6Handle"), 1);
        EXPECT_FALSE(l.in(2, "drawer_open").visible); // fitted only
        EXPECT_EQ(l.plays("SFXRoom6Open"), 0);

        if (std::string(second) == "ItemLighter") l.hold("ItemLighter");
        l.tapIn(2, "drawer_btn");
        EXPECT_FALSE(l.in(2, "drawer_btn").visible);
        EXPECT_TRUE(l.in(2, "drawer_open").visible);
        EXPECT_TRUE(l.in(2, "lever").visible);
        EXPECT_TRUE(l.obj("drawer_open").visible);
        EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
        EXPECT_NE(l.item("ItemLighter"), nullptr);
        // Opening the drawer is not the step; it is marked when the weight is taken.
        EXPECT_EQ(l.step(1), 0);
    }
}

TEST(Room6, TheOpenDrawerGivesTheIronWeightOnce) {
    Level6 l;
    l.takeFloor();
    l.tapRoom("closeup_btn_2");
    l.hold("ItemHandleRoom6");
    l.tapIn(2, "drawer_btn");
    l.tapIn(2, "drawer_btn");
    auto& weight = l.in(2, "lever");
    // The weight lets a tap on it through to the open drawer.
    auto b = weight.bounds();
    // Compares addresses, so the hit must be this very object and not one with the same name. The
    // weight itself takes no press, which is why the tap below is sent to the point.
    ASSERT_EQ(l.h.stage.hitTest(b.x + b.w / 2, b.y + b.h / 2), &l.in(2, "drawer_open"));
    l.h.stage.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    l.h.stage.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    auto* got = l.item("ItemLever2");
    ASSERT_NE(got, nullptr);
    EXPECT_DOUBLE_EQ(got->x, weight.x - Inventory::kBarX);
    EXPECT_FALSE(weight.visible);
    EXPECT_EQ(l.step(1), -1);
    l.tapIn(2, "drawer_open");
    // The handle was used up on the drawer, so a second tap on the empty drawer must leave the
    // count at two.
    EXPECT_EQ(l.items(), 2); // the lighter and one weight
}

TEST(Room6, CandlesLightInTheirOrderWithTheLighterAndGoOutAtATap) {
    // Digits tap candle 1 to 3; 'n' deselects the lighter, 'l' selects it again.
    struct Case {
        const char* taps;
        const char* lit; // the candles burning at the end
        bool solved;
    };
    // The lock is solved when the last three taps since any candle went out lit 2, 3 and 1 in that
    // order. In "23331" the third tap puts 3 out, which clears the order, so 3 and 1 alone are too
    // few although all three burn. In "22231" the candle is out again after the second tap, and
    // the three that follow count in full.
    const Case cases[] = {
        {"231", "123", true},       {"123", "123", false}, // all three lit in the wrong order
        {"123123231", "123", true}, // put out all three, then the right order
        {"23331", "123", false},    // 2 and 3, 3 out, 3 and 1: restarted at the putting out
        {"22231", "123", true},     // lit and put out first, then the right order
        {"312", "123", false},      {"n2", "", false}, // no lighter: an unlit candle stays out
        {"2n2", "", false},                            // a lit candle goes out without the lighter
        {"23n3l31", "123", false},                     // ... and that restarts the order too
        {"1n1l231", "123", true},   {"21n1l1", "12", false},
        {"3231", "12", false}, // 3 put out after 2: only 1 counts now
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        Level6 l;
        l.takeFloor();
        l.candlesView();
        l.hold("ItemLighter");
        // Counts the sounds to expect, worked out from the state before each tap and compared with
        // the played ones at the end.
        int lights = 0, outs = 0;
        for (char t : std::string(c.taps)) {
            if (t == 'n') {
                l.deselect();
            } else if (t == 'l') {
                l.hold("ItemLighter");
            } else {
                int k = t - '0';
                // Read before the tap, because the tap itself changes it: a burning candle goes
                // out, an unlit one lights only with the lighter selected.
                bool was = l.view("c" + std::string(1, t)).visible;
                bool lighter = Inventory::getSelectedType() == "ItemLighter";
                l.tapCandle(k);
                if (!was && lighter) ++lights;
                // The lighter plays no part here: a burning candle goes out even while the lighter
                // is selected.
                if (was) ++outs;
            }
            // Each candle is shown in three places, the close view, the table and the room, and
            // they have to agree after every tap, not just at the end.
            for (char k : std::string("123")) {
                bool on = l.view(std::string("c") + k).visible;
                EXPECT_EQ(l.in(2, std::string("f") + k).visible, on) << "table flame " << k;
                EXPECT_EQ(l.obj(std::string("f") + k).visible, on) << "room flame " << k;
            }
        }
        std::string lit;
        // Collects in the order 1, 2, 3 whatever the taps were, so "312" also gives "123".
        for (char k : std::string("123"))
            if (l.view(std::string("c") + k).visible) lit += k;
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(l.plays("SFXRoom6Lighter"), lights);
        EXPECT_EQ(l.plays("SFXRoom6Candle"), outs);
        EXPECT_EQ(l.step(2), c.solved ? -1 : 0);
        EXPECT_NE(l.item("ItemLighter"), nullptr); // never used up
        // Waits past the half second, so a painting that rises without a solution would be seen
        // too.
        l.h.advance(600);
        EXPECT_EQ(l.obj("open_painting").visible, c.solved);
        EXPECT_EQ(l.view("closed").visible, c.solved);
    }
}

TEST(Room6, ThePaintingRisesHalfASecondAfterTheThirdCandleAndTheCandlesStayLit) {
    Level6 l;
    l.takeFloor();
    l.candlesView();
    l.hold("ItemLighter");
    for (int k : {2, 3, 1})
        l.tapCandle(k);
    EXPECT_EQ(l.step(2), -1); // at once
    // The candles stop reacting at once, before the painting has moved; a tap during the wait
    // could otherwise put one out after the step is marked.
    for (const char* n : {"b1", "b2", "b3"})
        EXPECT_FALSE(l.tappable(l.view(n))) << n;
    // 450 ms is just before the half second and the next 100 ms take it to 550, so the rise is
    // bracketed from both sides.
    l.h.advance(450);
    EXPECT_FALSE(l.obj("open_painting").visible);
    EXPECT_FALSE(l.obj("lever").visible);
    EXPECT_FALSE(l.in(2, "open_painting").visible);
    EXPECT_FALSE(l.view("closed").visible);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 0);
    l.h.advance(100);
    EXPECT_TRUE(l.obj("open_painting").visible);
    EXPECT_TRUE(l.obj("lever").visible);
    EXPECT_TRUE(l.in(2, "open_painting").visible);
    EXPECT_TRUE(l.view("closed").visible);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
    // Taps where the candles are change nothing now.
    auto b = l.view("b2").bounds();
    // Pressed first with the lighter selected and then without it, since these are the two ways in
    // which a tap on a candle could act.
    l.h.stage.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    l.h.stage.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    l.deselect();
    l.h.stage.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    l.h.stage.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    for (const char* n : {"c1", "c2", "c3"})
        EXPECT_TRUE(l.view(n).visible) << n;
    EXPECT_EQ(l.plays("SFXRoom6Candle"), 0);
    // Back now: the room shows the raised painting, which opens the niche.
    l.tapBack();
    // The first Back left the candles view, this one leaves the table, and only then can the
    // painting in the room be reached.
    l.tapBack();
    EXPECT_TRUE(l.tappable(l.obj("open_painting")));
    l.tapRoom("open_painting");
    EXPECT_TRUE(l.shown(6));
    EXPECT_TRUE(l.room().backBtn);
}

TEST(Room6, BackFromTheCandlesViewReturnsToTheTableThenToTheRoom) {
    Level6 l;
    l.candlesView();
    EXPECT_TRUE(l.in(2, "candles_closeup").visible);
    // The view covers the table: the drawer cannot be reached through it.
    EXPECT_FALSE(l.tappable(l.in(2, "drawer_btn")));
    // Back closes the inner view first and keeps its button, because the table is still open and
    // needs it for its own return.
    l.tapBack();
    EXPECT_FALSE(l.in(2, "candles_closeup").visible);
    EXPECT_TRUE(l.shown(2));
    EXPECT_TRUE(l.room().backBtn);
    EXPECT_TRUE(l.tappable(l.in(2, "drawer_btn")));
    l.tapBack();
    EXPECT_FALSE(l.shown(2));
    EXPECT_FALSE(l.room().backBtn);
    // Coming back to the table shows the table, not the candles view.
    l.tapRoom("closeup_btn_2");
    EXPECT_FALSE(l.in(2, "candles_closeup").visible);
}

// Only an open close-up's inner view holds Back: one left shown in a closed close-up does not.
TEST(Room6, TheCandlesViewOfTheClosedTableKeepsNoOtherCloseupOpen) {
    Level6 l;
    // Set by hand, as normal play hides the view with the first Back before the table can close.
    // An open close-up 3 must then still close with a single Back.
    l.in(2, "candles_closeup").visible = true;
    l.tapRoom("closeup_btn_3");
    l.tapBack();
    EXPECT_FALSE(l.shown(3));
    EXPECT_FALSE(l.room().backBtn);
}

// The delayed rise belongs to the table close-up: leaving the level before it fires is safe.
TEST(Room6, LeavingTheLevelBeforeThePaintingRisesIsSafe) {
    Level6 l;
    l.takeFloor();
    l.candlesView();
    l.hold("ItemLighter");
    for (int k : {2, 3, 1})
        l.tapCandle(k);
    // Leaves before the half second is over, so the rise is still pending when the room goes away.
    l.h.main->game->gotoRoom(5);
    EXPECT_EQ(Room6::_instance, nullptr);
    l.h.advance(1000);
    // The drawer was not opened in this test, so a single count of this sound could come only from
    // the painting.
    EXPECT_EQ(l.plays("SFXRoom6Open"), 0);
}

TEST(Room6, TheBrassWeightBehindThePaintingIsTakenOnce) {
    Level6 l;
    l.takeFloor();
    l.lightCandles();
    l.tapRoom("open_painting");
    auto& weight = l.in(6, "lever");
    l.tapIn(6, "lever");
    ASSERT_NE(l.item("ItemLever1"), nullptr);
    EXPECT_FALSE(weight.visible);
    EXPECT_FALSE(l.obj("lever").visible);
    // Taking the weight must not lower the painting again; only the weight disappears, in the
    // niche and in the room.
    EXPECT_TRUE(l.obj("open_painting").visible);
    EXPECT_EQ(l.step(3), -1);
    EXPECT_FALSE(l.tappable(weight));
}

TEST(Room6, TheKeyComesFromTheShoesOnceByEitherWay) {
    for (bool fromClock : {false, true}) {
        SCOPED_TRACE(fromClock ? "from the clock" : "from the room");
        Level6 l;
        if (fromClock) {
            l.tapRoom("closeup_btn_3");
            l.tapIn(3, "shoesCloseup");
            // Close-up 4 replaces the clock's one instead of opening on top of it.
            EXPECT_FALSE(l.shown(3));
            EXPECT_EQ(l.plays("Click"), 1);
        } else {
            l.tapRoom("closeup_btn_4");
        }
        EXPECT_TRUE(l.shown(4));
        ASSERT_TRUE(l.room().backBtn);
        auto& key = l.in(4, "key");
        l.tapIn(4, "key_btn");
        ASSERT_NE(l.item("ItemKeyRoom6"), nullptr);
        EXPECT_FALSE(key.visible);
        EXPECT_EQ(l.step(4), -1);
        EXPECT_FALSE(l.tappable(l.in(4, "key_btn")));
        // By either way in, one Back leads straight to the room, not to the clock.
        l.tapBack();
        EXPECT_FALSE(l.shown(4));
        EXPECT_FALSE(l.room().backBtn);
        EXPECT_EQ(l.items(), 1);
    }
}

// Wrong items or none on the clock's door, its hooks and the planks: nothing changes and
// nothing is used up.
TEST(Room6, TheClockDoorTheHooksAndThePlanksRefuseTheWrongItems) {
    // Each item is tried on every target except the one it fits, so the blocks below skip the key
    // at the door, the weights at the hooks and the crowbar at the planks.
    const char* held[] = {
        "",          "ItemLighter", "ItemLever1", "ItemKeyRoom6", "ItemCrowbar", "ItemHandleRoom6",
        "ItemLever2"};
    for (const char* h : held) {
        SCOPED_TRACE(h);
        std::string type = h;
        Level6 l;
        // Adds the item only if the bar does not have it yet, because this runs up to three times
        // per item and a duplicate would hide that one was used up.
        auto hold = [&] {
            if (type.empty()) return l.deselect();
            if (!l.item(type)) Inventory::addItem(type);
            l.h.advance(700);
            l.hold(type);
        };
        l.tapRoom("closeup_btn_3");
        if (type != "ItemKeyRoom6") {
            hold();
            l.tapIn(3, "cabin_btn");
            EXPECT_FALSE(l.in(3, "upper_open").visible);
            EXPECT_FALSE(l.obj("clock_open").visible);
            EXPECT_EQ(l.plays("SFXRoom6Watch"), 0);
        }
        // Open the door with the key to try the hooks.
        Inventory::addItem("ItemKeyRoom6");
        l.h.advance(700);
        l.hold("ItemKeyRoom6");
        l.tapIn(3, "cabin_btn");
        ASSERT_TRUE(l.in(3, "upper_open").visible);
        if (type != "ItemLever1" && type != "ItemLever2") {
            // In the key's run the door has just used the key up, so the hooks are tried with
            // nothing selected instead of adding another key.
            if (type != "ItemKeyRoom6") hold();
            l.tapIn(3, "upper_open");
            EXPECT_FALSE(l.in(3, "lever1_placed").visible);
            EXPECT_FALSE(l.in(3, "lever2_placed").visible);
            EXPECT_EQ(l.plays("SFXRoom6PlacePart"), 0);
        }
        l.tapBack();
        if (type != "ItemCrowbar") {
            l.tapRoom("closeup_btn_5");
            // The key is not added again here either, for the same reason.
            if (type != "ItemKeyRoom6") hold();
            l.tapIn(5, "planks");
            EXPECT_TRUE(l.in(5, "planks").visible);
            EXPECT_TRUE(l.obj("planks").visible);
            EXPECT_FALSE(l.obj("door_open").visible);
            EXPECT_TRUE(l.shown(5));
            EXPECT_EQ(l.plays("SFXRoom6Planks"), 0);
            l.tapIn(5, "door_exit"); // the planks are still on
            EXPECT_EQ(l.room().roomState, "play");
        }
        // The key is left out because the door uses it up rightly; any other item must have
        // survived all its refusals.
        if (!type.empty() && type != "ItemKeyRoom6") {
            EXPECT_NE(l.item(type), nullptr) << "used up";
        }
    }
}

TEST(Room6, OneWeightLeavesTheCabinShutTheSecondOpensItInEitherOrder) {
    for (bool brassFirst : {true, false}) {
        SCOPED_TRACE(brassFirst ? "brass first" : "iron first");
        Level6 l;
        l.bothWeights();
        l.takeKey();
        l.unlockClock();
        EXPECT_EQ(l.item("ItemKeyRoom6"), nullptr);
        EXPECT_EQ(l.step(5), -1);
        EXPECT_TRUE(l.obj("clock_open").visible);
        EXPECT_EQ(l.plays("SFXRoom6Watch"), 1);
        // The digit completes the names of the item, the hook in the close-up and the copy in the
        // room: ItemLever1, lever1_placed and lever1.
        const char* first = brassFirst ? "1" : "2";
        const char* second = brassFirst ? "2" : "1";
        l.select(std::string("ItemLever") + first);
        l.tapIn(3, "upper_open");
        EXPECT_TRUE(l.in(3, std::string("lever") + first + "_placed").visible);
        EXPECT_TRUE(l.obj(std::string("lever") + first).visible);
        EXPECT_EQ(l.item(std::string("ItemLever") + first), nullptr);
        EXPECT_FALSE(l.in(3, "lower_open").visible);
        EXPECT_FALSE(l.obj("clock_cabin_open").visible);
        EXPECT_EQ(l.plays("SFXRoom6Open"), 2); // the drawer and the painting so far
        l.select(std::string("ItemLever") + second);
        l.tapIn(3, "upper_open");
        EXPECT_TRUE(l.in(3, "lever1_placed").visible);
        EXPECT_TRUE(l.in(3, "lever2_placed").visible);
        EXPECT_TRUE(l.in(3, "lower_open").visible);
        EXPECT_TRUE(l.in(3, "crowbar").visible);
        EXPECT_TRUE(l.obj("clock_cabin_open").visible);
        // One more than before: the first weight was silent in this count, and the cabin door
        // added the third sound.
        EXPECT_EQ(l.plays("SFXRoom6Open"), 3);
        EXPECT_EQ(l.plays("SFXRoom6PlacePart"), 2);
        EXPECT_FALSE(l.tappable(l.in(3, "upper_open")));
        // An open cabin does not mark the step; taking the crowbar does.
        EXPECT_EQ(l.step(6), 0);
        l.tapIn(3, "lower_open");
        ASSERT_NE(l.item("ItemCrowbar"), nullptr);
        EXPECT_FALSE(l.in(3, "crowbar").visible);
        EXPECT_EQ(l.step(6), -1);
        l.tapIn(3, "lower_open");
        // Handle, key and both weights have been used up by now, and the second tap on the empty
        // cabin adds nothing.
        EXPECT_EQ(l.items(), 2); // the lighter and the crowbar
    }
}

TEST(Room6, TheCrowbarTakesThePlanksOffAndClosesTheDoorCloseup) {
    Level6 l;
    l.removePlanks();
    EXPECT_EQ(l.plays("SFXRoom6Planks"), 1);
    EXPECT_EQ(l.item("ItemCrowbar"), nullptr);
    EXPECT_FALSE(l.in(5, "planks").visible);
    EXPECT_FALSE(l.obj("planks").visible);
    EXPECT_TRUE(l.obj("door_open").visible);
    // The close-up goes away without a tap on Back, and its button has to go with it, or it would
    // stay behind in the room with nothing to close.
    EXPECT_FALSE(l.shown(5));
    EXPECT_FALSE(l.room().backBtn);
    EXPECT_EQ(l.room().roomState, "play");
}

// Both ways out end in roomReady; only the room's open door marks the last step.
TEST(Room6, TheExitIsTheOpenDoorInTheRoomOrTheDoorInItsCloseup) {
    for (bool fromCloseup : {false, true}) {
        SCOPED_TRACE(fromCloseup ? "close-up" : "room");
        Level6 l;
        l.removePlanks();
        if (fromCloseup) {
            l.tapRoom("closeup_btn_5"); // the frame around the open door
            ASSERT_TRUE(l.shown(5));
            EXPECT_TRUE(l.in(5, "door_open").visible);
            l.tapIn(5, "door_exit");
        } else {
            l.tapRoom("door_open");
        }
        EXPECT_EQ(l.room().roomState, "over");
        // Leaving through the close-up finishes the room but keeps step 7 at 0.
        EXPECT_EQ(l.step(7), fromCloseup ? 0 : -1);
        EXPECT_EQ(l.plays("Success"), 1);
        EXPECT_FALSE(l.room().backBtn);
        l.h.advance(900);
        EXPECT_EQ(l.h.main->game->currentRoom, 7);
    }
}

TEST(Room6, WalkthroughByTapsMarksEveryStepInOrder) {
    Level6 l;
    // The index can be unsigned here because the first action already completes step 0, so no
    // entry needs -1. The order is fixed: unlockClock leaves the clock open, and the next action
    // hangs the weights in it.
    std::vector<std::pair<std::function<void()>, std::size_t>> actions = {
        {[&] { l.takeFloor(); }, 0},
        {[&] { l.openDrawer(); }, 1},
        {[&] { l.lightCandles(); }, 2},
        {[&] { l.takeBrassWeight(); }, 3},
        {[&] { l.takeKey(); }, 4},
        {[&] { l.unlockClock(); }, 5},
        {[&] {
             l.hold("ItemLever1");
             l.tapIn(3, "upper_open");
             l.hold("ItemLever2");
             l.tapIn(3, "upper_open");
             l.tapIn(3, "lower_open");
         },
         6},
        {[&] {
             l.tapBack();
             l.tapRoom("closeup_btn_5");
             l.hold("ItemCrowbar");
             l.tapIn(5, "planks");
             // No Back before this tap, since the planks closed their close-up when they came off.
             l.tapRoom("door_open");
         },
         7},
    };
    for (auto& [act, marks] : actions) {
        act();
        // With marks 2, steps 0 to 2 must read -1 and 3 to 7 must read 0, so a step marked too
        // early fails as well as one marked too late.
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(l.step(i), i <= marks ? -1 : 0) << "after step " << marks << ", step " << i;
    }
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room6, OpenCloseupsCoverTheRoom) {
    Level6 l;
    l.takeFloor();
    l.lightCandles(); // so that close-up 6 can be opened
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // Close-up 6 has no numbered hotspot; the raised painting opens it.
        l.tapRoom(k == 6 ? "open_painting" : "closeup_btn_" + std::to_string(k));
        ASSERT_TRUE(l.shown(k));
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
    }
}
