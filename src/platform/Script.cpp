/*
 * Plays a script of text commands on a stage, one line at a time. run reads a line, cuts off
 * comments and trailing blanks and hands it to step, which picks the command by its first word;
 * the helpers below it look objects up by name, ask the stage for a point to tap and send pointer
 * events. A helper reports failure by throwing LineError, which run turns into a Result with the
 * line number. Time passes by advancing the main display clock in frames or, when that hook is
 * set, through realWait. watch fills seen_, and a later replay uses it up.
 */
#include "platform/Script.h"

#include "display/Picture.h"
#include "display/Solution.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

using display::DisplayObject;

namespace {

// Carries the reason a script line failed. run catches only this type, so any other exception
// passes through to the caller of run.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Empty parts are dropped: "a//b/" gives a and b, and "/" gives nothing, which resolve answers
// with null.
std::vector<std::string> split(const std::string& path, char sep) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    std::string p;
    while (std::getline(ss, p, sep))
        if (!p.empty()) parts.push_back(p);
    return parts;
}

// Does o's chain of names end with `parts` (each later part nested in the earlier one)?
bool matchesPath(const DisplayObject& o, const std::vector<std::string>& parts) {
    if (parts.empty() || o.name != parts.back()) return false;
    const DisplayObject* at = o.parent();
    // Looks for the remaining parts from right to left while climbing the parents. Ancestors with
    // other names are skipped, so "a/c" also finds a c inside b inside a. Taking the nearest match
    // is enough, as it leaves the most ancestors for the parts still to come.
    for (std::size_t i = parts.size() - 1; i-- > 0;) {
        while (at && at->name != parts[i])
            at = at->parent();
        if (!at) return false;
        // Moves past the ancestor just matched, so it cannot serve two parts: "a/a/c" needs two
        // nested objects named a.
        at = at->parent();
    }
    return true;
}

void collect(DisplayObject& o, const std::vector<std::string>& parts,
             std::vector<DisplayObject*>& out) {
    // An object goes in before its children, and these in index order; resolve relies on this
    // order to find the topmost match.
    if (matchesPath(o, parts)) out.push_back(&o);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        collect(o.childAt(i), parts, out);
}

// A plain decimal number (no hex, no "inf" or "nan") within +-limit.
double number(const std::string& s, const std::string& what, double limit = 1e6) {
    double v = 0;
    const char* end = s.data() + s.size();
    // from_chars ignores the locale and stops at the first character it cannot use, so "12px" and
    // "0x1F" end before `end` and are refused. It does accept "inf" and "nan", hence the isfinite
    // test.
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || ptr != end || !std::isfinite(v))
        throw LineError("bad " + what + " '" + s + "'");
    if (std::abs(v) > limit)
        throw LineError(what + " '" + s + "' is out of range (at most " +
                        std::to_string(static_cast<long long>(limit)) + ")");
    return v;
}

// A whole number that an int holds.
int wholeNumber(const std::string& s, const std::string& what) {
    // The limit of 1e9 is below the largest 32-bit int, 2147483647, so the cast cannot overflow.
    // "3.0" and "1e2" pass as 3 and 100, "2.5" fails.
    double v = number(s, what, 1e9);
    if (std::floor(v) != v) throw LineError("bad " + what + " '" + s + "': not a whole number");
    return static_cast<int>(v);
}

// What is left of the line after the words already read, without leading blanks. Blanks inside
// stay, so texts and file names may contain them; empty when nothing is left.
std::string rest(std::istringstream& in) {
    std::string r;
    std::getline(in, r);
    auto b = r.find_first_not_of(" \t");
    return b == std::string::npos ? "" : r.substr(b);
}

// One line without its line break, at most kMaxLineBytes long: a longer one (a file with no
// line breaks at all, /dev/zero) is cut there and `tooLong` says so. False at the end.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reads straight from the buffer, which leaves the stream's own state flags alone: the return
    // value is the only sign of the end.
    std::streambuf* buf = in.rdbuf();
    if (!buf) return false;
    for (;;) {
        int c = buf->sbumpc();
        // A last line without a line break still counts; the next call then finds nothing and
        // returns false.
        if (c == std::char_traits<char>::eof()) return !line.empty();
        if (c == '\n') return true;
        // Tested only when one more byte has come that is no line break, so a line of exactly
        // kMaxLineBytes passes. That extra byte is lost, which does not matter because run stops
        // here.
        if (line.size() == ScriptRunner::kMaxLineBytes) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

// Drops the '\r' of Windows line breaks too. Leading blanks stay, since step skips them when it
// reads the first word.
std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.pop_back();
    return s;
}

} // namespace

