// Feeds arbitrary status codes and texts to the native bridge, as a hostile or broken native
// layer might, and checks what the game relies on: three log lines first, the login token
// never in them, an event only for a well-formed status, one "video_result" per video event.
//
// Input: the first byte picks a known code (or says that the code follows, up to a newline);
// the rest is the status text.
#include "billing/GameDispatcher.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "com/qiv/sdk/extension/StatusText.h"
#include "display/Trace.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using com::qiv::sdk::extension::QivSDKEvent;
using com::qiv::sdk::extension::QivSDKInterface;

namespace {

class Channel : public platform::NativeChannel {
  public:
    std::string call(const std::string& function, const std::optional<std::string>& arg) override {
        calls.push_back(function + "\t" + arg.value_or(""));
        return {};
    }
    std::vector<std::string> calls;
};

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_bridge_status: %s\n", what);
    std::abort();
}

struct World {
    World() {
        display::setTraceSink([](const std::string&) {});
        QivSDKInterface::setChannel(&channel);
        billing::SDKManager::getInstance();
        for (const char* type : {QivSDKEvent::INIT_SUC, QivSDKEvent::LOGIN_SUC, QivSDKEvent::LOGOUT,
                                 QivSDKEvent::PLAY_VIDEO_SUC, QivSDKEvent::GET_ADS_INFO})
            QivSDKInterface::getInstance().addEventListener(
                type, [this](const QivSDKEvent&) { ++events; });
        billing::GameDispatcher::dispatcher().addEventListener(
            billing::GameEvent::VIDEO_RESULT, [this](const billing::GameEvent& e) {
                check(e.value.has_value(), "video_result without a value");
                ++videoResults;
            });
    }
    Channel channel;
    int events = 0;
    int videoResults = 0;
};

const char* const kCodes[] = {"OnInitSuc", "OnLoginSuc", "OnLogout", "OnPlayVideoSuc",
                              "OnGetAdsInfo"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string code;
    unsigned pick = data[0] % 8;
    if (pick < std::size(kCodes)) {
        code = kCodes[pick];
    } else {
        auto nl = text.find('\n');
        code = text.substr(0, nl);
        text = nl == std::string::npos ? std::string() : text.substr(nl + 1);
    }

    world.channel.calls.clear();
    world.events = 0;
    world.videoResults = 0;
    world.channel.onStatus(code, text);

    const auto& calls = world.channel.calls;
    check(calls.size() >= 3, "fewer than three log lines");
    check(calls[0] == "qiv_log\t接收回调信息", "first log line");
    check(calls[1] == "qiv_log\tonStatus code:" + code, "second log line");
    const std::string shown = com::qiv::sdk::extension::redactToken(text);
    check(calls[2] == "qiv_log\tonStatus level:" + shown, "third log line");

    // A login object's token is "***" in the log, and the log line is still the same JSON.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object() && parsed.contains("token")) {
        auto logged = nlohmann::json::parse(shown, nullptr, false);
        check(logged.is_object() && logged["token"] == "***", "token not redacted");
    }

    bool isJsonCode = code == "OnLoginSuc" || code == "OnPlayVideoSuc" || code == "OnGetAdsInfo";
    bool wellFormed = com::qiv::sdk::extension::parseStatusObject(text).has_value();
    int expectedEvents = code == "OnInitSuc" || code == "OnLogout" ? 1
                         : isJsonCode && wellFormed                ? 1
                                                                   : 0;
    check(world.events == expectedEvents, "wrong number of bridge events");
    int expectedVideos = code == "OnPlayVideoSuc" && wellFormed ? 1 : 0;
    check(world.videoResults == expectedVideos, "wrong number of video_result events");
    if (expectedEvents == 0) check(calls.size() == 3, "a dropped status made calls");
    return 0;
}
