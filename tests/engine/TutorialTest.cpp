/*
 * Drives the guided opening of the first level with real taps and checks what the overlay shows,
 * which presses it swallows and which it lets through. Tests build a Level1, usually call play(n)
 * to reach a point in the sequence, then compare the overlay with the room's close-ups and the
 * inventory bar. From the first tap until the closing one, tutorialStage runs one ahead of
 * actionsDone. Inventory's slots and help callback are static, so they are shared by whatever runs
 * in the process.
 */
#include "Level1.h"

#include "engine/Game.h"

using engine::Intro;
using engine::Inventory;
using testing_support::Level1;

TEST(Tutorial, WelcomeLineTakesEveryPressUntilTapped) {
    Level1 l;
    Intro& in = l.intro();
    EXPECT_TRUE(in.visible);
    EXPECT_DOUBLE_EQ(in.alpha, 1);
    EXPECT_EQ(in.tutorialStage, 0);
    EXPECT_EQ(in.actionsDone, 0);
    EXPECT_EQ(in.text(), l.line(0));
    EXPECT_FALSE(in.selector.visible);
    EXPECT_TRUE(in.curator.playing());
    // The overlay lies above the room and the bar, in the game view.
    EXPECT_EQ(in.parent(), l.h.main->game.get());
    // pressAt looks up what lies under the point before it presses, so it reports the overlay even
    // though this very press makes the overlay step back. The close-up beneath must stay shut:
    // dismissing the welcome line does not count as the first asked action.
    EXPECT_EQ(l.pressAt(Intro::kStatue), "Intro");
    EXPECT_FALSE(l.room().closeup(5).shown());
    EXPECT_EQ(in.tutorialStage, 1); // that tap was the one that advances
    EXPECT_EQ(in.text(), l.line(1));
    EXPECT_TRUE(in.selector.visible);
    EXPECT_TRUE(in.arrowAt(Intro::kStatue));
    EXPECT_FALSE(in.takesPresses());
}

TEST(Tutorial, EachStageShowsItsLineAndArrow) {
    struct Stage {
        int actions;
        int stage;
        int done;
        int line;
        bool arrow;
        std::optional<display::Point> at;
        bool takesPresses;
    };
    // Opening the panel is the odd step: going from four actions to five moves the line from 4 to
    // 5, while the stage stays 4 and the done count stays 3. The line index therefore cannot be
    // derived from the stage.
    const Stage stages[] = {
        {1, 1, 0, 1, true, Intro::kStatue, false}, {2, 2, 1, 2, true, Intro::kScrewdriver, false},
        {3, 3, 2, 3, true, Intro::kBack, false},   {4, 4, 3, 4, true, Intro::kPanel, false},
        {5, 4, 3, 5, true, std::nullopt, false}, // the arrow is at slot 0
        {6, 5, 4, 6, false, std::nullopt, true},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.actions);
        Level1 l;
        l.play(s.actions);
        Intro& in = l.intro();
        EXPECT_EQ(in.tutorialStage, s.stage);
        EXPECT_EQ(in.actionsDone, s.done);
        EXPECT_EQ(in.text(), l.line(s.line));
        EXPECT_EQ(in.selector.visible, s.arrow);
        if (s.at) {
            EXPECT_TRUE(in.arrowAt(*s.at));
        }
        EXPECT_EQ(in.takesPresses(), s.takesPresses);
    }
}