ScriptRunner::ScriptRunner(display::Stage& stage, Hooks hooks)
    : stage_(stage), hooks_(std::move(hooks)) {}

bool ScriptRunner::visibleOnStage(const DisplayObject& o) {
    return o.onStageVisible();
}

DisplayObject* ScriptRunner::resolve(const std::string& path) const {
    auto parts = split(path, '/');
    if (parts.empty()) return nullptr;
    std::vector<DisplayObject*> found;
    collect(stage_, parts, found); // paint order: later ones are on top
    // With a visible match below a hidden one, the visible one wins; if both are hidden, the upper
    // one is returned. Callers that need a visible object must therefore test for it themselves.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (visibleOnStage(**it)) return *it;
    return found.empty() ? nullptr : found.back();
}

// With realWait the whole span passes in one call and afterStep is not called from here; otherwise
// afterStep runs after each frame.
void ScriptRunner::wait(double ms) {
    if (hooks_.realWait) {
        hooks_.realWait(ms);
        return;
    }
    auto& clock = display::Clock::main();
    const double end = clock.now() + ms;
    while (clock.now() < end) {
        // The last step is cut to fit: 40 ms moves the clock by about 16.7, 16.7 and 6.7 ms. A
        // wait of 0 takes no step.
        clock.advanceTo(std::min(clock.now() + kFrameMs, end));
        if (hooks_.afterStep) hooks_.afterStep();
        // Lets a long wait end early. run asks the same hooks once the line is done and reports
        // the outcome.
        if (stopRequested()) return;
    }
}

// Presses and releases at one spot without advancing the clock in between; only real-time play
// pauses afterwards.
void ScriptRunner::tapAt(double x, double y) {
    stage_.pointerDown(x, y);
    stage_.pointerUp(x, y);
    if (hooks_.realWait && hooks_.tapPauseMs > 0) hooks_.realWait(hooks_.tapPauseMs);
}

void ScriptRunner::tapName(const std::string& name) {
    DisplayObject* o = resolve(name);
    if (!o) throw LineError("no object named '" + name + "'");
    tapObject(*o, "'" + name + "'");
}

// `what` is the wording that names the object in error messages. The visibility test comes first
// because resolve may return a hidden object, and it gives that case its own message.
void ScriptRunner::tapObject(DisplayObject& o, const std::string& what) {
    if (!visibleOnStage(o)) throw LineError(what + " is not visible");
    auto p = stage_.tapPoint(o);
    if (!p) throw LineError(what + " cannot be tapped (covered or untappable everywhere)");
    tapAt(p->x, p->y);
}

void ScriptRunner::dragObject(DisplayObject& o, const std::string& what, double x, double y) {
    if (!visibleOnStage(o)) throw LineError(what + " is not visible");
    auto p = stage_.tapPoint(o);
    if (!p) throw LineError(what + " cannot be tapped");
    stage_.pointerDown(p->x, p->y);
    // Twelve moves with a frame after each make a drag last 200 ms. From x 100 to 220 the pointer
    // goes to 110, 120 and so on, and the last move lands on the target itself. The object is not
    // used after the press, so it may vanish during the drag.
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        stage_.pointerMove(p->x + (x - p->x) * i / steps, p->y + (y - p->y) * i / steps);
        wait(kFrameMs);
    }
    stage_.pointerUp(x, y);
}

