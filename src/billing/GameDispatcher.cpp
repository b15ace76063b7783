/*
 * Keeps the event bus behind a function-local static, so it exists whichever caller asks first;
 * references taken before a reset must not be used after it.
 */
#include "billing/GameDispatcher.h"

#include <memory>

namespace billing {
namespace {
std::unique_ptr<GameDispatcher::Dispatcher>& bus() {
    static std::unique_ptr<GameDispatcher::Dispatcher> b;
    return b;
}
} // namespace

GameDispatcher::Dispatcher& GameDispatcher::dispatcher() {
    if (!bus()) bus() = std::make_unique<Dispatcher>();
    return *bus();
}

void GameDispatcher::resetForTests() {
    bus() = std::make_unique<Dispatcher>();
}

} // namespace billing
