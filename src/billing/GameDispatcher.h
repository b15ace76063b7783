#pragma once
#include "billing/EventSource.h"
#include "billing/GameEvent.h"

namespace billing {

// Holds the application's one event bus. Every sender and listener reaches it through
// dispatcher(); dispatch is synchronous, in the order the listeners were added.
class GameDispatcher {
  public:
    using Dispatcher = EventSource<GameEvent>;

    GameDispatcher() = delete;

    // The bus, created on first use and kept until the application ends.
    static Dispatcher& dispatcher();

    // Test only: replaces the bus with an empty one, so each test starts without listeners.
    static void resetForTests();
};

} // namespace billing
