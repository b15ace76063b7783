/*
 * Checks the process-wide event bus that GameDispatcher hands out: who is called, in what order,
 * and what happens when listeners change while an event is being sent. Each test registers lambdas
 * that append to a shared list of strings, dispatches events and compares the list, so both the
 * calls and their order are asserted. Listeners can leave the bus in two ways, by an explicit
 * removal with name and id, or by the end of the display::Lifetime they were registered with.
 */
#include "billing/GameDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using billing::GameDispatcher;
using billing::GameEvent;

namespace {

class EventBus : public ::testing::Test {
  protected:
    // The dispatcher outlives a single test, so it is emptied on both sides. The lambdas below
    // capture test locals by reference and must not stay registered after the test body has ended.
    void SetUp() override { GameDispatcher::resetForTests(); }
    void TearDown() override { GameDispatcher::resetForTests(); }
    GameDispatcher::Dispatcher& bus() { return GameDispatcher::dispatcher(); }
    std::vector<std::string> heard;
};

TEST_F(EventBus, TheAccessorAlwaysGivesTheSameBus) {
    EXPECT_EQ(&GameDispatcher::dispatcher(), &GameDispatcher::dispatcher());
}

TEST_F(EventBus, EventsCarryANameAndAnOptionalValueAndCloneBoth) {
    GameEvent plain(GameEvent::FLUSH_TIPS_NUM);
    EXPECT_EQ(plain.type, "flush_tips_num");
    EXPECT_FALSE(plain.value.has_value());

    GameEvent video(GameEvent::VIDEO_RESULT, "1");
    GameEvent copy = video.clone();
    EXPECT_EQ(copy.type, "video_result");
    EXPECT_EQ(copy.value, std::optional<std::string>("1"));
    EXPECT_TRUE(GameEvent("x", "").clone().value.has_value()); // empty text is not absent
}

TEST_F(EventBus, ListenersRunSynchronouslyInRegistrationOrderOnlyForTheirName) {
    bus().addEventListener("a", [&](const GameEvent& e) { heard.push_back("1:" + *e.value); });
    bus().addEventListener("b", [&](const GameEvent&) { heard.push_back("b"); });
    bus().addEventListener("a", [&](const GameEvent& e) { heard.push_back("2:" + *e.value); });
    bus().dispatchEvent(GameEvent("a", "x"));
    EXPECT_EQ(heard, (std::vector<std::string>{"1:x", "2:x"}));
}

// The inner event is sent from within the first outer listener, so "inner" lands between the two
// outer entries. A bus that queued nested events would give "outer 1", "outer 2", "inner".
TEST_F(EventBus, ANestedDispatchCompletesBeforeTheOuterOneGoesOn) {
    bus().addEventListener("outer", [&](const GameEvent&) {
        heard.push_back("outer 1");
        bus().dispatchEvent(GameEvent("inner"));
    });
    bus().addEventListener("outer", [&](const GameEvent&) { heard.push_back("outer 2"); });
    bus().addEventListener("inner", [&](const GameEvent&) { heard.push_back("inner"); });
    bus().dispatchEvent(GameEvent("outer"));
    EXPECT_EQ(heard, (std::vector<std::string>{"outer 1", "inner", "outer 2"}));
}

TEST_F(EventBus, ARemovedListenerIsNotCalledEvenWhenRemovedMidDispatch) {
    // Declared before the first listener so that its lambda can capture it by reference. The real
    // id is filled in by the second registration, before anything is dispatched.
    billing::EventSource<GameEvent>::ListenerId second = 0;
    bus().addEventListener("e", [&](const GameEvent&) {
        heard.push_back("first");
        bus().removeEventListener("e", second);
    });
    second = bus().addEventListener("e", [&](const GameEvent&) { heard.push_back("second"); });
    bus().dispatchEvent(GameEvent("e"));
    // The second dispatch removes an id that is already gone, which must do no harm.
    bus().dispatchEvent(GameEvent("e"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(bus().listenerCount("e"), 1u);
}

// Removal needs the name and the id to match the same registration; one of them alone leaves the
// listener in place.
TEST_F(EventBus, RemovingUnderAnotherNameOrAnUnknownIdChangesNothing) {
    auto id = bus().addEventListener("e", [&](const GameEvent&) { heard.push_back("e"); });
    bus().removeEventListener("other", id);
    bus().removeEventListener("e", id + 100);
    bus().dispatchEvent(GameEvent("e"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventBus, AListenerAddedDuringADispatchHearsOnlyTheNextOne) {
    bus().addEventListener("e", [&](const GameEvent&) {
        heard.push_back("old");
        // True only in the first dispatch, when "old" has just become the sole entry. Without this
        // guard every dispatch would add one more listener and the expected list would not hold.
        if (heard.size() == 1)
            bus().addEventListener("e", [&](const GameEvent&) { heard.push_back("new"); });
    });
    bus().dispatchEvent(GameEvent("e"));
    EXPECT_EQ(heard, (std::vector<std::string>{"old"}));
    bus().dispatchEvent(GameEvent("e"));
    EXPECT_EQ(heard, (std::vector<std::string>{"old", "old", "new"}));
}

TEST_F(EventBus, AListenerWhoseOwnerIsGoneIsNeverCalledAndIsDropped) {
    auto bar = std::make_unique<display::Lifetime>(); // stands for a replaced inventory bar
    bus().addEventListener(
        GameEvent::FLUSH_TIPS_NUM, [&](const GameEvent&) { heard.push_back("old bar"); },
        bar.get());
    display::Lifetime newBar;
    bus().addEventListener(
        GameEvent::FLUSH_TIPS_NUM, [&](const GameEvent&) { heard.push_back("new bar"); }, &newBar);
    EXPECT_EQ(bus().listenerCount(GameEvent::FLUSH_TIPS_NUM), 2u);
    bar.reset();
    // The count falls as soon as the owner dies, before any event is sent.
    EXPECT_EQ(bus().listenerCount(GameEvent::FLUSH_TIPS_NUM), 1u);
    bus().dispatchEvent(GameEvent(GameEvent::FLUSH_TIPS_NUM));
    EXPECT_EQ(heard, (std::vector<std::string>{"new bar"}));
}

TEST_F(EventBus, AnOwnerDestroyedByAnEarlierListenerStopsItsListenerInTheSameDispatch) {
    auto bar = std::make_unique<display::Lifetime>();
    // Registered first on purpose: it destroys the owner of the next listener while the dispatch
    // is already running, so ownership has to be checked just before each call and not once at the
    // start.
    bus().addEventListener("e", [&](const GameEvent&) { bar.reset(); });
    bus().addEventListener(
        "e", [&](const GameEvent&) { heard.push_back("gone"); }, bar.get());
    bus().dispatchEvent(GameEvent("e"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventBus, AnEventNobodyListensToIsHeardByNobody) {
    EXPECT_FALSE(bus().hasEventListener(GameEvent::FLUSH_TIPS_NUM));
    bus().dispatchEvent(GameEvent(GameEvent::FLUSH_TIPS_NUM));
    SUCCEED();
}

} // namespace
