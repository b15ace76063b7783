/*
 * Checks three screens that Main shows above the others: the start-up notice, which leaves by its
 * own timer, the rating prompt, which leaves by its buttons, and the end screen, which leaves on a
 * tap. Tokens taken while a screen is shown tell whether it was really destroyed and not merely
 * hidden. Rooms are finished through the harness so that the prompts come up as they do in play,
 * and a second harness on the same directory stands for a restart.
 */
#include "ScreensHarness.h"

using namespace testing_support;

TEST(GameAdvice, ChangesPictureAtOneSecondAndIsGoneAtExactlyTwo) {
    ScreensHarness h;
    // Not started(), which would advance 2000 ms and so remove the notice under test.
    h.start();
    auto* advice = h.main->findAs<screens::GameAdvice>("GameAdvice");
    ASSERT_TRUE(advice);
    EXPECT_EQ(h.top(), "GameAdvice");
    // Lets the test ask later whether the notice still exists; the raw pointer must not be used
    // once the token has expired.
    auto alive = advice->token();
    auto& clock = display::Clock::main();
    EXPECT_EQ(advice->art.currentFrame(), 1);
    // The steps stop at 999, 1000, 1999 and 2000 ms, one on each side of both changes, so a timer
    // off by a millisecond fails.
    clock.advance(999);
    EXPECT_EQ(advice->art.currentFrame(), 1);
    clock.advance(1);
    EXPECT_EQ(advice->art.currentFrame(), 2);
    clock.advance(999);
    ASSERT_FALSE(alive.expired());
    EXPECT_EQ(advice->art.currentFrame(), 2);
    clock.advance(1);
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(h.main->find("GameAdvice"), nullptr);
    EXPECT_EQ(clock.pendingTasks(), 0u) << "its timer is gone with it";
}

TEST(GameAdvice, TakesThePressesMeantForTheMenuWhileShown) {
    ScreensHarness h;
    h.start();
    auto& play = h.menu().playBtn;
    // Presses by position, because tapPoint finds no place where the covered button could be
    // tapped. The press goes to whatever lies on top there.
    auto middle = play.localToGlobal({0, 0});
    h.stage.pointerDown(middle.x, middle.y);
    h.stage.pointerUp(middle.x, middle.y);
    EXPECT_TRUE(h.menu().visible);
    EXPECT_FALSE(h.chapters().visible);
    EXPECT_FALSE(h.stage.tapPoint(play));
    display::Clock::main().advance(2000);
    h.tap(play);
    EXPECT_TRUE(h.chapters().visible);
}

namespace {
// Plays from level 3 into level 4, after which the rating prompt may come.
void reachLevelFour(ScreensHarness& h) {
    h.enter(3);
    h.finishRoom();
    // ASSERT_EQ returns from the function it stands in, so this helper must return void, and a
    // failure here does not end the calling test.
    ASSERT_EQ(h.main->game->currentRoom, 4);
}
int flushes = 0;
void countFlushes() {
    // The counter outlives a single test, so it starts again from zero here.
    flushes = 0;
    billing::GameDispatcher::dispatcher().addEventListener(
        "flush_tips_num", [](const billing::GameEvent&) { ++flushes; });
}
} // namespace

TEST(RatePanel, RatingGivesOneTipOncePerRecord) {
    ScreensHarness h;
    // Keeps the save directory for the second harness below, which must read what this one wrote.
    h.removeDir = false;
    h.native.answers["qiv_getRateFlag"] = "true";
    h.started();
    countFlushes();
    reachLevelFour(h);
    auto* panel = h.main->findAs<screens::RatePanel>("RatePanel");
    ASSERT_TRUE(panel);
    auto alive = panel->token();
    // Taken before the tap, since the checks below compare against these starting values.
    int tips = h.main->gameInfo.tipsNum;
    int clicks = h.clicks();
    int rates = h.calls("qiv_rate");

    h.tap(panel->btn_evaluate);
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(h.main->find("RatePanel"), nullptr);
    EXPECT_EQ(h.calls("qiv_rate"), rates + 1);
    EXPECT_EQ(h.main->gameInfo.tipsNum, tips + 1);
    EXPECT_TRUE(h.main->gameInfo.evaluate);
    auto saved = h.savedRecord();
    EXPECT_EQ(saved.tipsNum, tips + 1);
    EXPECT_TRUE(saved.evaluate);
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(h.clicks(), clicks) << "the prompt's buttons make no sound";

    // Without a rating, reaching level 5 would bring the prompt again, as the next test shows; the
    // evaluate flag is what holds it back.
    h.finishRoom(); // 4 -> 5
    EXPECT_EQ(h.main->find("RatePanel"), nullptr);
    auto dir = h.dir;
    // The first game goes before another one opens the same directory.
    h.main.reset();

    ScreensHarness again(dir);
    // The same answer as in the first run, so a missing prompt can only come from the saved
    // rating.
    again.native.answers["qiv_getRateFlag"] = "true";
    again.started();
    reachLevelFour(again);
    EXPECT_EQ(again.main->find("RatePanel"), nullptr);
    EXPECT_EQ(again.main->gameInfo.tipsNum, tips + 1);
}

