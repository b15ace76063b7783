/*
 * Tests SDKManager from both sides of the bridge, using the recording channel of ServicesTest in
 * place of a native service. Going out, an operation is called and the exact list of channel
 * calls, log lines and traces is compared. Coming in, channel.deliver() plays a status code with
 * its text, which passes through QivSDKInterface to the manager and, for videos, on to the
 * GameDispatcher bus. The manager hears statuses only once it exists, so tests of incoming
 * statuses call sdk() before they deliver.
 */
#include "ServicesFixture.h"

#include <chrono>
#include <functional>

using billing::GameDispatcher;
using billing::GameEvent;
using billing::SDKManager;
using com::qiv::sdk::extension::QivSDKEvent;
using com::qiv::sdk::extension::QivSDKInterface;

namespace {

class Manager : public ServicesTest {
  protected:
    SDKManager& sdk() { return SDKManager::getInstance(); }
    void listenForVideos() {
        // The lambda keeps a pointer to the fixture; the bus reset in TearDown drops it before the
        // fixture is destroyed.
        GameDispatcher::dispatcher().addEventListener(
            GameEvent::VIDEO_RESULT, [this](const GameEvent& e) { videos.push_back(e); });
    }
    std::vector<GameEvent> videos;
};

// Wall-clock milliseconds since the epoch, the same scale as the times in the extra-data report,
// so that a report can be bracketed between two readings.
long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Exactly one listener per event matters: a second one would handle each status twice, for example
// by logging in twice.
TEST_F(Manager, CreatingItListensToTheFourBridgeEvents) {
    sdk();
    auto& bridge = QivSDKInterface::getInstance();
    for (const char* type : {QivSDKEvent::INIT_SUC, QivSDKEvent::LOGIN_SUC, QivSDKEvent::LOGOUT,
                             QivSDKEvent::PLAY_VIDEO_SUC})
        EXPECT_EQ(bridge.listenerCount(type), 1u) << type;
    EXPECT_EQ(&SDKManager::getInstance(), &sdk());
    EXPECT_TRUE(channel.calls.empty()); // creating it sends nothing
}

TEST_F(Manager, EachOperationMakesItsBridgeCallsLogLinesAndTraces) {
    // One row per operation: the call, the complete channel traffic in order, and the trace lines.
    // A row without a third member expects no trace, and a row with an empty wire list expects the
    // operation to send nothing at all, not even a log line. Wire entries join function and
    // argument with a tab, so qiv_startLevel(4) appears as "qiv_startLevel\t4" after its log line.
    struct Case {
        std::function<void(SDKManager&)> op;
        std::vector<std::string> wire;
        std::vector<std::string> traces;
    };
    const Case cases[] = {
        {[](auto& m) { m.initSDK(); },
         {"qiv_log\tinit called in extension", "qiv_init", "qiv_log\t发送初始化请求...."}},
        {[](auto& m) { m.onExit(); }, {"qiv_log\tsdkExit called in extension", "qiv_exit"}},
        {[](auto& m) { m.showToast("你获得1个提示，请在游戏中查收！"); },
         {"qiv_log\tlogout called in qiv_toast", "qiv_toast\t你获得1个提示，请在游戏中查收！"}},
        {[](auto& m) { m.qiv_startLevel(4); },
         {"qiv_log\tlogout called in qiv_startLevel  4", "qiv_startLevel\t4"},
         {"开始关卡   4"}},
        {[](auto& m) { m.qiv_finishLevel(19); },
         {"qiv_log\tlogout called in qiv_finishLevel  19", "qiv_finishLevel\t19"},
         {"胜利关卡   19"}},
        {[](auto& m) { m.qiv_getIntersFlag(); },
         {"qiv_log\t获取插屏标志位....", "qiv_log\tlogout called in qiv_getIntersFlag",
          "qiv_getIntersFlag"}},
        {[](auto& m) { m.showInterstitialAd(7); },
         {"qiv_log\tlogout called in qiv_showInters    7", "qiv_showInters\t7",
          "qiv_log\t显示插屏...."}},
        {[](auto& m) { m.qiv_getRateFlag(); },
         {"qiv_log\tlogout called in qiv_getRateFlag", "qiv_getRateFlag"}},
        {[](auto& m) { m.onEvaluate(); },
         {"qiv_log\tlogout called in qiv_rate", "qiv_rate"},
         {"评价弹窗"}},
        {[](auto& m) { m.qiv_getVideoFlag(); },
         {"qiv_log\tlogout called in qiv_getVideoFlag", "qiv_getVideoFlag"}},
        {[](auto& m) { m.qiv_showVideo(); },
         {"qiv_log\tlogout called in qiv_showVideo", "qiv_showVideo"}},
        // Not called by the game.
        {[](auto& m) { m.qiv_isAdControlJugde(); },
         {"qiv_log\t获取广告控制信息....", "qiv_log\tlogout called in qiv_isAdControlJugde",
          "qiv_isAdControlJugde"}},
        {[](auto& m) { m.qiv_getBannerFlag(); },
         {"qiv_log\t获取广告标志位....", "qiv_log\tlogout called in qiv_getBannerFlag",
          "qiv_getBannerFlag"}},
        {[](auto& m) { m.qiv_showBanner(); },
         {"qiv_log\tlogout called in qiv_showBanner", "qiv_showBanner", "qiv_log\t显示banner...."}},
        {[](auto& m) { m.qiv_hideBanner(); },
         {"qiv_log\tlogout called in qiv_hideBanner", "qiv_hideBanner", "qiv_log\t隐藏banner...."}},
        {[](auto& m) { m.qiv_showSplash(); },
         {"qiv_log\tlogout called in qiv_showSplash", "qiv_showSplash"}},
        {[](auto& m) { m.qiv_getSplashFlag(); },
         {"qiv_log\tlogout called in qiv_getSplashFlag", "qiv_getSplashFlag"}},
        {[](auto& m) { m.qiv_share(); },
         {"qiv_log\tlogout called in qiv_share", "qiv_share"},
         {"分享"}},
        {[](auto& m) { m.qiv_failLevel(9); },
         {"qiv_log\tlogout called in qiv_failLevel  9", "qiv_failLevel\t9"},
         {"失败关卡   9"}},
        {[](auto& m) { m.qiv_userCustomEvent("abc"); },
         {"qiv_log\tlogout called in qiv_userCustomEvent   abc", "qiv_userCustomEvent\tabc"},
         {"自定义事件abc"}},
        {[](auto& m) { m.log("hello"); }, {"qiv_log\thello"}},
        {[](auto& m) { m.showDialog("t", "m", "y", "n"); }, {}},
        {[](auto& m) { m.email("a@b", "t", "c"); }, {}},
        {[](auto& m) { m.qiv_fetchInters(); }, {}},
        {[](auto& m) { m.handleActivate(); }, {}},
        {[](auto& m) { m.handleDeactivate(); }, {}},
    };
    // The manager is created ahead of the loop, so each row measures its operation alone.
    sdk();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Both records are emptied for each row because the comparison covers the whole list, not
        // just its end.
        channel.calls.clear();
        traces.clear();
        cases[i].op(sdk());
        EXPECT_EQ(wire(), cases[i].wire);
        EXPECT_EQ(traces, cases[i].traces);
    }
}

