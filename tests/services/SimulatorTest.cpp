/*
 * Tests ServiceSimulator, which plays the native service: it answers bridge calls, writes them to
 * a log file and shows adverts, notices and an exit dialog on a display stage. Time is driven by
 * hand through Clock::main(), so each delay can be checked one millisecond before and exactly at
 * its end. A test calls the simulator, advances the clock or taps the stage, then looks at the
 * statuses, the log file and what is visible. The last test connects the simulator to the real
 * bridge, manager and bus.
 */
#include "platform/services/ServiceSimulator.h"

#include "billing/GameDispatcher.h"
#include "billing/SDKManager.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Library.h"
#include "display/Trace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

using display::Clock;
using display::Stage;
using platform::services::ServiceSimulator;
namespace fs = std::filesystem;

namespace {

class Simulator : public ::testing::Test {
  protected:
    void SetUp() override {
        // The clock is shared by the whole process; a task left over from another test would
        // otherwise fire here.
        Clock::main().reset();
        // The test's own name goes into the path, so no two tests in this class share a log or
        // settings file.
        dir = fs::temp_directory_path() /
              ("mr-services-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        display::setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    void TearDown() override {
        // The simulator goes first, while the stage, clock and directory it works with are all
        // still there.
        sim.reset();
        billing::SDKManager::resetForTests();
        com::qiv::sdk::extension::QivSDKInterface::resetForTests();
        billing::GameDispatcher::resetForTests();
        display::setTraceSink(nullptr);
        Clock::main().reset();
        fs::remove_all(dir);
    }

    // Settings have to be written before this call, since they are read during construction.
    // Calling it again replaces the simulator; the new one is built before the old one is
    // destroyed.
    ServiceSimulator& start() {
        sim = std::make_unique<ServiceSimulator>(dir, stage, [this] { ++quits; });
        sim->onStatus = [this](const std::string& code, const std::string& text) {
            statuses.push_back(code + " " + text);
        };
        return *sim;
    }
    void writeSettings(const std::string& text) {
        // The directory may not exist yet, as the settings are written before any simulator has
        // run.
        fs::create_directories(dir);
        std::ofstream(dir / ServiceSimulator::kSettingsFile) << text;
    }
    std::vector<std::string> logLines() const {
        std::ifstream in(dir / ServiceSimulator::kLogFile);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    // Tap where a player would touch what they see of `name`.
    void tap(const std::string& name) {
        auto* obj = stage.find(name);
        // ASSERT in a helper leaves only the helper. The calling test goes on and fails at its own
        // later checks.
        ASSERT_NE(obj, nullptr) << name;
        // The stage picks a point where the object can really be hit, so a button covered by
        // something else fails here instead of being pressed through the cover.
        auto p = stage.tapPoint(*obj);
        ASSERT_TRUE(p) << name << " cannot be tapped";
        stage.pointerDown(p->x, p->y);
        stage.pointerUp(p->x, p->y);
    }
    bool shown(const std::string& name) const {
        // False both for an object that is not on the stage and for one that is there but hidden.
        auto* o = stage.find(name);
        return o && o->onStageVisible();
    }
    std::string text(const std::string& name) const {
        auto* tf = stage.findAs<display::TextField>(name);
        return tf ? tf->text : "<none>";
    }

    fs::path dir;
    Stage stage;
    std::unique_ptr<ServiceSimulator> sim;
    std::vector<std::string> statuses, traces;
    int quits = 0;
};

TEST_F(Simulator, LogsEveryCallAndEveryStatusWhenItIsDelivered) {
    start();
    sim->call("qiv_log", std::string("init called in extension"));
    sim->call("qiv_init", std::nullopt);
    sim->call("qiv_log", std::string(""));
    sim->call("qiv_setUserInfo", std::string(R"({"user_level":"1"})"));
    sim->call("qiv_toast", std::string("two\nlines\tand a tab"));
    // One call is one line: the name, then a tab and the argument if there is one. An empty
    // argument still leaves the tab ("qiv_log\t"), while no argument leaves the bare name. Line
    // breaks and tabs inside an argument are written as \n and \t, so they cannot split a line or
    // a field.
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"qiv_log\tinit called in extension", "qiv_init",
                                        "qiv_log\t", "qiv_setUserInfo\t{\"user_level\":\"1\"}",
                                        "qiv_toast\ttwo\\nlines\\tand a tab"}));
    EXPECT_TRUE(statuses.empty()); // answers come later, on the clock
    // One millisecond short of the delay nothing may have arrived; the next one delivers the
    // status. The log gets its status line at delivery, not when the answer is scheduled.
    Clock::main().advance(ServiceSimulator::kAnswerDelay - 1);
    EXPECT_TRUE(statuses.empty());
    Clock::main().advance(1);
    EXPECT_EQ(statuses, (std::vector<std::string>{"OnInitSuc "}));
    EXPECT_EQ(logLines().back(), "status\tOnInitSuc\t");
}

