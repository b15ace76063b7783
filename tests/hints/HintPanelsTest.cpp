/*
 * Checks how tips are spent and what they show: the help button, the hint and review panels, the
 * two notices and the dialog for a player without tips. The Tips helper starts a game with a given
 * number of tips, enters a level and works the real bar by taps; panels are then found by type
 * among the main view's children. The level's list of step states links it all: 0 is open, 1 is
 * revealed by a tip and -1 is done. Timed notices are checked just before and just after their
 * limit.
 */
#include "Harness.h"
#include "Level1.h"

#include "engine/AnswerPanel.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "engine/TipActions.h"
#include "engine/TipBubble.h"
#include "engine/TipPanel.h"
#include "engine/TipReviewPanel.h"
#include "engine/TipsDialog.h"
#include "platform/Script.h"

#include <filesystem>
#include <sstream>

using engine::AnswerPanel;
using engine::Inventory;
using engine::TipBubble;
using engine::TipPanel;
using engine::TipReviewPanel;
using engine::TipsDialog;
using testing_support::Harness;

namespace {

// The topmost object of type T among `parent`'s children.
template <class T> T* topOf(display::DisplayObject& parent) {
    // Walks from the last child, which is drawn on top, to the first. The index is compared before
    // it is lowered, so the unsigned value stops at 0 without wrapping into the loop body. Gives
    // null when there is no such child.
    for (std::size_t i = parent.numChildren(); i-- > 0;)
        if (auto* t = dynamic_cast<T*>(&parent.childAt(i))) return t;
    return nullptr;
}

int count(const std::vector<platform::HeadlessAudio::Play>& plays, const std::string& name) {
    int n = 0;
    for (auto& p : plays)
        n += p.name == name;
    return n;
}

// A game in a level without a tutorial, driven through the real bar.
struct Tips {
    explicit Tips(int level = 5, int language = 2, int tips = 2,
                  std::filesystem::path dir = testing_support::tempDir("hints"))
        : h(std::move(dir)) {
        h.start(language);
        // Set after start has loaded the record and before the level is entered, so that the new
        // bar begins with this number.
        h.main->gameInfo.tipsNum = tips;
        h.advance(2100); // the start-up notice has gone
        h.enter(level);
    }
    Inventory& bar() { return *Inventory::_instance; }
    // A reference to the game's own list, so a test can change a step's state through it.
    std::vector<int>& states() { return h.main->game->getCurAnswerState(); }
    void help() { h.tap(bar().help()); }
    void view() { h.tap(bar().view()); }
    TipPanel* panel() { return topOf<TipPanel>(*h.main); }
    TipReviewPanel* review() { return topOf<TipReviewPanel>(*h.main); }
    TipsDialog* dialog() { return topOf<TipsDialog>(*h.main); }
    TipBubble* bubble() { return topOf<TipBubble>(bar()); }
    int clicks() const { return count(h.audio.plays(), "Click"); }
    int tips() const { return h.main->gameInfo.tipsNum; }
    // Spends a tip and closes the hint panel it opens; the step it revealed.
    int reveal() {
        // Uses EXPECT and a return of -1, because ASSERT cannot be used in a function that returns
        // a value.
        help();
        TipPanel* p = panel();
        EXPECT_NE(p, nullptr);
        if (!p) return -1;
        // Read before the tap, which removes the panel.
        int step = p->page.step();
        h.tap(p->btn_close);
        return step;
    }
    Harness h;
};

std::string pictureName(int level, int step) {
    // Steps count from 0 but pictures from 1: level 5, step 3 is LV5_4.
    return "LV" + std::to_string(level) + "_" + std::to_string(step + 1);
}

} // namespace

