/*
 * Exercises the bridge between the game and a native service layer through a recording channel.
 * Outgoing operations are checked as the ordered calls the channel receives, normally a qiv_log
 * line followed by the native function. Incoming statuses are injected with channel.deliver, and
 * the tests compare the resulting log lines with the events, parsed data and login results that
 * listeners collect. The bridge and its channel are shared state, so loops clear the recordings
 * they compare case by case. Other tests cover a detached channel, throwing native calls, the
 * single instance and listener lifetime.
 */
#include "ServicesFixture.h"

#include "com/qiv/sdk/extension/QivSDKLoginEvent.h"

#include <algorithm>
#include <functional>
#include <map>

using com::qiv::sdk::extension::QivSDKEvent;
using com::qiv::sdk::extension::QivSDKInterface;
using com::qiv::sdk::extension::QivSDKLoginEvent;
using com::qiv::sdk::extension::data::Json;
using com::qiv::sdk::extension::data::QivExtraGameData;
using com::qiv::sdk::extension::data::QivLoginResult;
using com::qiv::sdk::extension::data::QivSubmitExtraData;

namespace {

class Bridge : public ServicesTest {
  protected:
    // Looks the instance up on each call instead of keeping a reference, because a test may reset
    // it. The first call in a test can be the one that creates it.
    QivSDKInterface& bridge() { return QivSDKInterface::getInstance(); }

    // Records every event the bridge announces, by name.
    void listenToAll() {
        // Just these five types are recorded, so an empty events list says nothing about a type
        // absent from here. A new event type must be added before the tables below can notice it.
        for (const char* type : {QivSDKEvent::INIT_SUC, QivSDKEvent::LOGIN_SUC, QivSDKEvent::LOGOUT,
                                 QivSDKEvent::PLAY_VIDEO_SUC, QivSDKEvent::GET_ADS_INFO})
            bridge().addEventListener(type, [this](const QivSDKEvent& e) {
                // events and data grow together, one entry each per announcement. logins grows
                // only when the event object really is a QivSDKLoginEvent, so its indexes need not
                // line up with the other two.
                events.push_back(e.type);
                data.push_back(e.data);
                if (auto* login = dynamic_cast<const QivSDKLoginEvent*>(&e))
                    logins.push_back(login->loginResult);
            });
    }
    // Builds the three lines a status must log, in order. The level is repeated as given, so a
    // caller expecting masked text has to pass the masked form.
    std::vector<std::string> statusLog(const std::string& code, const std::string& level) {
        return {"接收回调信息", "onStatus code:" + code, "onStatus level:" + level};
    }