void ScriptRunner::solve(const std::string& name) {
    DisplayObject* puzzle = resolve(name);
    if (!puzzle) throw LineError("no object named '" + name + "'");
    auto moves = display::solutionOf(*puzzle);
    if (!moves) throw LineError("'" + name + "' is no puzzle that gives its solution");
    // The moves were worked out from the puzzle as it stood; each must land on its object.
    std::vector<std::weak_ptr<void>> alive;
    for (auto& m : *moves)
        alive.push_back(m.target ? m.target->token() : std::weak_ptr<void>{});
    for (std::size_t i = 0; i < moves->size(); ++i) {
        const auto& m = (*moves)[i];
        const std::string what = "move " + std::to_string(i + 1) + " of '" + name + "' (" +
                                 (m.target ? "'" + m.target->name + "'" : "nothing") + ")";
        if (!m.target || alive[i].expired()) throw LineError(what + " has no object to tap");
        if (m.dragTo)
            dragObject(*m.target, what, m.dragTo->x, m.dragTo->y);
        else
            tapObject(*m.target, what);
        if (hooks_.afterStep) hooks_.afterStep();
    }
}

void ScriptRunner::waitFrames(double ms, const std::function<void()>& frame) {
    // Rounds up, so 40 ms (2.4 frames) takes 3. The tiny amount taken off keeps a quotient that
    // rounding put just above a whole number, such as 12 for 200 ms, from adding a frame. For 0 ms
    // there are no frames and no callbacks.
    const auto frames = static_cast<long>(std::ceil(ms / kFrameMs - 1e-9));
    auto& clock = display::Clock::main();
    const double end = clock.now() + ms;
    for (long i = 0; i < frames; ++i) {
        if (hooks_.realWait)
            hooks_.realWait(std::min(kFrameMs, ms - static_cast<double>(i) * kFrameMs));
        else
            clock.advanceTo(std::min(clock.now() + kFrameMs, end));
        if (hooks_.afterStep) hooks_.afterStep();
        if (hooks_.quitRequested && hooks_.quitRequested()) return;
        frame();
    }
    if (!hooks_.realWait && clock.now() < end) { // the last frame fell short by rounding
        clock.advanceTo(end);
        frame();
    }
}

void ScriptRunner::watch(const std::vector<std::string>& names, double ms) {
    struct Watched {
        DisplayObject* object;
        std::weak_ptr<void> alive;
        bool lit;
    };
    // Lit: shown, at half its full opacity or more.
    auto lit = [](const DisplayObject& o) { return visibleOnStage(o) && o.alpha >= 0.5; };
    std::vector<Watched> watched;
    seen_.clear();
    for (const auto& n : names) {
        DisplayObject* o = resolve(n);
        if (!o) throw LineError("no object named '" + n + "'");
        watched.push_back({o, o->token(), lit(*o)});
        // What glows as the watch begins counts first.
        if (watched.back().lit) seen_.push_back({o, o->token()});
    }
    // Only a change from dark to lit is noted. An object whose alpha goes 0.2, 0.8, 0.9, 0.3, 0.7
    // from frame to frame is noted twice, at 0.8 and at 0.7. Objects that light up in the same
    // frame are noted in the order of `names`.
    waitFrames(ms, [&] {
        for (auto& w : watched) {
            // The token is tested before the pointer is used; an object that is gone counts as
            // dark.
            const bool now = !w.alive.expired() && lit(*w.object);
            if (now && !w.lit) seen_.push_back({w.object, w.alive});
            w.lit = now;
        }
    });
    if (seen_.empty()) throw LineError("nothing lit up while watching");
}

void ScriptRunner::replay(double everyMs) {
    if (seen_.empty()) throw LineError("nothing watched to replay");
    // Taken out before the first tap, so the list is used up even if a tap fails, and another
    // replay needs a new watch.
    auto seen = std::move(seen_);
    seen_.clear();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const std::string what = "watched object " + std::to_string(i + 1);
        // An earlier tap or the wait after it may have removed this object, so the token must be
        // tested before the pointer is used. Tapping by pointer also keeps objects with the same
        // name apart.
        if (seen[i].alive.expired()) throw LineError(what + " is gone");
        tapObject(*seen[i].object, what + " ('" + seen[i].object->name + "')");
        if (hooks_.afterStep) hooks_.afterStep();
        wait(everyMs);
    }
}