TEST_F(Simulator, StartsAFreshLogEachRun) {
    // Both runs use the same directory, so only the truncated log explains why the first call is
    // missing below.
    start().call("qiv_rate", std::nullopt);
    start().call("qiv_share", std::nullopt);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"qiv_share"}));
}

TEST_F(Simulator, AnswersLoginWithAFakeUserAndKeepsItsTokenOutOfTheLog) {
    start().call("qiv_login", std::nullopt);
    Clock::main().advance(ServiceSimulator::kAnswerDelay);
    ASSERT_EQ(statuses.size(), 1u);
    // rfind with position 0 tests for a prefix. The prefix has 11 characters including the space,
    // hence substr(11) for the JSON after it.
    ASSERT_EQ(statuses[0].rfind("OnLoginSuc ", 0), 0u);
    auto login = nlohmann::json::parse(statuses[0].substr(11));
    EXPECT_EQ(login["isSuc"], true);
    EXPECT_EQ(login["token"], ServiceSimulator::kFakeToken);
    EXPECT_FALSE(login["userID"].get<std::string>().empty());

    std::string line = logLines().back();
    EXPECT_EQ(line.rfind("status\tOnLoginSuc\t{", 0), 0u);
    // The receiver gets the real token; only the copy written to the log has it replaced by
    // asterisks.
    EXPECT_NE(line.find(R"("token":"***")"), std::string::npos);
    EXPECT_EQ(line.find(ServiceSimulator::kFakeToken), std::string::npos);
}

TEST_F(Simulator, AnswersTheFlagsFromItsSettingsFileOrTheDefaults) {
    // A row gives the file's text, the flags expected from it, and whether reading it must leave a
    // trace.
    struct Case {
        std::optional<std::string> file; // none: no file
        ServiceSimulator::Flags flags;
        bool traced;
    };
    // In the order video, interstitial, rate, banner, splash, as the rows with named keys show.
    const ServiceSimulator::Flags defaults{true, false, true, false, false};
    // A missing key silently keeps its default, so "{}" is not traced. A value of the wrong type
    // keeps the default for that key alone and is traced: with video "no" and rate false, video
    // stays true and rate still becomes false. Text that is not a JSON object gives all defaults
    // and a trace, as does a missing file. The padded row is over 2 MiB (2 << 20 spaces) and would
    // turn video off if it were read.
    const Case cases[] = {
        {std::nullopt, defaults, true},
        {"{}", defaults, false},
        {R"({"video":false,"interstitial":true,"rate":false,"banner":true,"splash":true})",
         {false, true, false, true, true},
         false},
        {R"({"interstitial":true})", {true, true, true, false, false}, false},
        {R"({"video":"no","rate":false})", {true, false, false, false, false}, true},
        {"{ broken", defaults, true},
        {"[true]", defaults, true},
        {"", defaults, true},
        // Too large or nested too deep to be a settings file: not read at all.
        {R"({"video":false,"pad":")" + std::string(2 << 20, ' ') + "\"}", defaults, true},
        {R"({"video":false,"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         defaults, true},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters because two of the rows are very long.
        SCOPED_TRACE(c.file.value_or("<no file>").substr(0, 60));
        // Removes the previous row's settings, so the row without a file really has none.
        fs::remove_all(dir);
        if (c.file) writeSettings(*c.file);
        traces.clear();
        start();
        EXPECT_EQ(sim->flags(), c.flags);
        EXPECT_EQ(!traces.empty(), c.traced);
        // Flags cross the bridge as the texts "true" and "false", not as booleans.
        auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
        EXPECT_EQ(sim->call("qiv_getVideoFlag", std::nullopt), yes(c.flags.video));
        EXPECT_EQ(sim->call("qiv_getIntersFlag", std::nullopt), yes(c.flags.interstitial));
        EXPECT_EQ(sim->call("qiv_getRateFlag", std::nullopt), yes(c.flags.rate));
        EXPECT_EQ(sim->call("qiv_getBannerFlag", std::nullopt), yes(c.flags.banner));
        EXPECT_EQ(sim->call("qiv_getSplashFlag", std::nullopt), yes(c.flags.splash));
    }
}