TEST_F(Manager, FlagsAreTheBridgesAnswersReadAsYesOrNo) {
    struct Case {
        std::string answer;
        bool yes;
    };
    // The answer is text, not a boolean. Besides "true" and "false", "1" counts as yes, while "0"
    // and an empty answer count as no.
    const Case cases[] = {{"true", true}, {"false", false}, {"", false}, {"1", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The canned answers are keyed by bridge function name, so all five flags get the same
        // answer before any of them is read.
        for (const char* f : {"qiv_getIntersFlag", "qiv_getRateFlag", "qiv_getVideoFlag",
                              "qiv_getBannerFlag", "qiv_getSplashFlag"})
            channel.answers[f] = c.answer;
        EXPECT_EQ(sdk().qiv_getIntersFlag(), c.yes);
        EXPECT_EQ(sdk().qiv_getRateFlag(), c.yes);
        EXPECT_EQ(sdk().qiv_getVideoFlag(), c.yes);
        EXPECT_EQ(sdk().qiv_getBannerFlag(), c.yes);
        EXPECT_EQ(sdk().qiv_getSplashFlag(), c.yes);
    }
}

TEST_F(Manager, TheExtraDataReportHoldsTheFixedValuesAndTheCurrentTime) {
    // Two different types show that the argument reaches the report while the other values stay
    // fixed.
    for (int dataType : {3, 5}) {
        SCOPED_TRACE(dataType);
        channel.calls.clear();
        // Readings taken just before and just after the call give the range in which the reported
        // time must fall.
        long long before = nowMs();
        sdk().submitExtraData(dataType);
        long long after = nowMs();
        auto calls = nativeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, "qiv_submitExtraData");
        auto j = nlohmann::json::parse(calls[0].arg.value());
        // Nine is the number of fields checked below, so an extra field fails here even though
        // nothing else would notice it.
        EXPECT_EQ(j.size(), 9u);
        EXPECT_EQ(j["dataType"], dataType);
        EXPECT_EQ(j["moneyNum"], 100);
        EXPECT_EQ(j["serverID"], 10);
        EXPECT_EQ(j["roleID"], "role_100");
        EXPECT_EQ(j["roleName"], "test_112");
        // A text, unlike serverID, which is the number 10. The JSON comparison tells the two
        // apart, so changing either type breaks the test.
        EXPECT_EQ(j["roleLevel"], "10");
        EXPECT_EQ(j["serverName"], "server_10");
        const std::string created = j["roleCreateTime"];
        EXPECT_EQ(j["roleLevelUpTime"], created);
        // Needed before the digit check, because find_first_not_of also gives npos for an empty
        // string, and std::stoll would then throw.
        ASSERT_FALSE(created.empty());
        EXPECT_EQ(created.find_first_not_of("0123456789"), std::string::npos);
        long long t = std::stoll(created);
        EXPECT_GE(t, before);
        EXPECT_LE(t, after);
        // The log line must repeat the sent JSON character for character, so the expected text is
        // built from the recorded argument instead of being written out.
        EXPECT_EQ(logLines(), (std::vector<std::string>{"logout called in qiv_submitExtraData : " +
                                                        *calls[0].arg}));
    }
}