    std::vector<std::string> events;
    std::vector<Json> data;
    std::vector<QivLoginResult> logins;
};

TEST_F(Bridge, EachOperationLogsItsLineAndThenCallsItsNativeFunction) {
    struct Case {
        // The void signature lets operations that return a flag share the table with those that
        // return nothing, since std::function discards the result.
        std::function<void(QivSDKInterface&)> op;
        // Empty when no separate log line is expected, as for log(), whose own call already is the
        // qiv_log call.
        std::string line;
        std::string call; // function, then a tab and the argument when there is one
    };
    // Texts and function names are matched letter for letter, spacing included: qiv_showInters has
    // four spaces before its number, qiv_startLevel two and qiv_userCustomEvent three.
    const Case cases[] = {
        {[](auto& b) { b.init(); }, "init called in extension", "qiv_init"},
        {[](auto& b) { b.login(); }, "login called in extension", "qiv_login"},
        {[](auto& b) { b.switchLogin(); }, "switchLogin called in extension", "qiv_switchLogin"},
        {[](auto& b) { b.isSupportLogout(); }, "isSupportLogout called in extension",
         "qiv_isSupportLogout"},
        {[](auto& b) { b.logout(); }, "logout called in extension", "qiv_logout"},
        {[](auto& b) { b.isSupportAccountCenter(); }, "isSupportAccountCenter called in extension",
         "qiv_isSupportAccoutCenter"},
        {[](auto& b) { b.showAccountCenter(); }, "showAccountCenter called in extension",
         "qiv_showAccountCenter"},
        {[](auto& b) { b.isSupportExit(); }, "isSupportExit called in extension",
         "qiv_isSupportExit"},
        {[](auto& b) { b.sdkExit(); }, "sdkExit called in extension", "qiv_exit"},
        {[](auto& b) { b.qiv_toast("你获得1个提示"); }, "logout called in qiv_toast",
         "qiv_toast\t你获得1个提示"},
        {[](auto& b) { b.qiv_getBannerFlag(); }, "logout called in qiv_getBannerFlag",
         "qiv_getBannerFlag"},
        {[](auto& b) { b.qiv_showBanner(); }, "logout called in qiv_showBanner", "qiv_showBanner"},
        {[](auto& b) { b.qiv_hideBanner(); }, "logout called in qiv_hideBanner", "qiv_hideBanner"},
        {[](auto& b) { b.qiv_showInters(7); }, "logout called in qiv_showInters    7",
         "qiv_showInters\t7"},
        {[](auto& b) { b.qiv_getIntersFlag(); }, "logout called in qiv_getIntersFlag",
         "qiv_getIntersFlag"},
        {[](auto& b) { b.qiv_showSplash(); }, "logout called in qiv_showSplash", "qiv_showSplash"},
        {[](auto& b) { b.qiv_getSplashFlag(); }, "logout called in qiv_getSplashFlag",
         "qiv_getSplashFlag"},
        {[](auto& b) { b.qiv_showVideo(); }, "logout called in qiv_showVideo", "qiv_showVideo"},
        {[](auto& b) { b.qiv_getVideoFlag(); }, "logout called in qiv_getVideoFlag",
         "qiv_getVideoFlag"},
        {[](auto& b) { b.qiv_isAdControlJugde(); }, "logout called in qiv_isAdControlJugde",
         "qiv_isAdControlJugde"},
        {[](auto& b) { b.qiv_rate(); }, "logout called in qiv_rate", "qiv_rate"},
        {[](auto& b) { b.qiv_share(); }, "logout called in qiv_share", "qiv_share"},
        {[](auto& b) { b.qiv_startLevel(12); }, "logout called in qiv_startLevel  12",
         "qiv_startLevel\t12"},
        {[](auto& b) { b.qiv_finishLevel(20); }, "logout called in qiv_finishLevel  20",
         "qiv_finishLevel\t20"},
        {[](auto& b) { b.qiv_failLevel(3); }, "logout called in qiv_failLevel  3",
         "qiv_failLevel\t3"},
        {[](auto& b) { b.qiv_userCustomEvent("room 4 door"); },
         "logout called in qiv_userCustomEvent   room 4 door", "qiv_userCustomEvent\troom 4 door"},
        {[](auto& b) { b.qiv_getRateFlag(); }, "logout called in qiv_getRateFlag",
         "qiv_getRateFlag"},
        {[](auto& b) { b.log("plain words"); }, "", "qiv_log\tplain words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        channel.calls.clear();
        c.op(bridge());
        std::vector<std::string> expected;
        // For qiv_showInters(7) the expected list is the qiv_log entry ending in "7", then
        // "qiv_showInters", a tab and "7". Comparing whole lists also catches a swapped order or
        // an extra call.
        if (!c.line.empty()) expected.push_back("qiv_log\t" + c.line);
        expected.push_back(c.call);
        EXPECT_EQ(wire(), expected);
    }
}

TEST_F(Bridge, JsonOperationsSendTheRecordAndLogTheSameText) {
    QivSubmitExtraData extra;
    extra.dataType = 3;
    extra.moneyNum = 100;
    extra.serverID = 10;
    extra.roleCreateTime = "1700000000000";
    extra.roleID = "role_100";
    extra.roleName = "test_112";
    extra.roleLevel = "10";
    extra.roleLevelUpTime = "1700000000000";
    extra.serverName = "server_10";

    QivExtraGameData game;
    game.dataType = QivExtraGameData::TYPE_LEVEL_UP;
    game.roleID = "r";
    game.roleName = "n";
    game.roleLevel = "4";
    // A negative id and the largest 32-bit signed value show that numbers reach the JSON without
    // being clamped or turned into text.
    game.serverID = -2;
    game.serverName = "s";
    game.moneyNum = 2147483647;
    game.roleCreateTime = "1";
    game.roleLevelUpTime = "2";

    struct Case {
        std::function<void(QivSDKInterface&)> op;
        std::string prefix, function;
        Json expected;
    };
    // The first two operations capture extra and game by reference, so both records must stay
    // alive and unchanged until the loop has run. submitGameData goes out through the same native
    // function as qiv_submitExtraData, but its object also carries the five TYPE_ constants;
    // dataType is 4 here because TYPE_LEVEL_UP is 4.
    const Case cases[] = {
        {[&](auto& b) { b.qiv_submitExtraData(extra); },
         "logout called in qiv_submitExtraData : ", "qiv_submitExtraData",
         Json{{"dataType", 3},
              {"moneyNum", 100},
              {"serverID", 10},
              {"roleCreateTime", "1700000000000"},
              {"roleID", "role_100"},
              {"roleName", "test_112"},
              {"roleLevel", "10"},
              {"roleLevelUpTime", "1700000000000"},
              {"serverName", "server_10"}}},
        {[&](auto& b) { b.submitGameData(game); },
         "submitGameData called in extension:", "qiv_submitExtraData",
         Json{{"TYPE_SELECT_SERVER", 1},
              {"TYPE_CREATE_ROLE", 2},
              {"TYPE_ENTER_GAME", 3},
              {"TYPE_LEVEL_UP", 4},
              {"TYPE_EXIT_GAME", 5},
              {"dataType", 4},
              {"roleID", "r"},
              {"roleName", "n"},
              {"roleLevel", "4"},
              {"serverID", -2},
              {"serverName", "s"},
              {"moneyNum", 2147483647},
              {"roleCreateTime", "1"},
              {"roleLevelUpTime", "2"}}},
        {[](auto& b) {
             b.qiv_setUserInfo(Json{{"user_level", "1"}, {"user_buff", "2"}, {"user_coin", "0"}});
         },
         "logout called in qiv_setUserInfo  ", "qiv_setUserInfo",
         Json{{"user_level", "1"}, {"user_buff", "2"}, {"user_coin", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function + " " + c.prefix);
        channel.calls.clear();
        c.op(bridge());
        // These checks are fatal because the lines after them index calls[1] and dereference its
        // optional argument.
        ASSERT_EQ(channel.calls.size(), 2u);
        ASSERT_EQ(channel.calls[1].function, c.function);
        ASSERT_TRUE(channel.calls[1].arg);
        const std::string& sent = *channel.calls[1].arg;
        // Parsing both sides makes key order and spacing irrelevant, while a missing key, an extra
        // key or a number sent as a string still fails.
        EXPECT_EQ(nlohmann::json::parse(sent), nlohmann::json::parse(c.expected.dump()));
        EXPECT_EQ(channel.calls[0].function, "qiv_log");
        // Here the raw text is compared, not the parsed value: the log must hold the very string
        // that was sent, straight after the prefix.
        EXPECT_EQ(channel.calls[0].arg, c.prefix + sent);
    }
}

TEST_F(Bridge, TextThatIsNotUtf8StillGoesOutAsJson) {
    QivSubmitExtraData extra;
    // The byte 0xff can't occur in valid UTF-8. The space after it also ends the hex escape, which
    // would otherwise swallow following hex digits such as the b of "byte".
    extra.roleName = "bad \xff byte";
    bridge().qiv_submitExtraData(extra);
    ASSERT_EQ(channel.calls.size(), 2u);
    // With the last argument false, parse returns a discarded value on bad input instead of
    // throwing. The parser rejects malformed UTF-8, so success means the raw byte did not go out
    // as it was.
    auto sent = nlohmann::json::parse(*channel.calls[1].arg, nullptr, false);
    ASSERT_FALSE(sent.is_discarded());
    // Compares only the part before the bad byte, leaving open what takes its place.
    EXPECT_EQ(sent["roleName"].get<std::string>().substr(0, 4), "bad ");
}

TEST_F(Bridge, ValuesAreAnsweredAsReturnedAndReadAsYesOrNo) {
    // The account centre query has no entry here, which is how the unanswered case below arises.
    channel.answers = {{"qiv_getBannerFlag", "true"}, {"qiv_getIntersFlag", "false"},
                       {"qiv_getVideoFlag", "1"},     {"qiv_getRateFlag", ""},
                       {"qiv_getSplashFlag", "0"},    {"qiv_isSupportExit", "true"},
                       {"qiv_isSupportLogout", "0"}};
    // The flag getters hand back the answer text untouched, so "1" stays "1" and a caller needing
    // a yes or no passes it to isYes. The isSupport queries return a bool directly.
    EXPECT_EQ(bridge().qiv_getBannerFlag(), "true");
    EXPECT_EQ(bridge().qiv_getIntersFlag(), "false");
    EXPECT_EQ(bridge().qiv_getVideoFlag(), "1");
    EXPECT_EQ(bridge().qiv_getRateFlag(), "");
    EXPECT_EQ(bridge().qiv_getSplashFlag(), "0");
    EXPECT_TRUE(bridge().isSupportExit());
    EXPECT_FALSE(bridge().isSupportLogout());
    EXPECT_FALSE(bridge().isSupportAccountCenter()); // nothing answered

    // Empty text, false, null, a numeric zero and a quoted empty string mean no. Everything else
    // listed means yes, even an empty object or array and words that aren't JSON. "0.0" is no
    // because its value counts, not its spelling.
    const std::pair<std::string, bool> truth[] = {
        {"true", true}, {"false", false}, {"", false},     {"0", false},    {"1", true},
        {"-2.5", true}, {"0.0", false},   {"null", false}, {"\"\"", false}, {"\"x\"", true},
        {"yes", true},  {"{}", true},     {"[]", true},    {" true ", true}};
    for (const auto& [text, yes] : truth)
        EXPECT_EQ(QivSDKInterface::isYes(text), yes) << "'" << text << "'";
}

TEST_F(Bridge, WithoutAChannelCallsDoNothingAndFlagsSayNo) {
    // Detaches the fixture's channel, which can still be inspected: its empty call list shows that
    // nothing was sent, not even a log line.
    QivSDKInterface::setChannel(nullptr);
    bridge().init();
    EXPECT_EQ(bridge().qiv_getVideoFlag(), "");
    EXPECT_FALSE(QivSDKInterface::isYes(bridge().qiv_getVideoFlag()));
    EXPECT_TRUE(channel.calls.empty());
}

TEST_F(Bridge, ANativeCallThatFailsIsSkippedAndTheGameGoesOn) {
    // A native layer that throws from the functions named in `failing`.
    struct Failing : platform::NativeChannel {
        std::vector<std::string> failing, calls;
        std::string call(const std::string& function, const std::optional<std::string>&) override {
            // Recorded before the throw, so the list holds attempted calls, including those that
            // fail.
            calls.push_back(function);
            if (std::find(failing.begin(), failing.end(), function) != failing.end())
                throw std::runtime_error("service gone");
            // Answering "true" means a flag read as no below can only come from the failure.
            return "true";
        }
    } native;
    struct Case {
        std::vector<std::string> failing;
        // One trace is expected per failed call. init and qiv_getVideoFlag each make a log call
        // and a native call: with only the native ones failing that gives 2, with qiv_log failing
        // too it gives 4.
        std::size_t traced;
    };
    const Case cases[] = {
        {{"qiv_init", "qiv_getVideoFlag"}, 2},
        {{"qiv_log", "qiv_init", "qiv_getVideoFlag"}, 4},
    };
    QivSDKInterface::setChannel(&native);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing.front());
        native.failing = c.failing;
        native.calls.clear();
        traces.clear();
        EXPECT_NO_THROW(bridge().init());
        // Starts as true so that the check below fails unless the assignment really ran and
        // produced no.
        bool yes = true;
        EXPECT_NO_THROW(yes = QivSDKInterface::isYes(bridge().qiv_getVideoFlag()));
        EXPECT_FALSE(yes);
        // The log line still goes first, and a failed log line does not stop the call.
        EXPECT_EQ(native.calls,
                  (std::vector<std::string>{"qiv_log", "qiv_init", "qiv_log", "qiv_getVideoFlag"}));
        ASSERT_EQ(traces.size(), c.traced);
        EXPECT_EQ(traces.back(), "Native call qiv_getVideoFlag failed: service gone");
    }
    // native is a local object, so the bridge must let go of it before it is destroyed.
    QivSDKInterface::setChannel(nullptr);
}

TEST_F(Bridge, FirstUseCreatesTheOnlyInstanceAndASecondDirectCreationFails) {
    QivSDKInterface& first = QivSDKInterface::getInstance();
    EXPECT_EQ(&QivSDKInterface::getInstance(), &first);
    try {
        // Must throw because first already exists. If it doesn't, FAIL reports it and leaves the
        // test.
        QivSDKInterface second;
        FAIL() << "a second instance was created";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "QivSDKInterface is a singleton class. please use "
                               "QivSDKInterface.getInstance() to get the only instance");
    }
    // The rejected construction must leave the registered instance in place.
    EXPECT_EQ(&QivSDKInterface::getInstance(), &first);
}

TEST_F(Bridge, AnInstanceCreatedDirectlyFirstIsTheOneGetInstanceGives) {
    // Has to come before any bridge() or getInstance() call in this test, since those would create
    // the instance and make this constructor throw.
    QivSDKInterface direct;
    EXPECT_EQ(&QivSDKInterface::getInstance(), &direct);
    EXPECT_THROW(QivSDKInterface{}, std::logic_error);
    channel.deliver("OnLogout", "");
    EXPECT_EQ(logLines().size(), 3u); // the channel reaches it
}

TEST_F(Bridge, TheExtensionIdentifierIsAReverseDomainNameOfTheServiceLayer) {
    // rfind with position 0 can match only at the start, so a result of 0 means the identifier
    // begins with this prefix.
    EXPECT_EQ(std::string(QivSDKInterface::extensionId()).rfind("com.qiv.sdk", 0), 0u);
    EXPECT_STREQ(QivSDKInterface::contextType(), "");
}

TEST_F(Bridge, EachStatusCodeLogsThreeLinesAndAnnouncesItsEvent) {
    struct Case {
        std::string code, level;
        // Event names are written out instead of using the constants, which pins their text. They
        // aren't simply the status codes: OnInitSuc is announced as OnQivInitSuc, while
        // OnPlayVideoSuc keeps its name. An empty list means the status is logged and none of the
        // listened events follows.
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"OnInitSuc", "", {"OnQivInitSuc"}},
        {"OnInitSuc", "not json and not read", {"OnQivInitSuc"}},
        {"OnLoginSuc", R"({"isSuc":true})", {"OnQivLoginSuc"}},
        {"OnLogout", "whatever", {"OnQivLogout"}},
        {"OnPlayVideoSuc", R"({"videoResult":1})", {"OnPlayVideoSuc"}},
        {"OnGetAdsInfo", R"({"ads":[1,2]})", {"OnGetAdsInfo"}},
        {"OnExitSuc", R"({"a":1})", {}},
        {"onInitSuc", "", {}}, // codes are compared exactly
        {"", "", {}},
    };
    // Subscribed once, outside the loop. Doing it per case would add another set of listeners each
    // round and record every event repeatedly.
    listenToAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " / " + c.level);
        channel.calls.clear();
        events.clear();
        channel.deliver(c.code, c.level);
        EXPECT_EQ(wire().size(), 3u); // nothing but the log lines
        EXPECT_EQ(logLines(), statusLog(c.code, c.level));
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(Bridge, JsonStatusesCarryTheParsedObject) {
    listenToAll();
    channel.deliver("OnPlayVideoSuc", R"({"videoResult":1,"extra":"x"})");
    channel.deliver("OnGetAdsInfo", R"({"ads":{"kind":"video"}})");
    // A valid object on purpose: the null checked below then shows that init skips its text, not
    // that parsing failed.
    channel.deliver("OnInitSuc", R"({"ignored":true})");
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0], (Json{{"videoResult", 1}, {"extra", "x"}}));
    EXPECT_EQ(data[1]["ads"]["kind"], "video");
    EXPECT_TRUE(data[2].is_null()); // the init text is not read
}

