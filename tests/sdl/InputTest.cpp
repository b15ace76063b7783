/*
 * Checks how SDL events become pointer, back-key and activation calls, and when the host's loop
 * draws, sleeps and ends. The event tests make a host, fill SDL's queue, run the loop and compare
 * a log of what the listeners received. Logs are matched whole, so an extra, missing or reordered
 * call fails too. The Input tests share the main clock, which is reset before each; the locale
 * test changes the process environment instead and puts it back.
 */
#include "Helpers.h"
#include "display/Timer.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

using namespace sdltest;
using display::FillRect;
using platform::sdl::SdlHost;

namespace {

class Input : public ::testing::Test {
  protected:
    void SetUp() override { display::Clock::main().reset(); }
};

// SDL events are a union, so motion and button events fill different members. `which` tells a real
// mouse, 0 here, from the one SDL makes up for touches.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event key(SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// A 50 x 50 box at (100, 100) that records what reaches it.
struct Box {
    // The listeners hold `this`, so a Box must stay where it was built, and stay alive while its
    // stage dispatches.
    explicit Box(display::Stage& stage) : obj(stage.addChild(std::make_unique<FillRect>(50, 50))) {
        obj.name = "box";
        obj.x = obj.y = 100;
        for (const char* t :
             {display::ev::press, display::ev::release, display::ev::click, display::ev::move})
            obj.addEventListener(t, [this, t](display::Event& e) {
                log += std::string(t) + " ";
                lastX = e.stageX;
                lastY = e.stageY;
            });
    }
    display::DisplayObject& obj;
    std::string log;
    double lastX = 0, lastY = 0;
};

// Window pixels are mapped through their centres: pixel 199 becomes 99.75, just left of the box,
// 200 becomes 100.25 and 299 becomes 149.75, both inside, and 300 becomes 150.25, just past the
// edge.
TEST_F(Input, ClicksInAStretchedWindowLandInStageUnits) {
    struct Case {
        int x, y;
        bool hits;
    };
    // 1920 x 1080: two window pixels per unit; the box covers pixels 200..299.
    for (auto c : {Case{199, 250, false}, Case{200, 200, true}, Case{299, 299, true},
                   Case{300, 250, false}, Case{250, 199, false}}) {
        SdlHost host(headless(1920, 1080));
        Box box(host.stage());
        push(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        push(mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
        onePass(host);
        EXPECT_EQ(box.log, c.hits ? "press release click " : "") << c.x << "," << c.y;
        if (c.hits) {
            EXPECT_DOUBLE_EQ(box.lastX, (c.x + 0.5) / 2);
            EXPECT_DOUBLE_EQ(box.lastY, (c.y + 0.5) / 2);
        }
    }
    // Unevenly stretched: 480 x 1080 is half a pixel per unit across, two down.
    SdlHost host(headless(480, 1080));
    Box box(host.stage());
    push(mouse(SDL_MOUSEBUTTONDOWN, 60, 240));
    onePass(host);
    EXPECT_EQ(box.log, "press ");
    // (60 + 0.5) / 0.5 across and (240 + 0.5) / 2 down: each axis has its own scale.
    EXPECT_DOUBLE_EQ(box.lastX, 121);
    EXPECT_DOUBLE_EQ(box.lastY, 120.25);
}

TEST_F(Input, OneFingerDrivesThePointerAndMouseEchoesOfTouchAreIgnored) {
    SdlHost host(headless(1920, 1080));
    Box box(host.stage());
    std::string stageLog;
    host.stage().addEventListener(display::ev::stageLeave,
                                  [&](display::Event&) { stageLog += "leave "; });
    push(finger(SDL_FINGERDOWN, 7, 0.13f, 0.23f)); // (124.8, 124.2)
    push(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));   // a second finger: ignored
    // SDL's mouse copy of a touch. Taken as real it would press at about (500, 500), off the box.
    push(mouse(SDL_MOUSEBUTTONDOWN, 1000, 1000, SDL_TOUCH_MOUSEID));
    push(finger(SDL_FINGERMOTION, 8, 0.12f, 0.22f));
    push(finger(SDL_FINGERMOTION, 7, 0.12f, 0.22f));
    // Must not end finger 7's press: a release out here, at (864, 486), would miss the box and
    // cost it the click.
    push(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    push(finger(SDL_FINGERUP, 7, 0.12f, 0.22f));
    onePass(host);
    EXPECT_EQ(box.log, "press move release click ");
    EXPECT_NEAR(box.lastX, 0.12 * 960, 1e-3);
    EXPECT_NEAR(box.lastY, 0.22 * 540, 1e-3);
    push(windowEvent(SDL_WINDOWEVENT_LEAVE));
    onePass(host);
    EXPECT_EQ(stageLog, "leave ");
}

TEST_F(Input, BackKeyReachesTheAppOncePerPress) {
    SdlHost host(headless());
    int backs = 0;
    host.app().onBackKey = [&] {
        ++backs;
        return true;
    };
    push(key(SDL_SCANCODE_ESCAPE));
    push(key(SDL_SCANCODE_ESCAPE, true)); // auto-repeat
    push(key(SDL_SCANCODE_AC_BACK));
    push(key(SDL_SCANCODE_A));
    onePass(host);
    // Escape and the Android back key count once each; the held-down repeat and the letter do not.
    EXPECT_EQ(backs, 2);
}

// Logs D for a deactivation and A for an activation. Losing focus after being minimised adds no
// second D, and coming back takes focus as well as a restored window, so the fourth case stops at
// D. A host starts out active, which is why gaining focus first logs nothing.
TEST_F(Input, ActivationFollowsFocusMinimisingAndBackgroundOncePerChange) {
    struct Case {
        std::vector<SDL_Event> events;
        std::string expected;
    };
    const Case cases[] = {
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         "DA"},
        {{windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         "DA"},
        {{plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERBACKGROUND),
          plain(SDL_APP_WILLENTERFOREGROUND), plain(SDL_APP_DIDENTERFOREGROUND)},
         "DA"},
        // Back in front but still without focus: not active yet.
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED)},
         "D"},
        {{windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_RESTORED)}, ""},
    };
    for (const auto& c : cases) {
        SdlHost host(headless());
        std::string log;
        host.app().onActivate = [&] { log += "A"; };
        host.app().onDeactivate = [&] { log += "D"; };
        for (const auto& e : c.events)
            push(e);
        onePass(host);
        EXPECT_EQ(log, c.expected) << "case " << (&c - cases);
    }
}