TEST(HelpButton, SpendsATipOnlyWhileTheLastStepIsOpen) {
    struct Case {
        const char* what;
        int tips;
        int lastStep; // state of the level's last step before the press
        bool spends;
        bool dialog;
    };
    // With tips in hand only the last step decides: once it is revealed or done nothing is spent,
    // even though earlier steps are open. With no tips the dialog comes up whatever the last
    // step's state.
    const Case cases[] = {
        {"two tips, all open", 2, 0, true, false},       {"last step revealed", 2, 1, false, false},
        {"last step done", 2, -1, false, false},         {"no tips", 0, 0, false, true},
        {"no tips, last step done", 0, -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tips t(5, 2, c.tips);
        t.states().back() = c.lastStep;
        int clicks = t.clicks();
        t.help();
        // The click sounds on every press, including those that spend nothing.
        EXPECT_EQ(t.clicks(), clicks + 1);
        EXPECT_EQ(t.tips(), c.spends ? c.tips - 1 : c.tips);
        EXPECT_EQ(t.h.savedRecord().tipsNum, c.spends ? c.tips - 1 : c.tips);
        EXPECT_EQ(t.bar().useNum, c.spends ? 1 : 0);
        EXPECT_EQ(t.bar().tipsNum().text, std::to_string(t.tips()));
        EXPECT_EQ(t.bar().useNums().text, c.spends ? "1" : "0");
        EXPECT_EQ(t.panel() != nullptr, c.spends);
        EXPECT_EQ(t.dialog() != nullptr, c.dialog);
        if (c.spends) {
            EXPECT_EQ(&t.h.main->childAt(t.h.main->numChildren() - 1), t.panel());
        }
    }
}

TEST(HelpButton, DoesNothingAtAllWhileTheTutorialIsSeen) {
    testing_support::Level1 l;
    ASSERT_TRUE(l.intro().covering());
    int plays = static_cast<int>(l.h.audio.plays().size());
    // Called directly, not by a tap, since the covering tutorial could catch the tap and hide
    // whether help itself holds back.
    engine::tips::help();
    EXPECT_EQ(static_cast<int>(l.h.audio.plays().size()), plays);
    EXPECT_EQ(l.h.main->gameInfo.tipsNum, 2);
    EXPECT_EQ(topOf<TipPanel>(*l.h.main), nullptr);
}

TEST(HelpButton, RightAfterTheTutorialRevealsTheFloorNoteUnlessTaken) {
    for (bool noteTaken : {false, true}) {
        SCOPED_TRACE(noteTaken ? "note taken" : "note on the floor");
        testing_support::Level1 l;
        l.finishTutorial(); // steps 0 and 1 done
        if (noteTaken) {
            // The note lies in the room, so the open close-up has to be left first.
            l.tapBack(); // the panel close-up is still open
            l.tapRoom("note2");
        }
        l.h.tap(Inventory::_instance->help());
        auto* p = topOf<TipPanel>(*l.h.main);
        ASSERT_NE(p, nullptr);
        // Taking the note completes step 2, so the tip moves on to step 3.
        int step = noteTaken ? 3 : 2;
        EXPECT_EQ(p->page.step(), step);
        EXPECT_EQ(l.h.main->game->getCurAnswerState()[static_cast<std::size_t>(step)], 1);
        ASSERT_NE(p->page.picture(), nullptr);
        EXPECT_EQ(p->page.picture()->name, pictureName(1, step));
        EXPECT_FALSE(p->page.picture()->bounds().empty()); // level 1's pictures are drawn
        EXPECT_EQ(p->page.text().text, AnswerPanel::answerAryEN[0][static_cast<std::size_t>(step)]);
        EXPECT_EQ(l.h.main->gameInfo.tipsNum, 1);
        EXPECT_EQ(Inventory::_instance->tipsNum().text, "1");
        EXPECT_EQ(Inventory::_instance->useNums().text, "1");
    }
}

TEST(HintPanel, SkipsDoneStepsAndShowsTheStepAsLaidOut) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        Tips t(5, language);
        // With steps 0 to 2 done, the tip goes to step 3. Its picture is LV5_4 and its line is
        // entry [4][3], as both table indexes count from 0.
        for (unsigned i = 0; i < 3; ++i)
            t.h.main->game->passAnswer(i);
        t.help();
        TipPanel* p = t.panel();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(t.states(), (std::vector<int>{-1, -1, -1, 1, 0, 0, 0, 0}));
        EXPECT_EQ(p->level, 5);
        EXPECT_EQ(p->levelName.currentFrame(), 5);
        EXPECT_EQ(p->page.step(), 3);
        display::Picture* pic = p->page.picture();
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->name, "LV5_4");
        EXPECT_EQ(pic->x, 194);
        EXPECT_EQ(pic->y, 76);
        const display::TextField& text = p->page.text();
        EXPECT_EQ(text.text, AnswerPanel::table(language)[4][3]);
        EXPECT_EQ(text.x, 203);
        EXPECT_EQ(text.y, 445);
        EXPECT_EQ(text.size, 20);
        EXPECT_EQ(text.color, 0x000000u);
        EXPECT_EQ(text.width, 550);
        EXPECT_TRUE(text.wrap);
        EXPECT_FALSE(text.mouseEnabled);
        // Only that one step is shown: one picture, one line.
        int pictures = 0;
        // rfind with position 0 matches only at the start of the name, so this counts the children
        // whose names begin with LV.
        for (std::size_t i = 0; i < p->numChildren(); ++i)
            pictures += p->childAt(i).name.rfind("LV", 0) == 0;
        EXPECT_EQ(pictures, 1);
    }
}