TEST_F(Bridge, AJsonStatusThatIsNotAJsonObjectIsDroppedAfterItsLogLines) {
    // Covers broken JSON, such as a trailing comma or a second object after the first, and
    // well-formed JSON that isn't an object, such as 42 or 40 nested arrays. The 5000 open braces
    // check that deep unfinished nesting is refused like any other bad text.
    const std::string texts[] = {
        "",
        "not json",
        "{",
        R"({"videoResult":1)",
        "[1,2]",
        "\"text\"",
        "42",
        "null",
        "true",
        "{} {}",
        "{\"a\":1,}",
        "\xff",
        std::string(40, '[') + std::string(40, ']'),
        std::string(5000, '{'),
    };
    listenToAll();
    for (const char* code : {"OnLoginSuc", "OnPlayVideoSuc", "OnGetAdsInfo"})
        for (const auto& text : texts) {
            // Shortened so a failure on the longest text doesn't flood the report.
            SCOPED_TRACE(std::string(code) + " / " + text.substr(0, 20));
            channel.calls.clear();
            channel.deliver(code, text);
            EXPECT_EQ(wire().size(), 3u);
            EXPECT_EQ(logLines(), statusLog(code, text));
        }
    // events is never cleared in the loops, so this one check covers all 42 deliveries, 14 texts
    // for each of 3 codes.
    EXPECT_TRUE(events.empty());
}

