#pragma once
#include "display/Lifetime.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace display {

using Ms = double;
constexpr Ms kNever = std::numeric_limits<double>::infinity();

enum class Ease { Linear, QuadIn, QuadOut };
double ease(Ease e, double t);

class Tween;

// The one clock of the game. Real time (the SDL loop) or a script advances it; timers, delayed
// calls and tweens run inside advance(), in the order they fall due, each at its own time.
class Clock {
  public:
    using TaskId = std::uint64_t;

    static Clock& main();

    Ms now() const { return now_; }
    void advance(Ms dt) { advanceTo(now_ + std::max(dt, 0.0)); }
    // Runs everything due up to `target` and stops exactly there.
    void advanceTo(Ms target);
    // Time of the next thing that needs the clock (a task or a running tween), kNever if none.
    Ms nextDue() const;
    bool hasRunningTweens() const;
    // Drops everything scheduled (between tests) and restarts at 0.
    void reset();

    // One-shot call at `due` unless `owner` has gone by then.
    TaskId schedule(Ms due, std::function<void()> fn, std::weak_ptr<void> owner);
    void cancel(TaskId id);
    bool pending(TaskId id) const;

    // Tweens (see Tween.h for the friendly front end).
    void addTween(std::shared_ptr<Tween> t);
    // Stops (or, with finish, completes) every tween whose key is `key`.
    void killTweensOf(const void* key, bool finish = false);
    // Whether a tween whose key is `key` is running.
    bool tweening(const void* key) const;
    std::size_t runningTweens() const { return tweens_.size(); }
    std::size_t pendingTasks() const { return tasks_.size(); }

  private:
    struct Task {
        std::function<void()> fn;
        std::weak_ptr<void> owner;
        TaskId id;
    };
    void stepTweens();
    Ms nextTweenEnd() const;

    Ms now_ = 0;
    TaskId nextId_ = 1;
    // Ordered by due time, then by the order of scheduling.
    std::multimap<std::pair<Ms, TaskId>, std::shared_ptr<Task>> tasks_;
    std::map<TaskId, Ms> dueOf_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

// A numeric animation from -> to over a duration, driven by the clock.
class Tween {
  public:
    struct Options {
        Ease ease = Ease::QuadOut;
        Ms delay = 0;
        std::function<void()> onStep;
        std::function<void()> onFinish;
    };
    Tween(const void* key, std::weak_ptr<void> owner, Ms start, Ms duration,
          std::function<void(double)> apply, Options opt);

    const void* key() const { return key_; }
    Ms endTime() const { return start_ + duration_; }
    bool done() const { return done_; }
    // Applies the value at `now`; returns true once finished (finish callback has run).
    bool step(Ms now);
    // Jumps to the end: last step and finish.
    void finish();
    void stop() { done_ = true; }

  private:
    const void* key_;
    std::weak_ptr<void> owner_;
    Ms start_, duration_;
    std::function<void(double)> apply_;
    Options opt_;
    bool done_ = false;
};

} // namespace display