TEST(HintPanel, AStepWithoutPictureStillShowsItsLine) {
    // Every step has its picture; one is taken away in a copy of the art folder.
    const int level = 20;
    const auto art = testing_support::tempDir("art");
    std::filesystem::create_directories(art);
    for (const auto& f : std::filesystem::directory_iterator(MR_ASSET_DIR "/art"))
        if (f.path().stem() != "LV20_1")
            std::filesystem::create_symlink(f.path(), art / f.path().filename());
    {
        Tips t(level);
        // Switched before the help button is pressed, so that the hint's picture is looked up in
        // the folder that lacks it.
        display::Library::main().setDirectory(art);
        ASSERT_FALSE(display::Library::main().has("LV20_1"));
        t.help();
        TipPanel* p = t.panel();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->page.picture(), nullptr);
        // There is still a picture object, only with nothing in it, and the line of text does not
        // depend on it.
        EXPECT_TRUE(p->page.picture()->bounds().empty());
        EXPECT_EQ(p->page.text().text,
                  AnswerPanel::answerAryCH[static_cast<std::size_t>(level - 1)][0]);
    }
    // The folder holds links, and remove_all deletes links without following them, so the real art
    // stays. The game above has ended by now.
    std::filesystem::remove_all(art);
}

TEST(HintPanel, CloseClicksRunsItsActionAndLeaves) {
    Tips t;
    bool ranOnDisplay = false;
    // The panel is made here without the help button. Building it is enough to reveal step 0, as
    // the next check shows, and its close action must run while it is still on display.
    auto& panel = t.h.main->addChild(
        std::make_unique<TipPanel>([&] { ranOnDisplay = topOf<TipPanel>(*t.h.main) != nullptr; }));
    EXPECT_EQ(t.states()[0], 1);
    int clicks = t.clicks();
    t.h.tap(panel.btn_close);
    EXPECT_TRUE(ranOnDisplay);
    EXPECT_EQ(t.clicks(), clicks + 1);
    EXPECT_EQ(t.panel(), nullptr);
}

TEST(ViewButton, OnlyClicksBeforeTheFirstTipOfTheLevel) {
    Tips t;
    int clicks = t.clicks();
    t.view();
    EXPECT_EQ(t.clicks(), clicks + 1);
    EXPECT_EQ(t.review(), nullptr);
}