TEST(Tutorial, OnlyTheAskedHotspotReacts) {
    struct Case {
        int actions; // tutorial actions played before the press
        const char* hotspot;
        bool reacts;
    };
    const Case cases[] = {
        {1, "closeup_btn_1", false}, {1, "closeup_btn_2", false}, {1, "closeup_btn_3", false},
        {1, "closeup_btn_4", false}, {1, "note2", false},         {1, "closeup_btn_5", true},
        {4, "closeup_btn_1", false}, {4, "closeup_btn_3", false}, {4, "closeup_btn_4", false},
        {4, "closeup_btn_5", false}, {4, "note2", false},         {4, "closeup_btn_2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.actions) + " " + c.hotspot);
        Level1 l;
        l.play(c.actions);
        l.tapRoom(c.hotspot);
        // A close-up that opens leaves a back button, whereas the note goes into the bar, so both
        // signs are needed to catch a wrong reaction. No close-up is open after one or four
        // actions, so a back button found here came from this tap.
        bool reacted = l.room().backBtn != nullptr || Inventory::_instance->hasItem("ItemNote2");
        EXPECT_EQ(reacted, c.reacts);
    }
}

TEST(Tutorial, BackButtonWaitsForTheAskedAction) {
    struct Case {
        int actions;
        int closeup; // the close-up that is open
        bool closes;
    };
    const Case cases[] = {
        {2, 5, false}, // statue open, screwdriver not taken
        {3, 5, true},  // screwdriver taken: this is the third action
        {5, 2, false}, // panel open, screwdriver not used
        {6, 2, true},  // cover open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        Level1 l;
        l.play(c.actions);
        ASSERT_TRUE(l.room().closeup(c.closeup).shown());
        l.tapBack();
        EXPECT_EQ(!l.room().closeup(c.closeup).shown(), c.closes);
        EXPECT_EQ(l.room().backBtn == nullptr, c.closes);
    }
}

TEST(Tutorial, ArrowFollowsTheScrewdriverBetweenSlotAndCover) {
    Level1 l;
    l.play(5);
    Intro& in = l.intro();
    ASSERT_TRUE(Intro::slot0());
    EXPECT_TRUE(in.arrowAtSlot0());
    EXPECT_DOUBLE_EQ(Intro::slot0()->x, 906);
    EXPECT_DOUBLE_EQ(Intro::slot0()->y, 48);
    l.tapSlot(0);
    EXPECT_TRUE(in.arrowAt(Intro::kCover));
    // A second tap on the same slot drops the selection, reported as "na". The arrow then has to
    // return to the slot, since the cover ignores taps while nothing is selected.
    l.tapSlot(0);
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_TRUE(in.arrowAtSlot0());
    l.tapBack(); // still waits for the screwdriver
    EXPECT_TRUE(l.room().closeup(2).shown());
    l.tapSlot(0);
    l.h.tap(l.in(2, "closed"));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemScrewdriver"));
    EXPECT_FALSE(l.in(2, "closed").visible);
    EXPECT_EQ(in.tutorialStage, 5);
}

// A quick player opens the panel while the screwdriver is still flying into the bar: the arrow
// goes to where it will rest, and selecting it still sends the arrow to the cover.
TEST(Tutorial, ArrowAtSlotZeroIsWhereTheScrewdriverWillRest) {
    Level1 l;
    l.play(2);
    l.h.tap(l.in(5, "screwdriver"));
    // 100 ms is well short of the 700 that RoomFixture::select allows for an item to land, so the
    // back button and the panel are used in mid-flight. The back press already works because the
    // pick-up counts from the tap, not from the landing.
    l.h.advance(100);
    l.tapBack();
    l.tapRoom("closeup_btn_2");
    Intro& in = l.intro();
    ASSERT_EQ(in.tutorialStage, 4);
    EXPECT_TRUE(in.arrowAt({906, 48})) << in.selector.x << ", " << in.selector.y;
    l.h.advance(700); // the screwdriver lands under the arrow
    EXPECT_TRUE(in.arrowAtSlot0());
    display::Point landed = Inventory::slots[0]->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(landed.x, 906);
    EXPECT_DOUBLE_EQ(landed.y, 48);
    l.tapSlot(0);
    EXPECT_TRUE(in.arrowAt(Intro::kCover));
    l.tapSlot(0);
    EXPECT_TRUE(in.arrowAtSlot0());
}

TEST(Tutorial, ArrowIsNeverHiddenUnderTheBackButton) {
    // The back button lies above the overlay, so an arrow drawn under it cannot be seen.
    struct Case {
        int actions;
        bool selectScrewdriver;
        display::Point at;
    };
    const Case cases[] = {
        {2, false, Intro::kScrewdriver},
        {3, false, Intro::kBack},
        {5, false, {906, 48}}, // slot 0
        {5, true, Intro::kCover},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        Level1 l;
        l.play(c.actions);
        if (c.selectScrewdriver) l.tapSlot(0);
        Intro& in = l.intro();
        ASSERT_TRUE(in.selector.visible);
        EXPECT_TRUE(in.arrowAt(c.at));
        ASSERT_TRUE(l.room().backBtn);
        display::Rect arrow = in.selector.bounds(), back = l.room().backBtn->bounds();
        // An empty rectangle could pass the overlap check and prove nothing. The comparisons below
        // are strict, so touching edges are no overlap: an arrow ending at x 100 and a button
        // starting there are apart.
        ASSERT_FALSE(arrow.empty());
        bool overlap = arrow.x < back.x + back.w && back.x < arrow.x + arrow.w &&
                       arrow.y < back.y + back.h && back.y < arrow.y + arrow.h;
        EXPECT_FALSE(overlap) << "arrow " << arrow.x << "," << arrow.y << " " << arrow.w << "x"
                              << arrow.h << " back " << back.x << "," << back.y << " " << back.w
                              << "x" << back.h;
    }
}

TEST(Tutorial, CoverIgnoresOtherSelections) {
    Level1 l;
    l.play(5);
    l.h.tap(l.in(2, "closed")); // nothing selected
    EXPECT_TRUE(l.in(2, "closed").visible);
    EXPECT_EQ(l.intro().actionsDone, 3);
}

TEST(Tutorial, LastTapFadesTheOverlayAndFreesTheHelpButton) {
    Level1 l;
    int helps = 0;
    // The callback is static but refers to the local helps, so it has to be cleared before the
    // test ends; a later press would otherwise write to a dead variable.
    Inventory::onHelp = [&] { ++helps; };
    const display::Point help{Inventory::kBarX + 78, 68};
    l.play(1);
    l.h.tap(Inventory::_instance->help()); // let through, but the overlay is still seen
    EXPECT_EQ(helps, 0);
    // Ends at stage 5 although one action was already played: the argument is the total to reach,
    // not a number of further actions.
    l.play(6);
    Intro& in = l.intro();
    EXPECT_EQ(l.pressAt(help), "Intro"); // stage 5 takes every press: this one advances
    EXPECT_EQ(in.tutorialStage, 6);
    l.h.advance(1000);
    EXPECT_TRUE(in.visible);
    EXPECT_GT(in.alpha, 0);
    EXPECT_LT(in.alpha, 1);
    EXPECT_EQ(l.pressAt(help), "Intro"); // swallowed while it fades
    EXPECT_EQ(helps, 0);
    l.h.advance(1100);
    EXPECT_FALSE(in.visible);
    EXPECT_FALSE(in.curator.playing());
    EXPECT_EQ(l.pressAt(help), "help");
    EXPECT_EQ(helps, 1);
    Inventory::onHelp = nullptr;
}

TEST(Tutorial, StatuePressesAfterTheTutorialOnlyCount) {
    Level1 l;
    l.finishTutorial();
    l.tapBack();
    l.tapRoom("closeup_btn_5");
    EXPECT_EQ(l.intro().actionsDone, 5);
    EXPECT_EQ(l.intro().tutorialStage, 6);
    EXPECT_FALSE(l.intro().visible);
    EXPECT_TRUE(l.room().closeup(5).shown());
}

TEST(Tutorial, RunsAgainOnReplayAndNeverShowsInOtherLevels) {
    Level1 l;
    l.play(3);
    l.h.enter(1);
    EXPECT_EQ(l.intro().tutorialStage, 0);
    EXPECT_TRUE(l.intro().visible);
    EXPECT_TRUE(Inventory::_instance->numChildren() == 1); // only its art: no items
    l.h.enter(2);
    l.h.advance(1000);
    EXPECT_FALSE(l.intro().visible);
}

TEST(Tutorial, LinesFollowTheLanguage) {
    Level1 l(2);
    // The expected text is spelled out rather than taken from l.line(0), so this check does not
    // depend on the lookup that the other tests compare against.
    EXPECT_EQ(l.intro().text(), "欢迎到这个古老的公寓！现在我来教你怎样找到线索！");
}