TEST_F(Manager, ANewPlayersUserInformationIsSentAsThreeTexts) {
    sdk().qiv_setUserInfo("1", "2", "0");
    auto calls = nativeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "qiv_setUserInfo");
    // Compared as parsed JSON, so the order of the keys does not matter, but the values must be
    // texts: a number 1 for user_level would fail.
    EXPECT_EQ(nlohmann::json::parse(calls[0].arg.value()),
              (nlohmann::json{{"user_level", "1"}, {"user_buff", "2"}, {"user_coin", "0"}}));
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"logout called in qiv_setUserInfo  " + *calls[0].arg}));
}

TEST_F(Manager, AStartedServiceLogsInExactlyOnce) {
    sdk().initSDK();
    // Drops what initSDK() itself sent, leaving only the reaction to the status.
    channel.calls.clear();
    channel.deliver("OnInitSuc", "");
    // The full chain in order: three log lines that record the incoming status, the manager's
    // success line, then the login with its own lines. Comparing the whole list proves that
    // qiv_login occurs once.
    EXPECT_EQ(wire(),
              (std::vector<std::string>{"qiv_log\t接收回调信息", "qiv_log\tonStatus code:OnInitSuc",
                                        "qiv_log\tonStatus level:", "qiv_log\t初始化成功......",
                                        "qiv_log\tlogin called in extension", "qiv_login",
                                        "qiv_log\t发送登录请求...."}));
}

