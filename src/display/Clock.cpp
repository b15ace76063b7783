/*
 * Moves time forward in jumps from one due moment to the next, so tasks and tween ends run at
 * their own time however large the advance. At each stop advanceTo steps the tweens, then runs the
 * tasks due. Tasks are keyed by due time and id, with dueOf_ mapping an id back to its key, so the
 * two maps must change together. A weak owner token silences a task or tween whose owner has gone.
 */
#include "display/Clock.h"

#include <algorithm>

namespace display {

// Time outside 0..1 is clamped first. Halfway, at 0.5, QuadIn gives 0.25 and QuadOut 0.75.
double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    }
    return t;
}

Clock& Clock::main() {
    static Clock clock;
    return clock;
}

Clock::TaskId Clock::schedule(Ms due, std::function<void()> fn, std::weak_ptr<void> owner) {
    TaskId id = nextId_++;
    // A due time in the past becomes now, behind tasks already waiting for this moment because its
    // id is higher.
    due = std::max(due, now_);
    tasks_.emplace(std::make_pair(due, id),
                   std::make_shared<Task>(Task{std::move(fn), std::move(owner), id}));
    dueOf_[id] = due;
    return id;
}

void Clock::cancel(TaskId id) {
    auto it = dueOf_.find(id);
    if (it == dueOf_.end()) return;
    tasks_.erase(std::make_pair(it->second, id));
    dueOf_.erase(it);
}

bool Clock::pending(TaskId id) const {
    return dueOf_.count(id) != 0;
}

void Clock::addTween(std::shared_ptr<Tween> t) {
    tweens_.push_back(std::move(t));
}

void Clock::killTweensOf(const void* key, bool finish) {
    // Copy first: a finish callback may start or kill other tweens.
    std::vector<std::shared_ptr<Tween>> hit;
    for (auto& t : tweens_)
        if (t->key() == key && !t->done()) hit.push_back(t);
    for (auto& t : hit) {
        if (finish)
            t->finish();
        else
            t->stop();
    }
    std::erase_if(tweens_, [](const auto& t) { return t->done(); });
}

bool Clock::tweening(const void* key) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [key](const auto& t) { return t->key() == key && !t->done(); });
}

Ms Clock::nextTweenEnd() const {
    Ms end = kNever;
    for (auto& t : tweens_)
        if (!t->done()) end = std::min(end, t->endTime());
    return end;
}

Ms Clock::nextDue() const {
    Ms due = tasks_.empty() ? kNever : tasks_.begin()->first.first;
    if (!tweens_.empty()) due = std::min(due, now_); // a running tween wants every frame
    return due;
}

bool Clock::hasRunningTweens() const {
    return !tweens_.empty();
}

void Clock::stepTweens() {
    if (tweens_.empty()) return;
    // Tweens added by a callback during this pass start on the next one.
    auto running = tweens_;
    for (auto& t : running)
        if (!t->done()) t->step(now_);
    std::erase_if(tweens_, [](const auto& t) { return t->done(); });
}

void Clock::advanceTo(Ms target) {
    target = std::max(target, now_);
    for (;;) {
        Ms taskDue = tasks_.empty() ? kNever : tasks_.begin()->first.first;
        // With a tween ending at 40 and a task at 60, advancing from 0 to 100 stops at 40, 60 and
        // 100. With nothing pending this is kNever, beyond any finite target.
        Ms due = std::min(taskDue, nextTweenEnd());
        if (due > target) break;
        now_ = std::max(now_, due);
        // Tweens go before tasks, so a task due when a tween ends sees its final value.
        stepTweens();
        // Run every task due now, in order; tasks a callback schedules for now run too.
        while (!tasks_.empty() && tasks_.begin()->first.first <= now_) {
            auto it = tasks_.begin();
            std::shared_ptr<Task> task = it->second;
            // Forgotten before it runs: inside its own callback the task is no longer pending, and
            // the local shared_ptr keeps the function alive.
            dueOf_.erase(task->id);
            tasks_.erase(it);
            if (task->owner.expired()) continue;
            task->fn();
        }
    }
    now_ = target;
    stepTweens();
}

// nextId_ keeps counting, so an id held from before the reset cannot cancel a new task.
void Clock::reset() {
    tasks_.clear();
    dueOf_.clear();
    tweens_.clear();
    now_ = 0;
}

Tween::Tween(const void* key, std::weak_ptr<void> owner, Ms start, Ms duration,
             std::function<void(double)> apply, Options opt)
    : key_(key), owner_(std::move(owner)), start_(start + opt.delay),
      duration_(std::max(duration, 0.0)), apply_(std::move(apply)), opt_(std::move(opt)) {}

bool Tween::step(Ms now) {
    if (done_) return true;
    if (owner_.expired()) {
        done_ = true;
        return true;
    }
    if (now < start_) return false;
    // Compare times, not the ratio: (end - start) / duration can round to just below 1.
    bool last = now >= endTime();
    // The duration test keeps a zero-length tween from dividing by zero.
    double t = last || duration_ <= 0 ? 1.0 : (now - start_) / duration_;
    auto alive = owner_;
    apply_(ease(opt_.ease, std::min(t, 1.0)));
    if (opt_.onStep && !alive.expired() && !done_) opt_.onStep();
    if (last && !done_) {
        // Set before the callback, so killing tweens of the same key from there passes over this
        // one.
        done_ = true;
        // The finish callback may destroy the owner (and with it this tween's captures):
        // move it out first.
        auto onFinish = std::move(opt_.onFinish);
        if (onFinish && !alive.expired()) onFinish();
    }
    return done_;
}

// Ignores the start time, so a tween still in its delay jumps to its end value too.
void Tween::finish() {
    if (done_) return;
    if (owner_.expired()) {
        done_ = true;
        return;
    }
    auto alive = owner_;
    apply_(ease(opt_.ease, 1.0));
    if (opt_.onStep && !alive.expired()) opt_.onStep();
    done_ = true;
    auto onFinish = std::move(opt_.onFinish);
    if (onFinish && !alive.expired()) onFinish();
}

} // namespace display