// Tells whether the check is true right now and puts what was found into `seen` for the caller's
// message. A false answer is no error here, which lets `tap ... until` ask repeatedly; a check
// that does not fit the object throws.
bool ScriptRunner::holds(const std::string& objName, const std::string& what,
                         const std::string& value, std::string& seen) {
    DisplayObject* o = resolve(objName);
    // Handled before the null test because an object that does not exist counts as hidden.
    if (what == "hidden") {
        seen = o && visibleOnStage(*o) ? "visible" : "hidden";
        return seen == "hidden";
    }
    if (!o) {
        seen = "no such object";
        return false;
    }
    if (what == "visible") {
        seen = visibleOnStage(*o) ? "visible" : "hidden";
        return seen == "visible";
    }
    if (what == "state") {
        const display::Picture* p = o->states();
        if (!p) throw LineError("'" + objName + "' has no states");
        seen = std::to_string(p->currentFrame());
        return p->currentFrame() == wholeNumber(value, "state");
    }
    if (what == "text") {
        auto* t = dynamic_cast<display::TextField*>(o);
        if (!t) throw LineError("'" + objName + "' is not a text field");
        seen = "'" + t->text + "'";
        return t->text == value;
    }
    if (what == "alpha") {
        seen = std::to_string(o->alpha);
        // Compared with a tolerance below 0.001: for an alpha of one third, 0.3333 matches and
        // 0.33 does not.
        return std::abs(o->alpha - number(value, "alpha", 1)) < 1e-3;
    }
    throw LineError("unknown check '" + what + "'");
}

void ScriptRunner::step(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    // A line for the other language is dropped before its command is looked at, so a mistake in it
    // shows only in that language. The prefix must be a word of its own: "en:tap" is an unknown
    // command.
    if (cmd == "en:" || cmd == "zh:") {
        if (cmd.substr(0, 2) != hooks_.language) return; // the other language's line
        std::string prefix = cmd;
        cmd.clear();
        if (!(in >> cmd)) throw LineError("missing command after '" + prefix + "'");
    }
    auto need = [&](const char* what) {
        std::string w;
        if (!(in >> w)) throw LineError(std::string("missing ") + what);
        return w;
    };
    // Called before a command acts, so a line refused for an extra word has not touched the stage.
    auto noMore = [&] {
        std::string extra;
        if (in >> extra) throw LineError("unexpected '" + extra + "'");
    };
    if (cmd == "tap") {
        std::string a = need("name or x");
        std::string b;
        // A single word is a name, even if it looks like a number: "tap 10" taps the object named
        // 10.
        if (!(in >> b)) {
            tapName(a);
            return;
        }
        if (b != "until") {
            double x = number(a, "x"), y = number(b, "y");
            noMore();
            tapAt(x, y);
            return;
        }
        std::string obj = need("object"), what = need("state or text");
        if (what != "state" && what != "text") throw LineError("'until' takes state or text");
        std::string value = what == "state" ? need("state") : rest(in);
        // holds reads the number only once the object exists, so a bad one is caught here before
        // the first tap.
        if (what == "state") wholeNumber(value, "state");
        std::string seen;
        // Asks before each tap, so nothing is tapped if the value is already there. The check
        // after the loop judges the twentieth tap. Both names are looked up anew each round, so
        // objects may be replaced in between.
        for (int i = 0; i < 20; ++i) {
            if (holds(obj, what, value, seen)) return;
            tapName(a);
        }
        if (holds(obj, what, value, seen)) return;
        throw LineError("'" + obj + "' still shows " + seen + " after 20 taps on '" + a + "'");
    }
    if (cmd == "press" || cmd == "move" || cmd == "release") {
        // Declarators are evaluated one after the other, so x is read before y. As arguments of a
        // single call their order would not be fixed.
        double x = number(need("x"), "x"), y = number(need("y"), "y");
        noMore();
        if (cmd == "press") stage_.pointerDown(x, y);
        if (cmd == "move") stage_.pointerMove(x, y);
        if (cmd == "release") stage_.pointerUp(x, y);
        return;
    }
    if (cmd == "drag") {
        std::string name = need("name");
        double x = number(need("x"), "x"), y = number(need("y"), "y");
        noMore();
        DisplayObject* o = resolve(name);
        if (!o || !visibleOnStage(*o)) throw LineError("no visible object named '" + name + "'");
        dragObject(*o, "'" + name + "'", x, y);
        return;
    }
    if (cmd == "solve") {
        std::string name = need("name");
        noMore();
        solve(name);
        return;
    }
    if (cmd == "watch") {
        std::vector<std::string> names;
        std::string w;
        while (in >> w && w != "for")
            names.push_back(w);
        // At the end of the line the failed read leaves the last name in w, so this test tells
        // whether "for" was found. An object named "for" can therefore not be watched.
        if (w != "for") throw LineError("'watch' takes names, then 'for' and a time");
        if (names.empty()) throw LineError("missing names to watch");
        double ms = number(need("time"), "time");
        noMore();
        if (ms < 0) throw LineError("negative wait");
        watch(names, ms);
        return;
    }
    if (cmd == "replay") {
        double every = 0;
        std::string w;
        if (in >> w) {
            if (w != "every") throw LineError("unexpected '" + w + "'");
            every = number(need("time"), "time");
            if (every < 0) throw LineError("negative wait");
        }
        noMore();
        replay(every);
        return;
    }
    if (cmd == "wait") {
        // Needs its own limit: an hour is 3600000 ms, while number's default stops at 1000000.
        // number accepts a minus sign, hence the separate test below.
        double ms = number(need("time"), "time", kMaxWaitMs);
        noMore();
        if (ms < 0) throw LineError("negative wait");
        wait(ms);
        return;
    }
    if (cmd == "key") {
        if (need("key") != "back") throw LineError("only 'key back' is known");
        noMore();
        // Without their hooks, key, background and foreground succeed and do nothing, whereas shot
        // fails.
        if (hooks_.backKey) hooks_.backKey();
        return;
    }
    if (cmd == "background" || cmd == "foreground") {
        noMore();
        auto& hook = cmd == "background" ? hooks_.background : hooks_.foreground;
        if (hook) hook();
        return;
    }
    if (cmd == "expect") {
        std::string obj = need("object"), what = need("check");
        std::string value;
        if (what == "state" || what == "alpha") {
            value = need(what.c_str());
            noMore();
            // A bad number is a bad line, whatever the object turns out to be.
            if (what == "state")
                wholeNumber(value, "state");
            else
                number(value, "alpha", 1);
        } else if (what == "text") {
            // May be empty, which asks for a field that shows no text.
            value = rest(in);
        } else if (what == "visible" || what == "hidden") {
            noMore();
        } else {
            throw LineError("unknown check '" + what + "'");
        }
        std::string seen;
        if (!holds(obj, what, value, seen))
            throw LineError("expected '" + obj + "' " + what + (value.empty() ? "" : " " + value) +
                            ", but it is " + seen);
        return;
    }
    if (cmd == "shot") {
        std::string file = rest(in);
        if (file.empty()) throw LineError("missing file");
        if (!hooks_.shot || !hooks_.shot(file)) throw LineError("cannot write shot '" + file + "'");
        return;
    }
    throw LineError("unknown command '" + cmd + "'");
}

