/*
 * Runs small text scripts against a real stage and checks both what they do and how they fail.
 * Text goes through Fixture::run into a new ScriptRunner, which finds objects by name, taps them
 * through hit testing and moves Clock::main(); the fixture's listeners and callbacks count what
 * arrives. A failing line ends the run, and the Result carries its line number and a reason. The
 * stage keeps its state from one run to the next within a test, but the runner does not.
 */
#include "platform/Script.h"
#include "display/Picture.h"
#include "display/Solution.h"
#include "display/Timer.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace display;
using platform::ScriptRunner;

namespace {

// A stage with a button that counts its clicks into a label, a dial without art, a hidden namesake
// of the button and a ticking timer. The label is only borrowed by the stage; as it is declared
// after the stage, it is destroyed first and leaves the tree while the stage still exists.
struct Fixture {
    Fixture() {
        Clock::main().reset();
        auto& room = stage.addChild(std::make_unique<DisplayObject>("room"));
        auto& btn = room.addChild(std::make_unique<FillRect>(100, 100, 0xffffff, "button"));
        btn.x = 100;
        btn.addEventListener(ev::click, [this](Event&) {
            ++clicks;
            label.text = "clicked " + std::to_string(clicks);
        });
        room.addChild(std::make_unique<Picture>("dial"));
        auto& hidden = room.addChild(std::make_unique<FillRect>(50, 50, 0, "button"));
        hidden.visible = false; // same name, hidden: never the one picked
        label.name = "label";
        stage.addChild(label);
        // The timer's second argument of 0 sets no limit on the ticks: with a 100 ms period, a
        // wait of 1000 gives ten.
        timer.onTick = [this] { ++ticks; };
        timer.start();
    }
    // Builds a runner for this one call, so whatever a script watched is forgotten by the next
    // run, while clicks, label text and object state carry over.
    ScriptRunner::Result run(const std::string& text, std::string language = "en") {
        std::istringstream in(text);
        ScriptRunner r(stage, {.shot =
                                   [this](const std::filesystem::path& p) {
                                       // Only the path is noted and success reported; no picture
                                       // is written.
                                       shots.push_back(p.string());
                                       return true;
                                   },
                               .backKey = [this] { ++backs; },
                               .interrupted = interrupted,
                               .language = std::move(language)});
        return r.run(in);
    }
    // Copied into the runner when run() is called, so a test has to set it before that. Left
    // empty, it never interrupts.
    std::function<bool()> interrupted;
    Stage stage;
    TextField label;
    Timer timer{100, 0};
    int clicks = 0, ticks = 0, backs = 0;
    std::vector<std::string> shots;
};

} // namespace

TEST(Script, TapsWaitsChecksAndShots) {
    Fixture f;
    // The first tap gives one click and the `until` line taps three more times, stopping as soon
    // as the label reads "clicked 4". No object here is called "nothing", and expecting it to be
    // hidden passes.
    auto r = f.run(
        "# a comment\n\ntap button\nexpect label text clicked 1\nwait 1000\n"
        "tap button until label text clicked 4\nkey back\nshot out/one.png\nexpect button visible\n"
        "expect nothing hidden\n");
    EXPECT_TRUE(r.ok) << r.line << ": " << r.reason;
    EXPECT_EQ(f.clicks, 4);
    EXPECT_EQ(f.ticks, 10);
    EXPECT_EQ(f.backs, 1);
    EXPECT_EQ(f.shots, (std::vector<std::string>{"out/one.png"}));
}