TEST(ReviewPanel, OpensOnTheLastRevealedStepAndPagesWithinTheEnds) {
    Tips t(5, 1, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.reveal(), i);
    t.view();
    TipReviewPanel* r = t.review();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->levelName.currentFrame(), 5);
    EXPECT_EQ(r->pages, (std::vector<int>{0, 1, 2}));
    // Reads the page through the panel each time, because paging replaces it. A failed ASSERT in
    // here leaves only the lambda.
    auto shows = [&](int step) {
        ASSERT_TRUE(r->page);
        EXPECT_EQ(r->page->step(), step);
        ASSERT_NE(r->page->picture(), nullptr);
        EXPECT_EQ(r->page->picture()->name, pictureName(5, step));
        EXPECT_EQ(r->page->picture()->x, 194);
        EXPECT_EQ(r->page->picture()->y, 76);
        EXPECT_EQ(r->page->text().text,
                  AnswerPanel::answerAryEN[4][static_cast<std::size_t>(step)]);
    };
    shows(2);
    struct Press {
        bool right;
        int step;   // shown afterwards
        bool click; // a click sound
    };
    // Three pages, opened on the last. A press beyond either end changes nothing and makes no
    // sound; the others move one step and click.
    const Press presses[] = {
        {true, 2, false}, {false, 1, true}, {false, 0, true}, {false, 0, false}, {true, 1, true}};
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.right ? "right" : "left") + " to " + std::to_string(p.step));
        int clicks = t.clicks();
        t.h.tap(p.right ? r->btn_right : r->btn_left);
        shows(p.step);
        EXPECT_EQ(t.clicks(), clicks + (p.click ? 1 : 0));
    }
    // Paging discards the picture shown before.
    int pictures = 0;
    for (std::size_t i = 0; i < r->numChildren(); ++i)
        pictures += r->childAt(i).name.rfind("LV", 0) == 0;
    EXPECT_EQ(pictures, 1);
    int clicks = t.clicks();
    t.h.tap(r->btn_close);
    EXPECT_EQ(t.clicks(), clicks + 1);
    EXPECT_EQ(t.review(), nullptr);
}

TEST(ReviewPanel, ShowsRevealedStepsEvenWhenDoneLaterButNeverStepsOnlyDone) {
    Tips t(5, 2, 2);
    EXPECT_EQ(t.reveal(), 0);
    // Step 1 is done by the player before the second tip, which therefore reveals step 2. Step 0
    // is done only after it was revealed, so it stays at 1 and keeps its page.
    t.h.main->game->passAnswer(1);
    EXPECT_EQ(t.reveal(), 2);
    t.h.main->game->passAnswer(0); // revealed, then done by the player
    t.view();
    ASSERT_NE(t.review(), nullptr);
    EXPECT_EQ(t.review()->pages, (std::vector<int>{0, 2}));
    EXPECT_EQ(t.review()->page->step(), 2);
}

TEST(ReviewPanel, WithNothingRevealedShowsOnlyItsArt) {
    Tips t;
    // Set by hand, because the view button opens the panel only after a tip has been counted. The
    // panel then has no page, and its arrows must do nothing.
    t.bar().useNum = 1; // a tip counted, but no step revealed
    t.view();
    TipReviewPanel* r = t.review();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->page);
    EXPECT_EQ(r->find("tipText"), nullptr);
    int clicks = t.clicks();
    t.h.tap(r->btn_left);
    t.h.tap(r->btn_right);
    EXPECT_EQ(t.clicks(), clicks);
    EXPECT_EQ(t.review(), r);
}

TEST(FirstTipNotice, ShownOnceForTheWholeGameAlsoAfterARestart) {
    struct Case {
        int language;
        int state;
    };
    // The expected state is twice the language number for this notice.
    for (const Case c : {Case{1, 2}, Case{2, 4}}) {
        SCOPED_TRACE(c.language);
        auto dir = testing_support::tempDir("first-tip");
        {
            Tips t(5, c.language, 3, dir);
            // Keeps the folder when this first game ends, so that the second one starts from the
            // same save.
            t.h.removeDir = false;
            t.help();
            EXPECT_EQ(t.bubble(), nullptr); // not before the panel is closed
            t.h.tap(t.panel()->btn_close);
            TipBubble* b = t.bubble();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->x, -82);
            EXPECT_EQ(b->y, 73);
            EXPECT_EQ(b->state(), c.state);
            EXPECT_TRUE(t.h.main->gameInfo.showed);
            EXPECT_TRUE(t.h.savedRecord().showed);
            // 2990 + 20 = 3010 ms, so the two checks lie on either side of the three seconds.
            t.h.advance(2990);
            EXPECT_EQ(t.bubble(), b);
            t.h.advance(20);
            EXPECT_EQ(t.bubble(), nullptr);
            t.reveal(); // the second tip of the level
            EXPECT_EQ(t.bubble(), nullptr);
        }
        {
            Tips t(6, c.language, 3, dir); // a new start, a new level: useNum is 1 again
            EXPECT_TRUE(t.h.main->gameInfo.showed);
            t.reveal();
            // By the count this looks like a first tip again. Only the flag kept in the save holds
            // the notice back.
            EXPECT_EQ(t.bar().useNum, 1);
            EXPECT_EQ(t.bubble(), nullptr);
        }
    }
}