bool ScriptRunner::stopRequested() const {
    return (hooks_.quitRequested && hooks_.quitRequested()) ||
           (hooks_.interrupted && hooks_.interrupted());
}

ScriptRunner::Result ScriptRunner::run(std::istream& script) {
    std::string line;
    int n = 0;
    bool tooLong = false;
    while (readLine(script, line, tooLong)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++n;
        if (tooLong)
            return {false, n, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes",
                    false};
        // Editors may start a UTF-8 file with a byte-order mark.
        if (n == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // '#' starts a comment at the start of a line or after a blank.
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.erase(i);
                break;
            }
        // Comes after the comment is cut, as "shot a.png # title" would otherwise leave a blank at
        // the end of the file name.
        line = trimmed(line);
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        try {
            step(line);
            if (hooks_.afterStep) hooks_.afterStep();
        } catch (const LineError& e) {
            return {false, n, e.what(), false};
        }
        // Quitting is asked about first and is a success that skips the remaining lines; an
        // interruption is a failure.
        if (hooks_.quitRequested && hooks_.quitRequested()) return {true, n, "", true};
        if (hooks_.interrupted && hooks_.interrupted())
            return {false, n, "interrupted (the program was asked to quit)", false, true};
    }
    return {true, n, "", false};
}

ScriptRunner::Result ScriptRunner::runFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return {false, 0, "cannot open " + file.string() + ": it is a folder", false};
    std::ifstream in(file);
    if (!in) return {false, 0, "cannot open " + file.string(), false};
    return run(in);
}

} // namespace platform
