/*
 * Drives the item bar as a player does and reads back its slots, selection, highlights, labels and
 * sounds. A fixture starts the game, enters a level and fills the bar; slots are then pressed by
 * taps, and flights end by advancing the harness's clock. Much of the bar's state is static, so it
 * is reached through the class and a test that changes a flag or callback has to put it back.
 * Pairs of presses exercise combining, while a fake set of room hooks stands in for the one room
 * that the bar calls into.
 */
#include "Harness.h"

#include "billing/GameDispatcher.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "screens/Screens.h"

using engine::Inventory;
using testing_support::Harness;

namespace {

// A game view in a level without a tutorial, with a helper to fill and press the bar.
struct Bar {
    // The level shows in the bar's label, so the default of 5 is what the first test reads as
    // "Level 5".
    explicit Bar(int level = 5) {
        h.start();
        h.advance(2100); // the start-up notice has gone
        h.enter(level);
    }
    // Valid only once a level has been entered, because the instance is dereferenced without a
    // check.
    Inventory& bar() { return *Inventory::_instance; }
    // An item takes its slot at once and only its picture travels, so a batch added without pauses
    // still fills the slots in the order given.
    void add(const std::vector<std::string>& types) {
        for (auto& t : types)
            Inventory::addItem(t, 400, 300);
        h.advance(700); // every item has flown to its slot
    }
    void press(int slot) {
        // A slot number outside the bar throws from at(), while an empty slot fails the assertion
        // and ends only this helper, before the null item is used.
        auto* item = Inventory::slots.at(static_cast<std::size_t>(slot));
        ASSERT_NE(item, nullptr) << "slot " << slot << " is empty";
        h.tap(*item);
    }
    // Holes between items stay as empty strings and those at the end are trimmed. Items in slots 0
    // and 2 give three entries with an empty one in the middle, and an empty bar gives an empty
    // vector.
    std::vector<std::string> contents() const {
        std::vector<std::string> out;
        for (auto* item : Inventory::slots)
            out.push_back(item ? item->type : "");
        while (!out.empty() && out.back().empty())
            out.pop_back();
        return out;
    }
    // Gives the slot whose highlight is shown, or -1 for none. The loop does not stop at the first
    // hit, so that a second highlight is reported as a failure.
    int highlighted() {
        int shown = -1;
        for (int i = 0; i < Inventory::kSlots; ++i)
            if (bar().highlight(i).visible) {
                EXPECT_EQ(shown, -1) << "two highlights shown";
                shown = i;
            }
        return shown;
    }
    // Counts since the harness began recording, so tests note the count first and compare the
    // increase.
    int plays(const std::string& sound) const {
        int n = 0;
        for (auto& p : h.audio.plays())
            n += p.name == sound;
        return n;
    }
    Harness h;
};

// Registers itself as the room hooks for as long as it lives. The destructor clears the pointer,
// so that a later press cannot call into a destroyed fake.
struct FakeRoom20 : engine::Room20Hooks {
    FakeRoom20() { instance = this; }
    ~FakeRoom20() override { instance = nullptr; }
    void showMap() override { ++maps; }
    int maps = 0;
};

} // namespace

TEST(Inventory, NewBarIsEmptyWithNothingSelectedAndHighlightsHidden) {
    Bar b;
    EXPECT_TRUE(b.contents().empty());
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(b.highlighted(), -1);
    EXPECT_EQ(Inventory::findFirstFreeSlot(), 0);
    EXPECT_FALSE(b.bar().bg().mouseEnabled);
    EXPECT_EQ(b.bar().roomNum().text, "Level 5");
}

// Each case gets a fresh bar. In "results combine again", presses 0 and 1 use up glue and tip and
// put the result in slot 0; press 0 selects that result, and press 2 joins it with the handle,
// again into slot 0.
TEST(Inventory, SelectionAndCombinationByPresses) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        std::vector<int> presses; // slots, in order
        // Expected contents after the last press, in the trimmed form that contents() returns.
        std::vector<std::string> slots;
        std::string selected;
        int highlight;
    };
    const std::string glue = "ItemGlue", tip = "ItemScrewdriverTip",
                      glued = "ItemScrewdriverTipWithGlue";
    const Case cases[] = {
        {"pressing selects", {glue, "ItemRock"}, {1}, {glue, "ItemRock"}, "ItemRock", 1},
        {"pressing the selected item again deselects", {glue}, {0, 0}, {glue}, "na", -1},
        {"glue then tip", {glue, tip}, {0, 1}, {glued}, "na", -1},
        {"tip then glue", {glue, tip}, {1, 0}, {glued}, "na", -1},
        {"the result takes the lowest free slot",
         {"ItemNote1", glue, tip},
         {2, 1},
         {"ItemNote1", glued},
         "na",
         -1},
        {"a pair without an entry selects the second item",
         {glue, "ItemRock"},
         {0, 1},
         {glue, "ItemRock"},
         "ItemRock",
         1},
        {"results combine again",
         {glue, tip, "ItemScrewdriverHandle"},
         {0, 1, 0, 2},
         {"ItemScrewdriver"},
         "na",
         -1},
        {"a magazine turns into gunpowder at once",
         {"ItemNote1", "ItemMagazine"},
         {1},
         {"ItemNote1", "ItemGunpowder"},
         "na",
         -1},
        {"combining needs a selection first", {"ItemRock"}, {0, 0, 0}, {"ItemRock"}, "ItemRock", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bar b;
        b.add(c.items);
        for (int s : c.presses)
            b.press(s);
        EXPECT_EQ(b.contents(), c.slots);
        EXPECT_EQ(Inventory::getSelectedType(), c.selected);
        EXPECT_EQ(b.highlighted(), c.highlight);
    }
}