TEST_F(Bridge, ALoginFillsWhatTheObjectHoldsAndLeavesTheRestEmpty) {
    struct Case {
        std::string level;
        QivLoginResult expected;
    };
    // Values are positional: isSuc, isSwitchAccount, userID, sdkUserID, username, sdkUsername,
    // token. Reordering the struct's fields would silently shift the expectations in this table.
    QivLoginResult full{true, true, "u1", "s1", "Ann", "ann", "tok"};
    const Case cases[] = {
        {R"({"isSuc":true,"userID":"u7"})", {true, false, "u7", "", "", "", ""}},
        {"{}", {}},
        {R"({"isSuc":true,"isSwitchAccount":true,"userID":"u1","sdkUserID":"s1","username":"Ann",)"
         R"("sdkUsername":"ann","token":"tok","unknown":5})",
         full},
        // Fields of the wrong kind stay empty; the others are still read.
        {R"({"isSuc":"true","isSwitchAccount":1,"userID":7,"sdkUserID":null,"username":["A"],)"
         R"("sdkUsername":{"a":1},"token":false})",
         {}},
        {R"({"isSuc":1,"username":"Bo"})", {false, false, "", "", "Bo", "", ""}},
    };
    listenToAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        logins.clear();
        channel.deliver("OnLoginSuc", c.level);
        // Even "{}" announces a login, so a listener has to look at isSuc instead of taking the
        // event as success. No kind is converted: the number 1 and the string "true" both leave
        // isSuc false.
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0], c.expected);
    }
}