TEST(RatePanel, ClosingLeavesTheRecordAndTheNextLevelAsksAgain) {
    ScreensHarness h;
    h.native.answers["qiv_getRateFlag"] = "true";
    h.started();
    countFlushes();
    reachLevelFour(h);
    auto* panel = h.main->findAs<screens::RatePanel>("RatePanel");
    ASSERT_TRUE(panel);
    int tips = h.main->gameInfo.tipsNum;
    int clicks = h.clicks();
    // Closing removes the prompt just as rating does, but leaves evaluate false, and that is why
    // level 5 asks again.
    h.tap(panel->btn_close);
    EXPECT_EQ(h.main->find("RatePanel"), nullptr);
    EXPECT_EQ(h.main->gameInfo.tipsNum, tips);
    EXPECT_FALSE(h.main->gameInfo.evaluate);
    EXPECT_EQ(h.calls("qiv_rate"), 0);
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(h.clicks(), clicks);
    h.finishRoom(); // 4 -> 5
    EXPECT_NE(h.main->find("RatePanel"), nullptr);
}

TEST(RatePanel, TapsBesideTheButtonsDoNothing) {
    ScreensHarness h;
    h.started();
    // Added directly, without playing up to level 4; Main takes ownership and the returned
    // reference is used only for the token.
    auto& panel = h.main->addChild(std::make_unique<screens::RatePanel>());
    auto alive = panel.token();
    h.stage.pointerDown(480, 270);
    h.stage.pointerUp(480, 270);
    h.stage.pointerDown(20, 20); // the dimmed backdrop
    h.stage.pointerUp(20, 20);
    EXPECT_FALSE(alive.expired());
    // The menu lies underneath, so these also show that the taps did not fall through to it.
    EXPECT_TRUE(h.menu().visible);
    EXPECT_FALSE(h.chapters().visible);
}

TEST(EndPanel, StaysUntilTappedAnywhereThenTheMenuIsUsable) {
    ScreensHarness h;
    h.started();
    // Nineteen levels done makes room 20 the current one; finishing it takes the record to 20 and
    // brings the end screen.
    h.main->gameInfo.curChapter = 19;
    h.enter(20);
    h.finishRoom();
    ASSERT_EQ(h.top(), "EndPanel");
    auto alive = h.main->find("EndPanel")->token();
    // Ten seconds, far longer than the start-up notice lasts, to show that no timer takes this
    // screen away.
    h.advance(10000);
    EXPECT_FALSE(alive.expired());
    EXPECT_FALSE(h.stage.tapPoint(h.menu().playBtn));

    h.stage.pointerDown(30, 500);
    h.stage.pointerUp(30, 500);
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(h.main->gameInfo.curChapter, 20);
    h.tap(h.menu().playBtn);
    EXPECT_TRUE(h.chapters().visible);
    // The focus follows the record to 20, one past the last card, and is not clamped on opening.
    EXPECT_EQ(h.chapters().curChapter, 20);
}

TEST(EndPanel, OptionsOpenAboveTheMenuThatWasMovedToTheTop) {
    ScreensHarness h;
    h.started();
    h.main->gameInfo.curChapter = 19;
    h.enter(20);
    h.finishRoom();
    h.stage.pointerDown(30, 500); // the end screen goes
    h.stage.pointerUp(30, 500);
    h.tap(h.menu().optionsBtn);
    ASSERT_TRUE(h.main->options->visible);
    // tapPoint gives nothing for a covered button, so this fails if the options stay below the
    // menu in Main's stacking order, even though they are visible.
    EXPECT_TRUE(h.stage.tapPoint(*h.main->options->musicBtn)) << "options opened under the menu";
}
