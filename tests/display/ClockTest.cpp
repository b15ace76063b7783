/*
 * Drives the shared Clock by hand and checks what runs on it: tweens, delayed calls and Timer
 * objects. No real time passes; advance moves the clock by a number of milliseconds and runs what
 * falls due on the way. The tests pin down the order of that work, what stopping and finishing
 * mean, and what callbacks may do to the clock while it is advancing.
 */
#include "display/DisplayObject.h"
#include "display/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace display;

// The clock is one object for the whole process, so it is reset on both sides of a test. Callbacks
// here capture locals by reference, and one left on the clock would run after those locals are
// gone.
class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override { Clock::main().reset(); }
    void TearDown() override { Clock::main().reset(); }
    Clock& clock = Clock::main();
};

TEST(Ease, CurvesMeetTheirEnds) {
    struct Case {
        Ease e;
        double half;
    };
    // At one half, QuadIn gives 0.5 * 0.5 = 0.25 and QuadOut gives 1 - 0.25 = 0.75.
    for (Case c : {Case{Ease::Linear, 0.5}, Case{Ease::QuadIn, 0.25}, Case{Ease::QuadOut, 0.75}}) {
        EXPECT_DOUBLE_EQ(ease(c.e, 0), 0);
        EXPECT_DOUBLE_EQ(ease(c.e, 1), 1);
        EXPECT_DOUBLE_EQ(ease(c.e, 0.5), c.half);
        EXPECT_DOUBLE_EQ(ease(c.e, 2), 1); // clamped
    }
}

TEST_F(ClockTest, TweenDefaultsToQuadOutAndFinishesOnce) {
    DisplayObject o;
    int steps = 0, finished = 0;
    tweenTo(o, 100, {.x = 100}, {.onStep = [&] { ++steps; }, .onFinish = [&] { ++finished; }});
    clock.advance(50);
    EXPECT_DOUBLE_EQ(o.x, 75); // quadratic out at half time
    // Overshoots the end by 50 ms; x must land on 100 exactly and not run past it.
    clock.advance(100);
    EXPECT_DOUBLE_EQ(o.x, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(clock.runningTweens(), 0u);
    clock.advance(100);
    EXPECT_EQ(finished, 1);
    // A lower bound, as each of the first two advances steps the tween at least once and the exact
    // number is left open.
    EXPECT_GE(steps, 2);
}

TEST_F(ClockTest, StopRunsNoFinishButFinishJumpsToTheEnd) {
    DisplayObject a, b;
    int finA = 0, finB = 0, stepsB = 0;
    tweenTo(a, 100, {.alpha = 0}, {.ease = Ease::Linear, .onFinish = [&] { ++finA; }});
    tweenTo(b, 100, {.y = 10},
            {.ease = Ease::Linear, .onStep = [&] { ++stepsB; }, .onFinish = [&] { ++finB; }});
    clock.advance(20);
    // Without the second argument the tween just stops: 20 of 100 ms have taken alpha from 1 to
    // 0.8, and no finish runs.
    killTweensOf(&a);
    // With true the tween jumps to its end, which runs one more step and then the finish before
    // this call returns.
    killTweensOf(&b, true);
    EXPECT_EQ(finA, 0);
    EXPECT_NEAR(a.alpha, 0.8, 1e-9); // stays where it stopped
    EXPECT_EQ(finB, 1);
    EXPECT_DOUBLE_EQ(b.y, 10);
    EXPECT_EQ(stepsB, 2); // the one at 20 ms and the last one
    clock.advance(200);
    EXPECT_EQ(finA, 0);
    EXPECT_EQ(finB, 1);
}

TEST_F(ClockTest, TimersAndTweensDueInOneAdvanceRunInDueOrder) {
    DisplayObject owner;
    std::vector<std::string> log;
    Timer t1(30, 1), t2(10, 1);
    t1.onTick = [&] { log.push_back("t30"); };
    // Logs x to show that tweens are brought up to the moment a timer is due: at 10 of 20 ms x is
    // 10, not the final 20.
    t2.onTick = [&] { log.push_back("t10 x=" + std::to_string(static_cast<int>(owner.x))); };
    tweenTo(owner, 20, {.x = 20},
            {.ease = Ease::Linear, .onFinish = [&] { log.push_back("tween20"); }});
    delayedCall(owner, 25, [&] { log.push_back("d25"); });
    t1.start();
    t2.start();
    clock.advance(100); // one big step, as a slow frame would be
    EXPECT_EQ(log, (std::vector<std::string>{"t10 x=10", "tween20", "d25", "t30"}));
}

TEST_F(ClockTest, CallbacksMayAddAndCancelDuringAnAdvance) {
    DisplayObject owner;
    std::vector<int> log;
    Clock::TaskId later = delayedCall(owner, 40, [&] { log.push_back(40); });
    delayedCall(owner, 10, [&] {
        log.push_back(10);
        clock.cancel(later);
        delayedCall(owner, 5, [&] { log.push_back(15); }); // due within this same advance
        // Added after the 5 ms call but due at once, so it runs first; 11 is just its label in the
        // log.
        delayedCall(owner, 0, [&] { log.push_back(11); });
    });
    clock.advance(50);
    EXPECT_EQ(log, (std::vector<int>{10, 11, 15}));
}

TEST_F(ClockTest, TimerRepeatsWithTickLimitAndCanBeRestarted) {
    Timer t(100, 3);
    int ticks = 0, completes = 0;
    t.onTick = [&] { ++ticks; };
    t.onComplete = [&] { ++completes; };
    t.start();
    // Time enough for ten ticks, but the limit of 3 ends it with a single onComplete.
    clock.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    t.start(); // spent: a finished timer stays finished until reset
    clock.advance(1000);
    EXPECT_EQ(ticks, 3);
    t.reset();
    t.start();
    // One tick at 100 ms; the next would be at 200 and is stopped before that.
    clock.advance(150);
    EXPECT_EQ(ticks, 4);
    t.stop();
    clock.advance(1000);
    EXPECT_EQ(ticks, 4);
}

TEST_F(ClockTest, TimerMayDestroyItselfFromItsCallback) {
    auto t = std::make_unique<Timer>(10);
    int ticks = 0;
    t->onTick = [&] {
        ++ticks;
        // This is unique_ptr::reset, so the Timer dies while its own onTick is running. The count
        // goes up first because the captures may die with it.
        t.reset();
    };
    t->start();
    clock.advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clock.pendingTasks(), 0u);
}

TEST_F(ClockTest, NextDueFollowsTimersAndTweens) {
    EXPECT_EQ(clock.nextDue(), kNever);
    Timer t(250, 1);
    t.start();
    EXPECT_DOUBLE_EQ(clock.nextDue(), 250);
    DisplayObject o;
    tweenTo(o, 100, {.x = 1});
    // The tween outranks the timer still due at 250.
    EXPECT_DOUBLE_EQ(clock.nextDue(), clock.now()); // a tween wants every frame
}