TEST_F(Bridge, TheLoginTokenNeverReachesTheLogButReachesTheListener) {
    listenToAll();
    const std::string level =
        R"({"isSuc":true,"userID":"u1","token":"s3cr3t-T0ken","username":"Ann"})";
    channel.deliver("OnLoginSuc", level);
    // Only the token's value is replaced; key order and the other fields stay as delivered.
    EXPECT_EQ(
        logLines(),
        statusLog("OnLoginSuc", R"({"isSuc":true,"userID":"u1","token":"***","username":"Ann"})"));
    // Searches all calls, not just the log lines, and only for the start of the token, so a
    // truncated copy would be caught as well.
    for (const auto& c : channel.calls)
        EXPECT_EQ(c.arg.value_or("").find("s3cr3t"), std::string::npos);
    ASSERT_EQ(logins.size(), 1u);
    // Masking applies to the logged copy alone; the login result is filled from the text as
    // delivered.
    EXPECT_EQ(logins[0].token, "s3cr3t-T0ken");
}

TEST_F(Bridge, AStatusArrivingBeforeTheBridgeExistsIsIgnored) {
    // Creating the bridge first is what gives the channel its handler. Without this step the
    // delivery below would not exercise a handler whose bridge is gone.
    QivSDKInterface::getInstance();
    QivSDKInterface::resetForTests(); // the channel keeps its handler, but there is no bridge
    channel.deliver("OnInitSuc", "");
    EXPECT_TRUE(channel.calls.empty());
}

TEST_F(Bridge, ListenersOnTheBridgeDieWithTheirOwner) {
    // The listener is tied to this object through the last argument of addEventListener.
    // Destroying it must end the subscription without an explicit removal, so of the two
    // deliveries only the first is counted.
    auto owner = std::make_unique<display::Lifetime>();
    int calls = 0;
    bridge().addEventListener(
        QivSDKEvent::LOGOUT, [&](const QivSDKEvent&) { ++calls; }, owner.get());
    channel.deliver("OnLogout", "");
    owner.reset();
    channel.deliver("OnLogout", "");
    EXPECT_EQ(calls, 1);
    // Checks that the entry itself is gone, not merely that the callback stayed silent.
    EXPECT_FALSE(bridge().hasEventListener(QivSDKEvent::LOGOUT));
}

} // namespace