TEST(Inventory, CombinedResultFliesFromTheSecondItemAndIsCollected) {
    Bar b;
    b.add({"ItemNote1", "ItemGlue", "ItemScrewdriverTip"});
    // Filling the bar may have played the sound already, so only the increase counts.
    int collects = b.plays("Collect");
    b.press(1);
    b.press(2);
    EXPECT_EQ(b.plays("Collect"), collects + 1);
    auto* result = Inventory::slots[1];
    ASSERT_NE(result, nullptr);
    // It starts where the tip was (screen 906, 228) and flies to slot 1.
    EXPECT_DOUBLE_EQ(result->x, 906 - Inventory::kBarX);
    // Slots lie 90 apart from y 48: slot 2 is at 48 + 2 * 90 = 228 and slot 1 at 138. Both share x
    // 160, so this flight only moves upwards.
    EXPECT_DOUBLE_EQ(result->y, 228);
    b.h.advance(600);
    EXPECT_DOUBLE_EQ(result->x, 160);
    EXPECT_DOUBLE_EQ(result->y, 138);
}

TEST(Inventory, ItemFliesFromTheScreenPointToItsSlotInSixTenthsOfASecond) {
    Bar b;
    b.add({"ItemNote1"});
    Inventory::addItem("ItemNote2", 500, 300);
    auto* item = Inventory::slots[1];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "ItemNote2");
    // Positions are relative to the bar, which begins at screen x 746, so the start is 500 - 746 =
    // -246. The y needs no shift.
    EXPECT_DOUBLE_EQ(item->x, 500 - 746);
    EXPECT_DOUBLE_EQ(item->y, 300);
    b.h.advance(300);
    // Halfway through, only the bounds are checked, which leaves the easing of the flight open.
    EXPECT_GT(item->x, 500 - 746);
    EXPECT_LT(item->x, 160);
    b.h.advance(300);
    EXPECT_DOUBLE_EQ(item->x, 160);
    EXPECT_DOUBLE_EQ(item->y, 48 + 90);
}

TEST(Inventory, FullBarPlaysCollectAndDropsTheItem) {
    Bar b;
    b.add({"ItemNote1", "ItemNote2", "ItemNote3", "ItemNote4", "ItemPliers", "ItemRock"});
    EXPECT_EQ(Inventory::findFirstFreeSlot(), -1);
    int collects = b.plays("Collect");
    // An unchanged child count shows that the refused item left no picture behind in the bar.
    std::size_t children = b.bar().numChildren();
    Inventory::addItem("ItemBone", 10, 10);
    EXPECT_EQ(b.plays("Collect"), collects + 1);
    EXPECT_EQ(b.bar().numChildren(), children);
    EXPECT_FALSE(b.bar().hasItem("ItemBone"));
}

TEST(Inventory, RemovedItemsLeaveHolesThatFillInOrder) {
    Bar b;
    b.add({"ItemNote1", "ItemNote2", "ItemNote3", "ItemNote4", "ItemPliers"});
    // Removal goes by slot and moves no other item, so the 3 below still means the fourth slot.
    // New items then take the lowest hole first: the rock goes to 1, the bone to 3.
    b.bar().removeItem(1);
    b.bar().removeItem(3);
    b.bar().removeItem(3); // an empty slot is left alone
    EXPECT_EQ(b.contents(),
              (std::vector<std::string>{"ItemNote1", "", "ItemNote3", "", "ItemPliers"}));
    b.add({"ItemRock", "ItemBone"});
    EXPECT_EQ(b.contents(), (std::vector<std::string>{"ItemNote1", "ItemRock", "ItemNote3",
                                                      "ItemBone", "ItemPliers"}));
}

TEST(Inventory, RemoveItemOfTypeTakesEveryCopyAndTheSelection) {
    Bar b;
    b.add({"ItemRock", "ItemNote1", "ItemRock"});
    // Selects the second copy, in slot 2, so the removal has to clear the selection as well as
    // both slots.
    b.press(2);
    ASSERT_EQ(Inventory::getSelectedType(), "ItemRock");
    b.bar().removeItemOfType("ItemRock");
    b.bar().removeItemOfType("ItemBone"); // not held: nothing happens
    EXPECT_EQ(b.contents(), (std::vector<std::string>{"", "ItemNote1"}));
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(b.highlighted(), -1);
    b.bar().clearAll();
    EXPECT_TRUE(b.contents().empty());
}