TEST(Level2Notice, ShownForThreeSecondsOnlyWithTipsLeft) {
    struct Case {
        int tips;
        int language;
        bool shown;
    };
    const Case cases[] = {{0, 2, false}, {1, 2, true}, {1, 1, true}, {3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tips) + " tips, language " + std::to_string(c.language));
        Harness h;
        h.start(c.language);
        h.main->gameInfo.tipsNum = c.tips;
        h.advance(2100);
        // The level is entered step by step, so that the notice's time starts to run only with the
        // advance below.
        h.main->gotoGame();
        h.main->game->gotoRoom(2);
        TipBubble* b = topOf<TipBubble>(*Inventory::_instance);
        ASSERT_EQ(b != nullptr, c.shown);
        // Without tips there is no notice, and nothing more to check for the case.
        if (!b) continue;
        EXPECT_EQ(b->x, -675);
        EXPECT_EQ(b->y, 73);
        EXPECT_EQ(b->state(), c.language);
        // A script addresses the notice by its name and reads the state it shows.
        std::istringstream line("expect TipBubble state " + std::to_string(c.language));
        auto r = platform::ScriptRunner(h.stage, {}).run(line);
        EXPECT_TRUE(r.ok) << r.reason;
        EXPECT_FALSE(b->mouseEnabled); // a notice never blocks a tap
        h.advance(2990);
        EXPECT_EQ(topOf<TipBubble>(*Inventory::_instance), b);
        h.advance(20);
        EXPECT_EQ(topOf<TipBubble>(*Inventory::_instance), nullptr);
    }
}

TEST(Level2Notice, NotShownInOtherLevels) {
    for (int level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        Harness h;
        h.start();
        h.advance(2100);
        h.main->gotoGame();
        h.main->game->gotoRoom(level);
        EXPECT_EQ(topOf<TipBubble>(*Inventory::_instance), nullptr);
    }
}

TEST(TipsDialog, FreeFollowsTheVideoFlagAndAsksForAVideo) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        Tips t(5, 2, 0);
        // The answer is changed after the level was entered, so the dialog has to ask for the flag
        // when it opens.
        t.h.native.answers["qiv_getVideoFlag"] = flag ? "true" : "false";
        t.help();
        TipsDialog* d = t.dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->free.visible, flag);
        EXPECT_EQ(d->art.currentFrame(), 1); // the art itself has no language states
        EXPECT_EQ(display::need<display::Picture>(d->art, "message").currentFrame(), 2);
        int clicks = t.clicks();
        // The free button is hidden when the flag is off, so that case leaves by the close button.
        // Either way there is one click and the dialog goes.
        t.h.tap(flag ? d->free : d->btn_close);
        EXPECT_EQ(t.h.calls("qiv_showVideo"), flag ? 1 : 0);
        EXPECT_EQ(t.clicks(), clicks + 1);
        EXPECT_EQ(t.dialog(), nullptr);
        EXPECT_EQ(t.tips(), 0); // the tip comes with the end of the video
    }
}

TEST(HelpButton, LevelTwentyRevealsAllTwentyTwoStepsOneTipEach) {
    Tips t(20, 2, 30);
    // Each round reveals the next open step for exactly one tip, so 22 rounds take 30 tips down to
    // 8.
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(t.reveal(), i);
        EXPECT_EQ(t.tips(), 30 - (i + 1));
    }
    EXPECT_EQ(t.states(), std::vector<int>(22, 1));
    EXPECT_EQ(t.bar().useNums().text, "22");
    t.help(); // the last step is revealed: nothing left to spend on
    EXPECT_EQ(t.panel(), nullptr);
    // Still 8: the refused press costs nothing.
    EXPECT_EQ(t.tips(), 8);
}
