#pragma once
#include <memory>

namespace display {

// Anything that owns timers, tweens, delayed calls or listeners. Everything registered with an
// owner holds only a weak reference to its token, so once the owner is gone nothing of it runs.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    std::weak_ptr<void> token() const { return token_; }

  private:
    std::shared_ptr<char> token_;
};

} // namespace display
