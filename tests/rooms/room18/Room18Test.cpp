/*
 * Plays level 18 through two long chains that meet at the door. Gel from the heater, tubes from
 * the coded drawer and the table's alcohol and stirrer make the full pot, which breaks the oven;
 * only then does the box give its cables and release the charge. The oven's state string ties
 * heater, box and machine together, so most tests read it next to what is visible. The helpers
 * follow the order of play and mostly end in the room, while potInOven leaves the heater open for
 * the temperature to be set. Tests of single rules build a fresh level per case.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room18.h"
#include "museum/rooms/room18/CloseupRoom18_2.h"
#include "museum/rooms/room18/CloseupRoom18_3.h"
#include "museum/rooms/room18/CloseupRoom18_4.h"

#include <string>
#include <vector>

using engine::Inventory;
using museum::rooms::Room18;
using museum::rooms::room18::CloseupRoom18_2;
using museum::rooms::room18::CloseupRoom18_3;
using museum::rooms::room18::CloseupRoom18_4;

namespace {

// Level 18 entered from the level select, played through real hit testing on the real art.
struct Level18 : testing_support::RoomFixture<Room18> {
    Level18() : RoomFixture(18) {}

    CloseupRoom18_2& heater() { return dynamic_cast<CloseupRoom18_2&>(room().closeup(2)); }
    CloseupRoom18_3& table() { return dynamic_cast<CloseupRoom18_3&>(room().closeup(3)); }
    CloseupRoom18_4& box() { return dynamic_cast<CloseupRoom18_4&>(room().closeup(4)); }
    std::string temperature() { return text(2, "tempField").text; }

    // Does nothing when the item is already selected, which lets the helpers name the item before
    // each use without tracking the selection.
    void hold(const std::string& type) {
        if (Inventory::getSelectedType() != type) select(type);
    }
    // Opens the heater's panel (the heater first if need be).
    void panel() {
        if (!room().closeup(2).shown()) tapRoom("closeup_btn_2");
        if (!in(2, "ovenControls").visible) tapIn(2, "ovenBtn");
    }
    void setTemperature(const std::string& t) {
        panel();
        // The display has seven values, 0 to 300 in steps of 50, so eight taps are enough to meet
        // any of them from any start. From 150, reaching "0" takes four: 200, 250, 300, 0. A value
        // off that scale ends the loop and fails the check below.
        for (int i = 0; i < 8 && temperature() != t; ++i)
            tapIn(2, "tempBtn");
        ASSERT_EQ(temperature(), t);
    }
    void closeAll() {
        // One Back may shut only a panel inside the close-up, so it is pressed until the room has
        // no Back button left.
        while (room().backBtn)
            tapBack();
    }
    void tableItems() {
        tapRoom("closeup_btn_3");
        tapIn(3, "alchoBtn");
        tapIn(3, "paddleBtn");
        closeAll();
    }
    // Needs the oven as the room starts with it, empty and unused. Making the gel shuts the panel
    // by itself, so the pot can be tapped right after the power button.
    void gelPot() {
        setTemperature("0");
        tapIn(2, "powerBtn");
        tapIn(2, "ovenGel");
        closeAll();
    }
    void cupInFlask() {
        tapRoom("closeup_btn_2");
        tapIn(2, "cupBtn");
        closeAll();
        tapRoom("closeup_btn_5");
        hold("ItemTubeWater");
        tapIn(5, "water");
        closeAll();
    }
    // Each tap turns a wheel on by one digit and 9 is followed by 0, so the number of taps equals
    // the digit only for a wheel that stands at 0.
    void wheel(int n, int times) {
        for (int i = 0; i < times; ++i)
            tapIn(3, "d" + std::to_string(n));
    }
    void drawer() {
        // Three wheels are enough for 7510, because the fourth already stands at 0.
        tapRoom("closeup_btn_3");
        wheel(1, 7);
        wheel(2, 5);
        wheel(3, 1);
        // The drawer opens 0.3 s after the last turn; the tubes cannot be tapped before that.
        h.advance(350);
        tapIn(3, "tubesInDrawer");
        closeAll();
    }
    // Everything up to the full pot in the bar.
    void fullPot() {
        // The three ingredients can be gathered in any order, but all have to be in the inventory
        // before the work at the table starts.
        tableItems();
        gelPot();
        drawer();
        tapRoom("closeup_btn_3");
        hold("ItemTubes");
        tapIn(3, "tubesBtn");
        hold("ItemAlchohol");
        // Pink and blue need alcohol first and stirring second, while the third tube only takes
        // the gel. When all three are done the finished tubes can be picked up, mixed into the pot
        // and taken away as ItemFullPot.
        tapIn(3, "pink");
        tapIn(3, "blue");
        hold("ItemPaddle");
        tapIn(3, "pinkAlcho");
        tapIn(3, "blueAlcho");
        hold("ItemGelPot");
        tapIn(3, "gelEmpty");
        tapIn(3, "tubesReadyBtn");
        hold("ItemTubesReady");
        tapIn(3, "potMixBtn");
        tapIn(3, "potReadyBtn");
        closeAll();
    }
    // The oven must be empty, with the gel pot already taken. The heater stays open because the
    // callers go on to its panel.
    void potInOven() {
        tapRoom("closeup_btn_2");
        hold("ItemFullPot");
        tapIn(2, "empty");
    }
    // Closes nothing itself: the break shuts the panel and the heater, so callers are back in the
    // room afterwards.
    void breakOven() {
        potInOven();
        setTemperature("250");
        tapIn(2, "powerBtn");
    }
    // Shares its name with the accessor above and differs by its argument. The box counts taps
    // across visits, so box(2) followed by box(1) reaches the third cable.
    void box(int taps) {
        tapRoom("closeup_btn_4");
        for (int i = 0; i < taps; ++i)
            tapIn(4, "boxBtn");
        closeAll();
    }
};

} // namespace

TEST(Room18, StartsAsTheRoomIsFound) {
    Level18 l;
    l.expectLayout(18, 6, 9, 16);
    l.expectFound({{0,
                    {},
                    {"doorOpen", "wire", "explosive", "machine", "drawer", "oven", "wires",
                     "wiresGround", "wiresFixed", "controller"}}});
    EXPECT_FALSE(l.obj("wire").mouseEnabled);
    EXPECT_EQ(l.heater().ovenState, "onEmpty");
    EXPECT_EQ(l.in(2, "machine").alpha, 0);
    EXPECT_EQ(l.in(5, "water").alpha, 0);
    // Neither the oven nor the drawer starts at what they want.
    EXPECT_NE(l.temperature(), "0");
    EXPECT_NE(l.temperature(), "250");
    EXPECT_EQ(l.table().code(), "0000");
    // Every hotspot the walkthrough presses first can be touched.
    for (const char* b : {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4",
                          "closeup_btn_5", "closeup_btn_6", "wireBtn"})
        EXPECT_TRUE(l.tappable(l.obj(b))) << b;
}

TEST(Room18, TheTemperatureStepsBy50AndGoesRoundAfter300) {
    Level18 l;
    l.panel();
    std::vector<std::string> seen;
    // One tap more than there are values, so the list shows the full round and its start again:
    // 150 goes to 200, and the eighth tap brings 200 back.
    for (int i = 0; i < 8; ++i) {
        l.tapIn(2, "tempBtn");
        seen.push_back(l.temperature());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"200", "250", "300", "0", "50", "100", "150", "200"}));
    EXPECT_EQ(l.plays("SFXRoom18Temp"), 8);
    // Back shuts the panel only, then the heater.
    l.tapBack();
    EXPECT_FALSE(l.in(2, "ovenControls").visible);
    EXPECT_TRUE(l.room().closeup(2).shown());
    l.tapBack();
    EXPECT_FALSE(l.room().closeup(2).shown());
}

TEST(Room18, TheOvenRunsOnlyAt0WhenEmptyAndAt250WithTheFullPot) {
    // Switching on anywhere else only clicks.
    struct Case {
        const char* temperature;
        bool makesGel;
    };
    // The four cases cover the value that works, the starting value, the value that is right only
    // with the full pot, and the top of the scale.
    for (const Case c :
         {Case{"0", true}, Case{"150", false}, Case{"250", false}, Case{"300", false}}) {
        Level18 l;
        l.setTemperature(c.temperature);
        l.tapIn(2, "powerBtn");
        EXPECT_EQ(l.plays("SFXRoom18Button"), 1) << c.temperature;
        EXPECT_EQ(l.heater().ovenState, c.makesGel ? "offGel" : "onEmpty") << c.temperature;
        EXPECT_EQ(l.in(2, "ovenGel").visible, c.makesGel) << c.temperature;
        EXPECT_EQ(l.obj("oven").visible, c.makesGel) << c.temperature;
        EXPECT_EQ(l.step(2), c.makesGel ? -1 : 0) << c.temperature;
        // Making the gel shuts the panel on the oven; the heater stays open.
        EXPECT_EQ(l.in(2, "ovenControls").visible, !c.makesGel) << c.temperature;
        EXPECT_TRUE(l.room().closeup(2).shown());
        if (!c.makesGel) continue;
        // A second time at 0 does nothing more.
        l.panel();
        l.tapIn(2, "powerBtn");
        EXPECT_EQ(l.plays("SFXRoom18Button"), 2);
        EXPECT_EQ(l.heater().ovenState, "offGel");
        EXPECT_TRUE(l.in(2, "ovenControls").visible);
        // Nor does 250 with the gel pot in, or once it is taken and the oven is empty.
        l.setTemperature("250");
        l.tapIn(2, "powerBtn");
        EXPECT_EQ(l.heater().ovenState, "offGel");
        // The panel was opened again above and has to be shut before the gel pot in the oven can
        // be tapped.
        l.tapBack();
        l.tapIn(2, "ovenGel");
        // An empty oven is "onEmpty" before the gel is made and "offEmpty" after the pot is taken,
        // so the state also tells whether the gel has been made.
        EXPECT_EQ(l.heater().ovenState, "offEmpty");
        EXPECT_EQ(l.step(3), -1);
        EXPECT_TRUE(l.in(2, "empty").visible);
        l.panel();
        l.tapIn(2, "powerBtn");
        EXPECT_EQ(l.heater().ovenState, "offEmpty");
        EXPECT_FALSE(l.obj("wires").visible);
    }
}

TEST(Room18, TheFullPotBreaksTheOvenAt250EvenAfterTheTemperatureWentRound) {
    Level18 l;
    l.fullPot();
    // Putting the pot together finishes steps 7 and 8; step 9 waits for the oven to break.
    EXPECT_EQ(l.step(7), -1);
    EXPECT_EQ(l.step(8), -1);
    l.potInOven();
    EXPECT_EQ(l.heater().ovenState, "offFull");
    EXPECT_FALSE(l.item("ItemFullPot"));
    // From 0 past 300 and round again to 250.
    l.setTemperature("300");
    l.tapIn(2, "tempBtn");
    EXPECT_EQ(l.temperature(), "0");
    l.setTemperature("250");
    l.tapIn(2, "powerBtn");
    EXPECT_EQ(l.heater().ovenState, "onFull");
    EXPECT_EQ(l.plays("SFXRoom18OvenBreak"), 1);
    EXPECT_EQ(l.step(9), -1);
    // The panel and the heater close: the room shows the broken oven and the opened box.
    EXPECT_FALSE(l.room().closeup(2).shown());
    EXPECT_FALSE(l.room().backBtn);
    EXPECT_FALSE(l.obj("oven").visible);
    EXPECT_FALSE(l.in(2, "gel").visible);
    EXPECT_TRUE(l.obj("wires").visible);
    EXPECT_TRUE(l.obj("closeup_btn_4").visible);
    EXPECT_TRUE(l.in(4, "open").visible);
}

TEST(Room18, TheDrawerWheelsGoRoundAndOpenOn7510) {
    Level18 l;
    l.tapRoom("closeup_btn_3");
    // Turns the last wheel right round first, which shows the carry from 9 to 0 and leaves it at
    // the 0 the code needs.
    l.wheel(4, 9);
    EXPECT_EQ(l.table().code(), "0009");
    l.wheel(4, 1);
    EXPECT_EQ(l.table().code(), "0000");
    l.wheel(1, 7);
    l.wheel(2, 5);
    l.wheel(3, 1);
    EXPECT_EQ(l.table().code(), "7510");
    // One sound per turn: 9 + 1 on the fourth wheel, then 7 + 5 + 1 on the others.
    EXPECT_EQ(l.plays("SFXRoom18PIN"), 23);
    // 0.3 s after the last turn, not before.
    l.h.advance(250);
    EXPECT_FALSE(l.in(3, "openDrawer").visible);
    l.h.advance(100);
    EXPECT_TRUE(l.in(3, "openDrawer").visible);
    EXPECT_TRUE(l.in(3, "tubesInDrawer").visible);
    EXPECT_TRUE(l.obj("drawer").visible);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(l.in(3, "d" + std::to_string(n)).mouseEnabled);
    l.tapIn(3, "tubesInDrawer");
    EXPECT_EQ(l.step(5), -1);
    // The wheels were locked when the drawer opened, so the code stays as it was solved.
    EXPECT_EQ(l.table().code(), "7510");
}

TEST(Room18, AlcoholAndStirrerLastUntilTheThirdTubeIsDone) {
    // The tubes may be finished in any order; stirring before the alcohol does nothing.
    const std::vector<std::vector<std::string>> orders = {
        {"pink", "pinkAlcho", "blue", "blueAlcho", "gelEmpty"},
        {"gelEmpty", "blue", "blueAlcho", "pink", "pinkAlcho"},
    };
    for (auto& order : orders) {
        Level18 l;
        l.tableItems();
        EXPECT_EQ(l.step(0), -1);
        l.gelPot();
        l.drawer();
        l.tapRoom("closeup_btn_3");
        l.hold("ItemTubes");
        l.tapIn(3, "tubesBtn");
        EXPECT_EQ(l.step(6), -1);
        // Stirring a tube without alcohol is refused: the tube keeps its look and no stirring is
        // heard.
        l.hold("ItemPaddle");
        l.tapIn(3, "pink");
        EXPECT_TRUE(l.in(3, "pink").visible);
        EXPECT_EQ(l.plays("SFXRoom18Stir"), 0);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string& t = order[i];
            // The name of the target decides the item: "gelEmpty" takes the gel pot, a name ending
            // in "Alcho" is ready to be stirred, and plain "pink" or "blue" still needs alcohol.
            l.hold(t == "gelEmpty"        ? "ItemGelPot"
                   : t.ends_with("Alcho") ? "ItemPaddle"
                                          : "ItemAlchohol");
            l.tapIn(3, t);
            EXPECT_FALSE(l.in(3, t).visible) << t;
            const bool last = i + 1 == order.size();
            EXPECT_EQ(l.in(3, "tubesReadyBtn").visible, last) << t;
            // Alcohol and stirrer go together with the fifth action, not with their own last use.
            // In the first order both are done with after "blueAlcho" but stay until the gel is
            // in.
            EXPECT_EQ(l.item("ItemAlchohol") != nullptr, !last) << t;
            EXPECT_EQ(l.item("ItemPaddle") != nullptr, !last) << t;
        }
        l.tapIn(3, "tubesReadyBtn");
        for (const char* gone : {"pinkMix", "blueMix", "gelMix", "tubesReadyBtn"})
            EXPECT_FALSE(l.in(3, gone).visible) << gone;
        EXPECT_TRUE(l.in(3, "potMixBtn").visible);
        l.hold("ItemTubesReady");
        l.tapIn(3, "potMixBtn");
        l.tapIn(3, "potReadyBtn");
        EXPECT_TRUE(l.in(3, "hidenPot").visible);
        EXPECT_FALSE(l.in(3, "emptyPot").visible);
        EXPECT_TRUE(l.item("ItemFullPot"));
    }
}

TEST(Room18, TheBoxWiresTheChargeOnlyAfterTheOvenBreaks) {
    Level18 l;
    // Shut before the break, however often tapped.
    l.box(3);
    // Taps on the shut box are not counted, so the first tap after the break is number one.
    EXPECT_EQ(l.box().taps, 0);
    EXPECT_FALSE(l.in(4, "c1").visible);
    l.fullPot();
    l.breakOven();
    // The charge cannot be taken before the third cable.
    l.box(2);
    EXPECT_TRUE(l.in(4, "c2").visible);
    EXPECT_FALSE(l.in(4, "c3").visible);
    EXPECT_EQ(l.plays("SFXRoom3Safe"), 2);
    // Goes back to the heater to show that the charge is refused by the oven's state and not just
    // by being hidden; for that it is made visible by force and hidden again afterwards.
    l.tapRoom("closeup_btn_2");
    l.in(2, "gel").visible = true; // even if it could be reached
    l.tapIn(2, "gel");
    EXPECT_FALSE(l.item("ItemC4"));
    EXPECT_EQ(l.heater().ovenState, "onFull");
    l.in(2, "gel").visible = false;
    l.closeAll();
    l.box(1);
    // The third cable moves the oven from "onFull" to "offReady", the state in which the charge
    // can be taken.
    EXPECT_EQ(l.heater().ovenState, "offReady");
    EXPECT_EQ(l.in<display::Picture>(2, "gel").currentFrame(), 2);
    for (const char* shown : {"oven", "wiresFixed", "wiresGround"})
        EXPECT_TRUE(l.obj(shown).visible) << shown;
    // Fourth tap: the Allen key; fifth: the cables, and the box is done.
    l.box(1);
    // Items from the box reach the inventory after a short delay, so the clock moves on before
    // they are looked up.
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemAllen"));
    EXPECT_FALSE(l.item("ItemCables"));
    l.box(1);
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemCables"));
    EXPECT_FALSE(l.obj("wiresGround").visible);
    EXPECT_EQ(l.step(10), -1);
    EXPECT_FALSE(l.in(4, "boxBtn").mouseEnabled);
    // The Allen key opens the machine; the next tap takes the controller.
    l.tapRoom("closeup_btn_2");
    // The Allen key is owned but not yet selected, so this tap leaves the machine shut.
    l.tapIn(2, "machine");
    EXPECT_EQ(l.in(2, "machine").alpha, 0);
    l.hold("ItemAllen");
    l.tapIn(2, "machine");
    EXPECT_EQ(l.in(2, "machine").alpha, 1);
    EXPECT_TRUE(l.obj("machine").visible);
    EXPECT_FALSE(l.item("ItemAllen"));
    l.tapIn(2, "machine");
    EXPECT_EQ(l.step(11), -1);
    EXPECT_TRUE(l.in(2, "machine1").visible);
    l.tapIn(2, "gel");
    EXPECT_EQ(l.heater().ovenState, "complete");
    EXPECT_EQ(l.step(12), -1);
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemC4"));
    EXPECT_TRUE(l.item("ItemController"));
}

TEST(Room18, TheDoorTakesChargeThenCablesThenControllerThenKey) {
    Level18 l;
    l.cupInFlask();
    EXPECT_EQ(l.in(5, "water").alpha, 1);
    EXPECT_EQ(l.step(4), -1);
    l.fullPot();
    l.breakOven();
    // Five taps in one visit do the whole box: three cables, then the Allen key, then the cables
    // for the door.
    l.box(5);
    l.tapRoom("closeup_btn_2");
    l.hold("ItemAllen");
    l.tapIn(2, "machine");
    l.tapIn(2, "machine");
    l.tapIn(2, "gel");
    l.closeAll();
    l.tapRoom("closeup_btn_1");
    l.tapIn(1, "keyBtn");
    EXPECT_EQ(l.step(13), -1);
    l.closeAll();
    // Nothing goes in the wrong order: the key before the controller, the controller before
    // the cables, the cables before the charge.
    l.hold("ItemController");
    l.tapRoom("wireBtn");
    EXPECT_FALSE(l.obj("controller").visible);
    l.tapRoom("closeup_btn_6");
    l.hold("ItemCables");
    l.tapIn(6, "doorBtn");
    EXPECT_FALSE(l.in(6, "wire").visible);
    // A refused item stays in the inventory, so a wrong attempt costs nothing and the cables can
    // be used after the charge.
    EXPECT_TRUE(l.item("ItemCables"));
    l.hold("ItemC4");
    l.tapIn(6, "doorBtn");
    EXPECT_TRUE(l.in(6, "explosive").visible);
    EXPECT_TRUE(l.obj("explosive").visible);
    l.hold("ItemCables");
    l.tapIn(6, "doorBtn");
    EXPECT_TRUE(l.obj("wire").visible);
    // With charge and cables in place the door needs nothing more here; the controller goes onto
    // wireBtn in the room.
    EXPECT_FALSE(l.in(6, "doorBtn").mouseEnabled);
    l.closeAll();
    l.hold("ItemController");
    l.tapRoom("wireBtn");
    EXPECT_TRUE(l.obj("controller").visible);
    EXPECT_FALSE(l.obj("wireBtn").visible);
    EXPECT_EQ(l.step(14), -1);
    l.hold("ItemKeyRoom18");
    // The key is used on the controller, which sets off the charge: the open door appears and the
    // whole set-up disappears, close-up button included.
    l.tapRoom("controller");
    EXPECT_TRUE(l.obj("doorOpen").visible);
    for (const char* gone : {"closeup_btn_6", "wire", "explosive", "controller"})
        EXPECT_FALSE(l.obj(gone).visible) << gone;
    EXPECT_EQ(l.plays("SFXRoom18C4"), 1);
    l.tapRoom("doorOpen");
    EXPECT_TRUE(l.room().over());
    EXPECT_EQ(l.step(15), -1);
    // Steps 0 to 15 are all done, so this is also the check that the level can be finished from
    // start to end with the helpers above.
    EXPECT_EQ(l.doneSteps().size(), 16u);
}
