#pragma once
#include "display/Clock.h"

#include <functional>

namespace display {

// A one-shot or repeating timer in milliseconds. It belongs to whoever holds it: destroying
// the Timer (with its owner) cancels it, and a callback may destroy it safely.
class Timer : public Lifetime {
  public:
    // repeatCount 0 ticks until stopped; n > 0 ticks n times, then completes.
    explicit Timer(Ms delay, int repeatCount = 0, Clock& clock = Clock::main());
    ~Timer() override;

    std::function<void()> onTick;
    std::function<void()> onComplete;

    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();
    bool running() const { return task_ != 0; }
    int currentCount() const { return count_; }
    Ms delay() const { return delay_; }
    void setDelay(Ms d) { delay_ = d; }
    int repeatCount() const { return repeat_; }

  private:
    void arm();
    void fire();

    Clock& clock_;
    Ms delay_;
    int repeat_;
    int count_ = 0;
    Clock::TaskId task_ = 0;
};

// A delayed call that dies with `owner`. Returns the task, which Clock::cancel takes.
Clock::TaskId delayedCall(const Lifetime& owner, Ms delay, std::function<void()> fn);

} // namespace display