TEST_F(Manager, LoginAndLogoutAreLogged) {
    sdk();
    const std::pair<std::string, std::string> cases[] = {
        {"OnLoginSuc", "登录成功...."},
        {"OnLogout", "登出......"},
    };
    for (const auto& [code, line] : cases) {
        SCOPED_TRACE(code);
        channel.calls.clear();
        channel.deliver(code, R"({"isSuc":true,"token":"t"})");
        auto lines = logLines();
        // Three lines record the status itself (that it came, its code, its text) and the fourth
        // is the manager's reaction. ASSERT guards the access to lines[3].
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3], line);
        // Unlike OnInitSuc, these statuses are only logged and lead to no further bridge call.
        EXPECT_TRUE(nativeCalls().empty());
    }
    channel.calls.clear();
    channel.deliver("OnLoginSuc", "not json"); // dropped: no login to report
    // Just the three lines for the status remain; the manager's fourth is absent because the text
    // could not be parsed.
    EXPECT_EQ(logLines().size(), 3u);
}

TEST_F(Manager, AVideoStatusEndsInExactlyOneVideoResultOnTheBus) {
    struct Case {
        std::string level;
        std::string value;
    };
    // The value travels on the bus as text, whatever its JSON type was. Numbers lose a needless
    // fraction (1.0 gives "1", 2.5 stays "2.5"), a text comes without its quotes, and an absent
    // key gives "undefined" where an explicit null gives "null". An unusual value is still passed
    // on, so whoever waits for the result always gets one as long as the text is a JSON object.
    const Case cases[] = {
        {R"({"videoResult":1})", "1"},       {R"({"videoResult":0})", "0"},
        {R"({"videoResult":3})", "3"},       {R"({"videoResult":-1})", "-1"},
        {R"({"videoResult":1.0})", "1"},     {R"({"videoResult":2.5})", "2.5"},
        {R"({"videoResult":"1"})", "1"},     {R"({"videoResult":true})", "true"},
        {R"({"videoResult":null})", "null"}, {R"({"other":1})", "undefined"},
        {R"({"videoResult":[1]})", "[1]"},
    };
    sdk();
    listenForVideos();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        videos.clear();
        channel.calls.clear();
        channel.deliver("OnPlayVideoSuc", c.level);
        // One event per status, neither none nor two; the ASSERT also protects videos[0] below.
        ASSERT_EQ(videos.size(), 1u);
        EXPECT_EQ(videos[0].value, std::optional<std::string>(c.value));
        auto lines = logLines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3], "看视频回调." + c.value);
    }
    videos.clear();
    // The first two are not valid JSON. The last two are, but they are not objects, and they are
    // dropped just the same.
    for (const char* broken : {"", "{", "[1]", "1"})
        channel.deliver("OnPlayVideoSuc", broken);
    // A valid video text under another code must not reach the bus: the code decides, not the
    // content.
    channel.deliver("OnGetAdsInfo", R"({"videoResult":1})");
    EXPECT_TRUE(videos.empty());
}

TEST_F(Manager, BackgroundSilencesAndForegroundRestoresTheWholeMix) {
    platform::HeadlessAudio audio;
    SDKManager::setAudio(&audio);
    audio.play("Music", 0, -1);
    // Muting acts on the global volume, so a sound that is already playing needs no pause or
    // restart when the game returns to the foreground.
    sdk().handleDeactivate();
    EXPECT_EQ(audio.globalVolume(), 0);
    sdk().handleActivate();
    EXPECT_EQ(audio.globalVolume(), 1);
    // Only the mix: the music's own playback and volume are untouched.
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].volume, 1);
    EXPECT_FALSE(audio.plays()[0].stopped);
}

// No test audio is handed to the manager here, so both handlers must cope with having none.
TEST_F(Manager, WithoutAudioTheForegroundEventsDoNothing) {
    sdk().handleDeactivate();
    sdk().handleActivate();
    EXPECT_TRUE(channel.calls.empty());
}

TEST_F(Manager, AResetManagerNoLongerHearsTheBridge) {
    sdk();
    SDKManager::resetForTests();
    // The status still arrives at the bridge, but with no manager listening nothing answers it
    // with qiv_login. Only nativeCalls() is checked, since log lines about the status itself are
    // beside the point.
    channel.deliver("OnInitSuc", "");
    EXPECT_TRUE(nativeCalls().empty());
    EXPECT_FALSE(QivSDKInterface::getInstance().hasEventListener(QivSDKEvent::INIT_SUC));
}

} // namespace
