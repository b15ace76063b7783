/*
 * Builds repeating timers out of single clock tasks: start() arms one task, and fire() counts the
 * tick and arms the next until the repeat count is reached. task_ is nonzero just while a task is
 * pending, which is what running() reports.
 */
#include "display/Timer.h"

namespace display {

Timer::Timer(Ms delay, int repeatCount, Clock& clock)
    : clock_(clock), delay_(delay), repeat_(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (running()) return;
    // A timer that has used up its ticks stays stopped until reset() clears the count.
    if (repeat_ > 0 && count_ >= repeat_) return;
    arm();
}

void Timer::arm() {
    task_ = clock_.schedule(
        clock_.now() + std::max(delay_, 1.0), [this] { fire(); }, token());
}

void Timer::stop() {
    if (task_) clock_.cancel(task_);
    task_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::fire() {
    task_ = 0;
    ++count_;
    bool last = repeat_ > 0 && count_ >= repeat_;
    // The next tick is armed before onTick runs, so a stop() or reset() inside the callback
    // cancels it, while a setDelay() there first affects the tick after it.
    if (!last) arm();
    auto alive = token();
    // Copies: a callback may destroy this timer.
    if (auto tick = onTick) tick();
    // The token is checked before onComplete is read, since onTick may have destroyed the object
    // that holds it.
    if (last && !alive.expired())
        if (auto done = onComplete) done();
}

Clock::TaskId delayedCall(const Lifetime& owner, Ms delay, std::function<void()> fn) {
    auto& clock = Clock::main();
    return clock.schedule(clock.now() + std::max(delay, 0.0), std::move(fn), owner.token());
}

} // namespace display