TEST_F(Simulator, ARewardedVideoWatchedToTheEndEarnsTheReward) {
    start().call("qiv_showVideo", std::nullopt);
    ASSERT_TRUE(shown("AdCard"));
    EXPECT_EQ(text("AdTitle"), "Advert");
    EXPECT_EQ(text("AdCountdown"), "5");
    // The card takes every tap while it is shown.
    for (auto [x, y] : {std::pair{10.0, 10.0}, {480.0, 270.0}, {950.0, 530.0}})
        EXPECT_EQ(stage.hitTest(x, y), stage.find("AdCard"));
    // The advert lasts 5000 ms and counts down in seconds. After 1000 ms it shows 4; at 4999 ms
    // the card is still up; the next millisecond takes it away. The result follows only after the
    // usual answer delay.
    Clock::main().advance(1000);
    EXPECT_EQ(text("AdCountdown"), "4");
    Clock::main().advance(3999);
    EXPECT_TRUE(shown("AdCard"));
    Clock::main().advance(1);
    EXPECT_FALSE(shown("AdCard"));
    EXPECT_TRUE(statuses.empty());
    Clock::main().advance(ServiceSimulator::kAnswerDelay);
    EXPECT_EQ(statuses, (std::vector<std::string>{R"(OnPlayVideoSuc {"videoResult":1})"}));
    // Waits well beyond the end to show that the reward is reported once and no timer keeps
    // running.
    Clock::main().advance(10000);
    EXPECT_EQ(statuses.size(), 1u);
    EXPECT_EQ(logLines().back(), "status\tOnPlayVideoSuc\t{\"videoResult\":1}");
}

TEST_F(Simulator, ARewardedVideoClosedEarlyEarnsNothing) {
    start().call("qiv_showVideo", std::nullopt);
    Clock::main().advance(2000);
    tap("AdClose");
    EXPECT_FALSE(shown("AdCard"));
    EXPECT_EQ(stage.numChildren(), 0u);
    // Runs past the moment when the advert would have ended by itself. A countdown that survived
    // the early close would add a second status with result 1.
    Clock::main().advance(10000);
    EXPECT_EQ(statuses, (std::vector<std::string>{R"(OnPlayVideoSuc {"videoResult":0})"}));
}