TEST(Inventory, WalkthroughHooksOfAddItem) {
    struct Case {
        std::vector<std::string> held;
        std::string added;
        unsigned step;
        // -1 means the step is done, 0 that it is still open. Step 2 needs the torch and the bone
        // tool together, in either order; step 1 needs the needle alone.
        int state;
    };
    const Case cases[] = {
        {{"ItemTorch"}, "ItemBoneTool", 2, -1},
        {{"ItemBoneTool"}, "ItemTorch", 2, -1},
        {{}, "ItemBoneTool", 2, 0},
        {{"ItemRock"}, "ItemTorch", 2, 0},
        {{}, "ItemNeedle", 1, -1},
        {{}, "ItemRock", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        Bar b;
        b.add(c.held);
        Inventory::addItem(c.added);
        EXPECT_EQ(b.h.main->game->getCurAnswerState().at(c.step), c.state);
    }
}

TEST(Inventory, Room20PliersGoOnlyOnceBothUsesAreDone) {
    for (bool condReady : {false, true}) {
        SCOPED_TRACE(condReady);
        Bar b;
        FakeRoom20 r20;
        // Set by hand, as if the pliers' other use were already over. The hook is then the second
        // use and the pliers go; with false they stay for the use still to come.
        r20.condReady = condReady;
        b.add({"ItemHook", "ItemPliersRoom20"});
        b.press(0);
        b.press(1);
        EXPECT_TRUE(r20.hookReady);
        EXPECT_TRUE(b.bar().hasItem("ItemHookReady"));
        EXPECT_FALSE(b.bar().hasItem("ItemHook"));
        EXPECT_EQ(b.bar().hasItem("ItemPliersRoom20"), !condReady);
        EXPECT_EQ(Inventory::getSelectedType(), "na");
    }
}

TEST(Inventory, SelectingTheRoom20MapShowsItAndKeepsIt) {
    Bar b;
    b.add({"ItemMapRoom20"});
    b.press(0); // no Room 20 built: nothing but the bar reacts
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    FakeRoom20 r20;
    b.press(0);
    // The map is shown but never stays selected, so the next press would show it again instead of
    // deselecting it.
    EXPECT_EQ(r20.maps, 1);
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(b.highlighted(), -1);
    EXPECT_TRUE(b.bar().hasItem("ItemMapRoom20"));
}

TEST(Inventory, PressesAreIgnoredWhileDisabled) {
    Bar b;
    b.add({"ItemRock"});
    int clicks = b.plays("Click");
    // The flag is static and outlives this bar, so it has to be set back or later presses, in
    // other tests too, would be ignored.
    Inventory::enabled = false;
    b.press(0);
    Inventory::enabled = true;
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(b.plays("Click"), clicks);
    b.press(0);
    EXPECT_EQ(Inventory::getSelectedType(), "ItemRock");
    EXPECT_DOUBLE_EQ(b.h.audio.last("Click")->volume, 0.25); // factor 0.5, counted twice
}

TEST(Inventory, NextGameViewStartsWithNothingSelected) {
    Bar b;
    b.add({"ItemRock"});
    b.press(0);
    ASSERT_EQ(Inventory::getSelectedType(), "ItemRock");
    // Entering a level builds a new game view, and neither the old items nor the old selection may
    // carry over through the statics.
    b.h.enter(3);
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_TRUE(b.contents().empty());
}

TEST(Inventory, LabelsFollowTheRecordOnTheBus) {
    Bar b;
    EXPECT_EQ(b.bar().tipsNum().text, "2");
    EXPECT_EQ(b.bar().useNums().text, "0");
    // Changing the numbers does not touch the labels; they are read again when the event arrives.
    b.h.main->gameInfo.tipsNum = 5;
    b.bar().useNum = 1;
    billing::GameDispatcher::dispatcher().dispatchEvent(
        billing::GameEvent(billing::GameEvent::FLUSH_TIPS_NUM));
    EXPECT_EQ(b.bar().tipsNum().text, "5");
    EXPECT_EQ(b.bar().useNums().text, "1");
}

TEST(Inventory, ButtonsOfTheBar) {
    Bar b;
    int helps = 0, views = 0;
    Inventory::onHelp = [&] { ++helps; };
    Inventory::onView = [&] { ++views; };
    b.h.tap(b.bar().help());
    b.h.tap(b.bar().view());
    // The callbacks are static and capture this test's locals by reference, so they are cleared
    // before those locals go out of scope.
    Inventory::onHelp = nullptr;
    Inventory::onView = nullptr;
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(views, 1);
    int clicks = b.plays("Click");
    b.h.tap(b.bar().options());
    EXPECT_TRUE(b.h.main->options->visible);
    // The last child is drawn on top, so the options screen has to be last to cover everything
    // else.
    EXPECT_EQ(&b.h.main->childAt(b.h.main->numChildren() - 1), b.h.main->options);
    EXPECT_EQ(b.plays("Click"), clicks + 1);
}