TEST_F(Input, QuitEventEndsTheLoop) {
    SdlHost host(headless());
    int passes = 0;
    push(plain(SDL_QUIT));
    host.run([&] { ++passes; });
    // The event is handled before the pass's callback, so not even one call is made. onePass()
    // differs: it quits from inside the callback.
    EXPECT_EQ(passes, 0);
}

TEST_F(Input, LoopDrawsOnlyWhenTheStageChanged) {
    SdlHost host(headless());
    auto& box = host.stage().addChild(std::make_unique<FillRect>(10, 10));
    int pass = 0;
    // Pass 1 draws the first frame; pass 2 changes nothing; pass 3 moves the box.
    host.run([&] {
        ++pass;
        if (pass == 2) {
            EXPECT_EQ(host.framesPresented(), 1u);
        }
        if (pass == 3) {
            EXPECT_EQ(host.framesPresented(), 1u);
            box.x = 5;
        }
        if (pass == 4) host.requestQuit();
        // With nothing scheduled the loop would sleep here for good; the wake brings the next pass
        // without marking anything as changed.
        host.wake();
    });
    EXPECT_EQ(pass, 4);
    // The first frame and the move in pass 3; waking alone adds none.
    EXPECT_EQ(host.framesPresented(), 2u);
}

// Long game work (a room being built) and the frame it changes are two passes, the second at
// once: the loop and its input are not held up for the two together.
TEST_F(Input, LongGameWorkLeavesItsFrameToTheNextPass) {
    SdlHost host(headless());
    auto& box = host.stage().addChild(std::make_unique<FillRect>(10, 10, 0xff0000));
    onePass(host);
    ASSERT_EQ(host.framesPresented(), 1u);
    display::Lifetime owner;
    bool built = false;
    display::delayedCall(owner, 1, [&] {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        while (std::chrono::steady_clock::now() < until) {
        }
        box.x = 100;
        built = true;
        host.wake(); // a next pass whatever the loop does with this one
    });
    int after = 0;
    host.run([&] {
        if (!built) return;
        ++after;
        if (after == 1) {
            EXPECT_EQ(host.framesPresented(), 1u) << "drawn in the pass of the long work";
            EXPECT_GE(host.lastPassMs(), 20);
        }
        if (after == 2) host.requestQuit();
        host.wake();
    });
    EXPECT_EQ(after, 2);
    EXPECT_EQ(host.framesPresented(), 2u);
    Pixels p = shot(host);
    // The box is 10 wide and now starts at 100, so x = 105 is red only if the move was drawn.
    EXPECT_EQ(p.at(105, 5).r, 255);
}

TEST_F(Input, LoopSleepsUntilTheClockIsDueAndAWakeFromAnotherThreadEndsIt) {
    SdlHost host(headless());
    auto& clock = display::Clock::main();
    display::Lifetime owner;
    bool fired = false;
    // The callback ends the loop itself, so a loop that never woke for the clock would hang here.
    clock.schedule(
        clock.now() + 30,
        [&] {
            fired = true;
            host.requestQuit();
        },
        owner.token());
    int passes = 0;
    host.run([&] { ++passes; });
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.now(), 30);
    EXPECT_LT(passes, 10); // it slept rather than spun

    // The thread may ask before run() starts or while it sleeps; either way the request must not
    // be lost.
    std::thread t([&] { host.requestQuit(); });
    host.run(); // nothing is due: only the other thread's wake can end this
    t.join();
}

} // namespace

// The host reports the system's locales as SDL reads them from the environment here.
TEST(Locales, PreferredLocalesComeFromTheSystemMostPreferredFirst) {
    // `had` keeps an unset variable apart from one set to nothing, so each goes back as it was.
    struct Env {
        const char* name;
        std::string old;
        bool had;
    } env[] = {{"LANG", "", false}, {"LANGUAGE", "", false}, {"LC_ALL", "", false}};
    // Copied before the changes below, since setenv may invalidate the pointer getenv returned.
    for (auto& e : env)
        if (const char* v = std::getenv(e.name)) e.old = v, e.had = true;
    setenv("LANG", "zh_CN.UTF-8", 1);
    setenv("LANGUAGE", "zh_CN:en_US", 1);
    unsetenv("LC_ALL");
    auto locales = platform::sdl::SdlHost::preferredLocales();
    // Put back before the checks: a failed ASSERT returns at once and would leave later tests with
    // the changed environment.
    for (auto& e : env)
        e.had ? setenv(e.name, e.old.c_str(), 1) : unsetenv(e.name);
    ASSERT_FALSE(locales.empty());
    EXPECT_EQ(locales.front(), "zh_CN");
}