TEST_F(Simulator, AnInterstitialClosesEitherWayWithoutAStatus) {
    start();
    sim->call("qiv_showInters", std::string("7"));
    ASSERT_TRUE(shown("AdCard"));
    // The first one ends by its timer, the second by the close button; neither leads to a status,
    // unlike a rewarded video.
    Clock::main().advance(5000);
    EXPECT_FALSE(shown("AdCard"));
    sim->call("qiv_showInters", std::string("8"));
    tap("AdClose");
    EXPECT_FALSE(shown("AdCard"));
    Clock::main().advance(10000);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(Simulator, ASecondAdvertWhileOneShowsIsIgnored) {
    start().call("qiv_showVideo", std::nullopt);
    Clock::main().advance(3000);
    sim->call("qiv_showInters", std::string("2"));
    // Completes the 5000 ms of the first advert (3000 + 2000) plus the answer delay. Had the
    // second call restarted or replaced it, the card would still be up or the video result would
    // be missing.
    Clock::main().advance(2000 + ServiceSimulator::kAnswerDelay);
    EXPECT_FALSE(shown("AdCard"));
    EXPECT_EQ(statuses, (std::vector<std::string>{R"(OnPlayVideoSuc {"videoResult":1})"}));
}

TEST_F(Simulator, ANoticeShowsForAboutTwoSecondsAndTakesNoTaps) {
    start().call("qiv_toast", std::string("你获得1个提示"));
    ASSERT_TRUE(shown("Toast"));
    EXPECT_EQ(text("ToastText"), "你获得1个提示");
    display::Rect b = stage.find("Toast")->bounds();
    // The middle of the notice hits nothing, so the game beneath it stays usable.
    EXPECT_EQ(stage.hitTest(b.x + b.w / 2, b.y + b.h / 2), nullptr);
    Clock::main().advance(1500);
    sim->call("qiv_toast", std::string("second"));
    EXPECT_EQ(text("ToastText"), "second"); // a newer notice replaces the old one
    // The second notice came at 1500 ms, so this is 3499 ms after the first. The first one's
    // timer, due at 2000 ms, must therefore have been cancelled, or it would have taken the newer
    // notice away early.
    Clock::main().advance(1999);
    EXPECT_TRUE(shown("Toast"));
    Clock::main().advance(1);
    EXPECT_FALSE(shown("Toast"));
    EXPECT_EQ(stage.numChildren(), 0u);
}

TEST_F(Simulator, ANoticeUsesTheLibrarysFrameWhenTheArtHasOne) {
    // A frame with its origin at its centre, as the art draws it.
    fs::create_directories(dir / "art");
    // The frame is 520 by 200 with its top left corner at (-260, -100), so it has to be both
    // stretched and shifted to fit a notice.
    std::ofstream(dir / "art" / "NoticeFrame.json") << R"({"version":1,"name":"NoticeFrame",
        "atlases":[],"root":{"name":"NoticeFrame","states":[{"atlas":-1,"ax":0,"ay":0,"aw":0,
        "ah":0,"ox":-260,"oy":-100,"w":520,"h":200}]}})";
    auto& lib = display::Library::main();
    // The library is shared by the whole process, so its directory is put back straight after the
    // call. The frame therefore has to be loaded during the call itself.
    auto old = lib.directory();
    lib.setDirectory(dir / "art");
    start().call("qiv_toast", std::string("framed"));
    lib.setDirectory(old);

    auto* toast = stage.find("Toast");
    ASSERT_NE(toast, nullptr);
    ASSERT_EQ(toast->numChildren(), 2u);
    EXPECT_NE(dynamic_cast<display::Picture*>(&toast->childAt(0)), nullptr);
    // Measured in the notice's own coordinates. The frame is scaled to 560 by 64, and its centred
    // origin is made up for, so that its corner ends at (0, 0); without the shift it would start
    // at (-280, -32).
    display::Rect frame = toast->childAt(0).bounds(toast);
    EXPECT_NEAR(frame.x, 0, 1e-9);
    EXPECT_NEAR(frame.y, 0, 1e-9);
    EXPECT_NEAR(frame.w, 560, 1e-9);
    EXPECT_NEAR(frame.h, 64, 1e-9);
}