TEST(Script, ALineThatCannotBeCarriedOutStopsTheRunAndSaysWhy) {
    struct Case {
        std::string script;
        int line;
        const char* reason;
    };
    // Lines count from 1, and the reason only has to contain the given text. A number is checked
    // before the object it is meant for: the label has no states, yet `state 1e20` on it is
    // reported as out of range, while `state 2` gets as far as "has no states".
    const Case cases[] = {
        {"tap button\ntap ghost\ntap button\n", 2, "no object named 'ghost'"},
        {"expect label text nope\n", 1, "expected 'label' text nope"},
        {"wait soon\n", 1, "bad time"},
        {"jump 1 2\n", 1, "unknown command"},
        {"tap 10 x\n", 1, "bad y"},
        {"tap button until label text never\n", 1, "after 20 taps"},
        {"expect label state 2\n", 1, "has no states"},
        {"tap button\nen:\n", 2, "missing command after 'en:'"},
        {"en: expect label text clicked 2\n", 1, "expected 'label' text clicked 2"},
        // Numbers are plain, finite and in range.
        {"wait inf\n", 1, "bad time"},
        {"wait nan\n", 1, "bad time"},
        {"wait 1e308\n", 1, "out of range"},
        {"wait 0x10\n", 1, "bad time"},
        {"expect dial state 1e20\n", 1, "out of range"},
        {"expect dial state nan\n", 1, "bad state"},
        {"expect dial state -inf\n", 1, "bad state"},
        {"expect dial state 1.5\n", 1, "not a whole number"},
        {"expect label state 1e20\n", 1, "out of range"},
        {"tap button until dial state 1e10\n", 1, "out of range"},
        {"expect dial alpha nan\n", 1, "bad alpha"},
        {"expect dial alpha 7\n", 1, "out of range"},
        {"tap inf 10\n", 1, "bad x"},
        {"press 10 1e300\n", 1, "out of range"},
        {"drag button nan 4\n", 1, "bad x"},
        {"tap button\n" + std::string(100000, 'x'), 2, "longer than 4096 bytes"},
        {std::string(5000, '\0'), 1, "longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, since clicks left from an earlier script would change the
        // label that later ones compare.
        Fixture f;
        auto r = f.run(c.script);
        // One script is over 100000 characters long, so failure messages show only its start.
        const std::string shown = c.script.substr(0, 60);
        EXPECT_FALSE(r.ok) << shown;
        EXPECT_EQ(r.line, c.line) << shown;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << shown << " -> " << r.reason;
    }
}

TEST(Script, ACoveredObjectCannotBeTapped) {
    Fixture f;
    // Added last, so it lies on top; its 300 by 300 area hides the whole button, which spans 100
    // to 200 across and 0 to 100 down. The tap must fail rather than reach through the cover.
    auto& cover = f.stage.addChild(std::make_unique<FillRect>(300, 300, 0, "cover"));
    (void)cover;
    auto r = f.run("tap button\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("cannot be tapped"), std::string::npos);
}

// A line for one language runs only in that language; the rest runs in both.
TEST(Script, LanguageLinesRunOnlyInTheirLanguage) {
    // In "en" the last two lines are skipped, leaving one click. In "zh" the second line is
    // skipped and the third taps again, making two; were it not skipped, its expectation of
    // "clicked 1" would still hold, so the click count is what tells the languages apart.
    const char* script = "tap button\n"
                         "en: expect label text clicked 1\n"
                         "zh: tap button\n"
                         "zh: expect label text clicked 2\n";
    for (auto [language, clicks] : {std::pair{"en", 1}, std::pair{"zh", 2}}) {
        Fixture f;
        auto r = f.run(script, language);
        EXPECT_TRUE(r.ok) << language << " line " << r.line << ": " << r.reason;
        EXPECT_EQ(f.clicks, clicks) << language;
    }
}

// A puzzle dealt at random gives a script its moves: `solve` plays them through hit testing, and
// fails on a puzzle that gives none, on a move that lands on nothing, and once the giver is gone.
TEST(Script, SolvePlaysThePuzzlesOwnMoves) {
    Fixture f;
    auto& room = *f.stage.find("room");
    auto& other = room.addChild(std::make_unique<FillRect>(60, 60, 0xffffff, "other"));
    other.x = 300;
    std::vector<std::string> tapped;
    // These listeners come on top of the fixture's own click counter. The pointer o is captured by
    // value because it changes with each pass of the loop.
    for (auto* o : {static_cast<DisplayObject*>(&other), f.stage.find("button")})
        o->addEventListener(ev::click, [&tapped, o](Event&) { tapped.push_back(o->name); });
    auto owner = std::make_unique<DisplayObject>();
    // The solver is attached to the room but lives only as long as the owner, a separate object
    // that is never put on the stage.
    setSolver(room, *owner, [&] {
        return std::vector<Move>{{&other}, {f.stage.find("button")}, {&other}};
    });

    auto r = f.run("solve room\n");
    EXPECT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(tapped, (std::vector<std::string>{"other", "button", "other"}));

    auto none = f.run("solve label\n");
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.reason.find("no puzzle"), std::string::npos) << none.reason;

    // The first move taps this object, so hiding it makes the solution fail at move 1, before the
    // button is reached.
    other.visible = false;
    auto hidden = f.run("solve room\n");
    EXPECT_FALSE(hidden.ok);
    EXPECT_NE(hidden.reason.find("move 1 of 'room'"), std::string::npos) << hidden.reason;
    other.visible = true;

    owner.reset(); // the solver died with its owner
    EXPECT_FALSE(solutionOf(room));
    EXPECT_FALSE(f.run("solve room\n").ok);
}

TEST(Script, AByteOrderMarkStartsAScriptAsNothing) {
    Fixture f;
    // The dial was made from a name alone, without art, and still answers as being in state 1.
    auto r = f.run("\xEF\xBB\xBFtap button\nexpect dial state 1\n");
    EXPECT_TRUE(r.ok) << r.line << ": " << r.reason;
    EXPECT_EQ(f.clicks, 1);
    // Only at the very start.
    r = f.run("tap button\n\xEF\xBB\xBFtap button\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
}

TEST(Script, AQuitRequestEndsEvenTheLongestWait) {
    Fixture f;
    int asked = 0;
    // The first 30 questions get a no and the 31st a yes. The hour-long wait must therefore move
    // in short steps and ask between them: it ends with less than 1000 ms gone, and the last tap
    // never runs.
    f.interrupted = [&] { return ++asked > 30; };
    auto r = f.run("tap button\nwait 3600000\ntap button\n");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.interrupted);
    EXPECT_EQ(r.line, 2);
    EXPECT_NE(r.reason.find("interrupted"), std::string::npos) << r.reason;
    EXPECT_EQ(f.clicks, 1);
    EXPECT_LT(Clock::main().now(), 1000);
}

// Lamps that a timer lights one after another, for a script to watch and play back.
TEST(Script, WatchNotesWhatLightsUpInOrderAndReplayTapsItBack) {
    Fixture f;
    std::vector<std::string> tapped;
    // Index 0 stays unused so that the index matches the number in the lamp's name.
    DisplayObject* lamp[4] = {};
    for (int i = 1; i <= 3; ++i) {
        auto& l = f.stage.addChild(
            std::make_unique<FillRect>(60, 60, 0xffcc00, "lamp" + std::to_string(i)));
        // Lamps land at x 380, 460 and 540; being 60 wide, they leave gaps of 20, so a replayed
        // tap can hit only the lamp it is meant for.
        l.x = 300 + 80 * i;
        l.y = 300;
        l.alpha = 0;
        l.addEventListener(ev::click, [&tapped, &l](Event&) { tapped.push_back(l.name); });
        lamp[i] = &l;
    }
    lamp[3]->alpha = 1; // already glowing when the watch begins: it counts first
    // Lights lamp i at time t and darkens it 300 later. The index is captured by value because the
    // calls run after this lambda has returned.
    auto lightAt = [&](double t, int i) {
        delayedCall(f.stage, t, [&, i] { lamp[i]->alpha = 1; });
        delayedCall(f.stage, t + 300, [&, i] { lamp[i]->alpha = 0; });
    };
    delayedCall(f.stage, 100, [&] { lamp[3]->alpha = 0; });
    lightAt(400, 1);
    lightAt(800, 2);
    lightAt(1200, 1); // a second time: noted again
    // Lamp 3 is lit from the start until 100, then lamp 1 from 400, lamp 2 from 800 and lamp 1
    // again from 1200 to 1500, so the 1600 watched covers them all. Going dark in between is what
    // makes lamp 1 count twice.
    auto r = f.run("watch lamp1 lamp2 lamp3 for 1600\nreplay every 100\n");
    EXPECT_TRUE(r.ok) << r.line << ": " << r.reason;
    EXPECT_EQ(tapped, (std::vector<std::string>{"lamp3", "lamp1", "lamp2", "lamp1"}));

    struct Case {
        const char* script;
        const char* reason;
    };
    // All lamps are dark again by now, so watching finds nothing. The bare `replay` fails although
    // a watch succeeded above, because that one belonged to another runner.
    const Case cases[] = {
        {"watch lamp1 lamp2 for 200\n", "nothing lit up while watching"},
        {"replay\n", "nothing watched to replay"},
        {"watch lamp1 lamp2\n", "'watch' takes names, then 'for' and a time"},
        {"watch for 100\n", "missing names to watch"},
        {"watch ghost for 100\n", "no object named 'ghost'"},
        {"replay now\n", "unexpected 'now'"},
    };
    for (const Case& c : cases) {
        auto bad = f.run(c.script);
        EXPECT_FALSE(bad.ok) << c.script;
        EXPECT_NE(bad.reason.find(c.reason), std::string::npos) << c.script << ": " << bad.reason;
    }
}
