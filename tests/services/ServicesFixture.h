/*
 * Gives the service tests a clean set of process-wide objects and a record of what leaves them.
 * SetUp resets the manager, bridge and bus and then puts a recording channel and a trace sink in
 * place; the helpers below turn the recorded calls into lists that a test can compare whole.
 * TearDown undoes this while the fixture still exists, because the bridge and the sink both refer
 * to its members.
 */
#pragma once
#include "billing/GameDispatcher.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Trace.h"
#include "platform/headless/HeadlessAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each test starts with no bus listeners, no bridge, no manager, and a fresh recording channel.
class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Also done before the test, so that state left by an earlier one cannot leak in. It must
        // precede setChannel(), as resetting the bridge afterwards would undo it.
        resetAll();
        com::qiv::sdk::extension::QivSDKInterface::setChannel(&channel);
        display::setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        resetAll();
        // The sink's lambda holds a pointer to this fixture and must not outlive it.
        display::setTraceSink(nullptr);
    }
    static void resetAll() {
        // The manager goes first: its listeners sit on the bridge, so it is taken down before the
        // bridge is.
        billing::SDKManager::resetForTests();
        com::qiv::sdk::extension::QivSDKInterface::resetForTests();
        billing::GameDispatcher::resetForTests();
    }

    // Every call as "<function>" or "<function>\t<argument>".
    std::vector<std::string> wire() const {
        std::vector<std::string> out;
        for (const auto& c : channel.calls)
            out.push_back(c.arg ? c.function + "\t" + *c.arg : c.function);
        return out;
    }
    // The arguments of the "qiv_log" calls.
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& c : channel.calls)
            if (c.function == "qiv_log") out.push_back(c.arg.value_or("<none>"));
        return out;
    }
    // The calls other than "qiv_log".
    std::vector<platform::RecordingChannel::Call> nativeCalls() const {
        std::vector<platform::RecordingChannel::Call> out;
        for (const auto& c : channel.calls)
            if (c.function != "qiv_log") out.push_back(c);
        return out;
    }

    platform::RecordingChannel channel;
    std::vector<std::string> traces;
};