TEST_F(Simulator, TheExitDialogStaysOrReallyQuits) {
    start().call("qiv_exit", std::nullopt);
    ASSERT_TRUE(shown("ExitDialog"));
    EXPECT_EQ(stage.hitTest(5, 5), stage.find("ExitDialog")); // it is modal
    sim->call("qiv_exit", std::nullopt);                      // already open
    // The second request must not stack another dialog on top of the first.
    EXPECT_EQ(stage.numChildren(), 1u);
    tap("ExitStay");
    EXPECT_FALSE(shown("ExitDialog"));
    EXPECT_EQ(quits, 0);

    // Shows too that the dialog can be opened again after the player chose to stay.
    sim->call("qiv_exit", std::nullopt);
    tap("ExitQuit");
    EXPECT_FALSE(shown("ExitDialog"));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(Simulator, QuittingMayEndTheSimulatorFromInsideTheTap) {
    // The quit callback destroys the simulator while its own tap handler is still running. After
    // calling it, the handler may not touch any member, and the dialog must already be gone or be
    // removed by the destructor.
    sim = std::make_unique<ServiceSimulator>(dir, stage, [this] { sim.reset(); });
    sim->call("qiv_exit", std::nullopt);
    tap("ExitQuit");
    EXPECT_EQ(sim, nullptr);
    EXPECT_EQ(stage.numChildren(), 0u);
}

TEST_F(Simulator, EverythingItShowsAndSchedulesDiesWithIt) {
    start();
    sim->call("qiv_init", std::nullopt);
    sim->call("qiv_showVideo", std::nullopt);
    sim->call("qiv_toast", std::string("hello"));
    sim->call("qiv_exit", std::nullopt);
    // The advert card, the notice and the exit dialog; qiv_init shows nothing but has an answer
    // waiting on the clock.
    EXPECT_EQ(stage.numChildren(), 3u);
    sim.reset();
    EXPECT_EQ(stage.numChildren(), 0u);
    // Pending tasks must be cancelled with the simulator, since a later tick would otherwise run
    // them on a destroyed object.
    EXPECT_EQ(Clock::main().pendingTasks(), 0u);
    Clock::main().advance(10000);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(Simulator, OtherCallsAreLoggedAndAnsweredWithNothing) {
    start();
    // These have no effect beyond their log line, and even a name the simulator does not know gets
    // an empty answer instead of an error.
    for (const char* f : {"qiv_rate", "qiv_share", "qiv_showBanner", "qiv_hideBanner",
                          "qiv_showSplash", "qiv_startLevel", "qiv_isAdControlJugde", "unknown"})
        EXPECT_EQ(sim->call(f, std::nullopt), "") << f;
    EXPECT_EQ(sim->call("qiv_isSupportExit", std::nullopt), "true");
    EXPECT_EQ(sim->call("qiv_isSupportAccoutCenter", std::nullopt), "false");
    Clock::main().advance(10000);
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(stage.numChildren(), 0u);
    // Eight calls from the loop and the two support questions; no status lines are among them.
    EXPECT_EQ(logLines().size(), 10u);
}

// The whole road: manager -> bridge -> simulator -> status -> bridge -> manager -> bus.
TEST_F(Simulator, DrivesTheServiceManagerEndToEnd) {
    using billing::GameDispatcher;
    using billing::GameEvent;
    using billing::SDKManager;
    using com::qiv::sdk::extension::QivSDKInterface;
    start();
    // The bridge is given a plain pointer, so the channel is cleared at the end of the test,
    // before TearDown destroys the simulator.
    QivSDKInterface::setChannel(sim.get());
    std::vector<std::string> videoResults;
    GameDispatcher::dispatcher().addEventListener(GameEvent::VIDEO_RESULT, [&](const GameEvent& e) {
        videoResults.push_back(e.value.value_or("-"));
    });
    auto& sdk = SDKManager::getInstance();
    sdk.initSDK();
    // Two delays are needed in a row: OnInitSuc comes after the first, the manager reacts to it by
    // logging in, and that answer takes the second.
    Clock::main().advance(2 * ServiceSimulator::kAnswerDelay);
    // No settings file was written, so these are the defaults: video on, interstitial off.
    EXPECT_TRUE(sdk.qiv_getVideoFlag());
    EXPECT_FALSE(sdk.qiv_getIntersFlag());
    sdk.qiv_showVideo();
    // The full length of the advert, then the delay before its result is delivered.
    Clock::main().advance(5000 + ServiceSimulator::kAnswerDelay);
    EXPECT_EQ(videoResults, (std::vector<std::string>{"1"}));

    auto lines = logLines();
    auto has = [&](const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_TRUE(has("qiv_init"));
    EXPECT_TRUE(has("qiv_login"));
    EXPECT_TRUE(has("status\tOnInitSuc\t"));
    EXPECT_TRUE(has("qiv_log\t登录成功...."));
    EXPECT_TRUE(has("qiv_log\t看视频回调.1"));
    // Covers the manager's own log lines as well as the status lines, since all of them end up in
    // this file.
    for (const auto& l : lines)
        EXPECT_EQ(l.find(ServiceSimulator::kFakeToken), std::string::npos) << l;
    QivSDKInterface::setChannel(nullptr);
}

} // namespace
