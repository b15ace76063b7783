/*
 * Checks that work tied to an object dies with it, even when a callback is what destroys the
 * object. Tweens, delayed calls and stage listeners are each given an owner, and destroying the
 * owner must cancel them. The tests share the process-wide clock without a fixture, so each resets
 * it first.
 */
#include "display/Stage.h"
#include "display/Timer.h"

#include <gtest/gtest.h>

using namespace display;

namespace {
// Stands for a room: owns timers, schedules tweens and delayed calls, listens on the stage.
struct FakeRoom : DisplayObject {
    // The callbacks write to calls through a reference, so the counter must outlive the room.
    FakeRoom(Stage& stage, int& calls) : DisplayObject("room") {
        panel.onTick = [&calls] { ++calls; };
        panel.start();
        auto& child = addChild(std::make_unique<DisplayObject>("lamp"));
        // Owned by the lamp and not by the room, so it is cancelled only if the room's death also
        // takes its child.
        tweenTo(child, 500, {.alpha = 0},
                {.onStep = [&calls] { ++calls; }, .onFinish = [&calls] { ++calls; }});
        tweenValue(*this, 500, 0, 1, [&calls](double) { ++calls; });
        delayedCall(*this, 300, [&calls] { ++calls; });
        stage.addEventListener(
            ev::stageMove, [&calls](Event&) { ++calls; }, this);
        // Tied to the child as well, while the listener above is tied to the room itself.
        stage.addEventListener(
            ev::stageRelease, [&calls](Event&) { ++calls; }, &child);
    }
    // A member, so it goes with the room without being stopped by hand.
    Timer panel{100, 0};
};
} // namespace

TEST(Lifetime, DestroyingAnOwnerCancelsEverythingItScheduled) {
    Clock::main().reset();
    Stage stage;
    int calls = 0;
    auto room = std::make_unique<FakeRoom>(stage, calls);
    stage.addChild(*room);
    // Too early for the timer at 100 ms or the call at 300, so the counts so far come from the
    // tweens.
    Clock::main().advance(10);
    int before = calls;
    EXPECT_GT(before, 0); // the tweens did start
    room.reset();
    // Well past each deadline set in the constructor; anything left on the clock would fire.
    Clock::main().advance(5000);
    stage.pointerMove(1, 1);
    stage.pointerUp(1, 1);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Clock::main().pendingTasks(), 0u);
    EXPECT_EQ(Clock::main().runningTweens(), 0u);
    // The stage did not own the room, so the room has to take itself off the child list as it
    // dies.
    EXPECT_EQ(stage.numChildren(), 0u);
}

TEST(Lifetime, AHandlerMayDestroyTheObjectItIsRunningOn) {
    Clock::main().reset();
    Stage stage;
    auto owner = std::make_unique<DisplayObject>("owner");
    auto& btn = owner->addChild(std::make_unique<FillRect>(50, 50, 0xffffff, "btn"));
    stage.addChild(*owner);
    int after = 0;
    // Destroys the button and its parent in the middle of dispatch. Neither the button's second
    // listener nor the parent's may run after that.
    btn.addEventListener(ev::press, [&](Event&) { owner.reset(); });
    btn.addEventListener(ev::press, [&](Event&) { ++after; });
    owner->addEventListener(ev::press, [&](Event&) { ++after; });
    stage.pointerDown(10, 10);
    // The pressed object is gone by now, so the release must not reach for it.
    stage.pointerUp(10, 10);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Lifetime, AFinishCallbackMayDestroyTheTweensOwner) {
    Clock::main().reset();
    auto owner = std::make_unique<DisplayObject>("zooming");
    int steps = 0;
    tweenValue(*owner, 100, 0, 1, [&](double) { ++steps; }, {.onFinish = [&] { owner.reset(); }});
    DisplayObject other;
    tweenTo(other, 200, {.x = 5});
    // The first tween ends at 100 ms and destroys its owner inside this advance, while the clock
    // still has the other tween to carry on with.
    Clock::main().advance(150);
    EXPECT_EQ(owner, nullptr);
    Clock::main().advance(150);
    // After 300 ms in total the 200 ms tween has ended at its target, so losing its neighbour did
    // not drop it.
    EXPECT_DOUBLE_EQ(other.x, 5);
    EXPECT_EQ(Clock::main().runningTweens(), 0u);
}
