/*
 * Turns recipe text into a checked Recipe, or throws a RecipeError at the first fault found. The
 * text is joined into logical lines and cut into bare words and key=value tokens; each line is
 * then handled by its first word, a wave name adding a voice and a directive setting a recipe-wide
 * value. The value readers turn strings into seconds, hertz or bounded numbers and report faults
 * through a shared current line number, which must be set before a line is tokenized or parsed.
 * Lines are handled from top to bottom, so a tempo has to precede the times that count in beats.
 * Rules that tie several keys or lines together are tested only after all of those have been read.
 */
#include "recipe.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace synth {
namespace {

// A bare word keeps its text in `key` and leaves `hasValue` false; key=value fills both strings,
// without the quotes around a quoted value. In `length 2` the 2 is therefore a key, while
// `amp=0.5` gives key "amp" and value "0.5".
struct Token {
    std::string key;
    std::string value;
    bool hasValue = false;
};

// A logical line: a physical line ending in a backslash is joined with the next one. `number` is
// that of the first physical line, so a fault in the third line of a continued voice is reported
// at the line where the voice starts.
struct Line {
    int number = 0;
    std::vector<Token> tokens;
};

// The size test has to come first: for an `s` shorter than the suffix the unsigned subtraction
// would wrap round and substr would throw.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Comma-separated items, empty ones kept (so that "1,,2" can be reported); with `spacesToo`,
// blanks separate as well and empty items are dropped.
std::vector<std::string_view> splitList(std::string_view s, bool spacesToo) {
    // The items are views into `s`, so they stay valid only as long as the text behind it.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The end of the string counts as a separator so that the last item is stored too, and
        // testing it first keeps s[i] in bounds. An empty string thus yields one empty item, or
        // none with `spacesToo`.
        bool sep = i == s.size() || s[i] == ',' || (spacesToo && (s[i] == ' ' || s[i] == '\t'));
        if (!sep) continue;
        std::string_view item = s.substr(start, i - start);
        if (!spacesToo || !item.empty()) out.push_back(item);
        start = i + 1;
    }
    return out;
}

// Holds the state of one parse. An object serves for a single run(), which moves the finished
// recipe out of it.
class Parser {
  public:
    Parser(std::string_view text, const std::string& file) : text_(text) { recipe_.file = file; }

    Recipe run() {
        for (const Line& line : splitLines())
            parseLine(line);
        if (recipe_.voices.empty()) failAt(0, "no sound: the recipe has no voice line");
        // The 'loop' rules wait until here because 'length' and 'fade' may come after 'loop' in
        // the text; loopLine_ lets the message still point at the 'loop' line.
        if (recipe_.loop && !recipe_.length) failAt(loopLine_, "'loop' needs a 'length' line");
        if (recipe_.loop && (recipe_.fadeIn > 0 || recipe_.fadeOut > 0))
            failAt(loopLine_, "'loop' and 'fade' cannot be combined: a loop has no ends");
        return std::move(recipe_);
    }

  private:
    [[noreturn]] void failAt(int line, const std::string& message) const {
        if (line > 0) throw RecipeError(recipe_.file + ":" + std::to_string(line) + ": " + message);
        throw RecipeError(recipe_.file + ": " + message);
    }
    [[noreturn]] void fail(const std::string& message) const { failAt(line_, message); }

    // Collects physical lines in `pending` until one does not end in a backslash, then tokenizes
    // the whole. `pending` is empty only at the start of a logical line, since each pass appends
    // at least a blank; that is how pendingLine catches the first number.
    std::vector<Line> splitLines() {
        std::vector<Line> lines;
        std::string pending;
        int pendingLine = 0;
        int number = 0;
        bool quoted = false;
        std::size_t pos = 0;
        // The `<=` gives text that ends in a newline one more, empty pass. A backslash on the last
        // line before that newline relies on it: the joined line is still waiting in `pending` and
        // is stored in that pass.
        while (pos <= text_.size()) {
            std::size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view raw = text_.substr(pos, end - pos);
            pos = end + 1;
            ++number;
            // Files with CRLF line ends leave a '\r' here, which would hide a closing backslash
            // and stick to the last value.
            if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
            std::string_view content = stripComment(raw, quoted);
            if (pending.empty()) pendingLine = number;
            bool continued = false;
            std::size_t last = content.find_last_not_of(" \t");
            // The comment is already gone, so a backslash inside a comment does not continue the
            // line, while one followed by blanks or by a comment does.
            if (last != std::string_view::npos && content[last] == '\\') {
                content = content.substr(0, last);
                continued = true;
            }
            pending.append(content);
            // The blank keeps words of joined lines apart: `amp=1\` followed by `pan=0` stays two
            // tokens. Inside a quoted value it separates notes in the same way.
            pending.push_back(' ');
            // A backslash on the very last line has nothing to join with, so the text gathered so
            // far is stored as it is.
            if (continued && pos <= text_.size()) continue;
            // tokenize() and the quote test report through fail(), which reads line_.
            line_ = pendingLine;
            if (quoted) fail("unterminated quote");
            Line line{pendingLine, tokenize(pending)};
            // Blank and comment-only lines are dropped here, which is what allows parseLine() to
            // take the first token without a test.
            if (!line.tokens.empty()) lines.push_back(std::move(line));
            pending.clear();
        }
        return lines;
    }

    // Cuts a comment off a physical line. `quoted` carries an open quote over from the line
    // before (a quoted value may run on over continued lines).
    static std::string_view stripComment(std::string_view raw, bool& quoted) {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // Quotes are counted only up to the start of a comment, so a quote mark within a
            // comment does not open a value.
            if (raw[i] == '"') quoted = !quoted;
            // '#' after a blank (or first) starts a comment; inside a word it is a sharp: "C#4"
            if (raw[i] == '#' && !quoted && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t'))
                return raw.substr(0, i);
        }
        return raw;
    }

    // Splits a logical line at blanks. After `=` a value runs to the next blank or, if it opens
    // with a quote, to the closing quote, so `notes="C4 E4" amp=0.5` gives two tokens. Values are
    // never empty: both `key=` and `key=""` fail.
    std::vector<Token> tokenize(const std::string& s) {
        std::vector<Token> tokens;
        std::size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
                ++i;
            if (i >= s.size()) break;
            Token token;
            std::size_t j = i;
            while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '=')
                ++j;
            token.key = s.substr(i, j - i);
            // An empty key means that the word begins with '='. A quote is allowed only directly
            // after '=', so one inside a key is refused as well.
            if (token.key.empty() || token.key.find('"') != std::string::npos)
                fail("expected a word, found '" + s.substr(i, j - i + 1) + "'");
            if (j < s.size() && s[j] == '=') {
                token.hasValue = true;
                ++j;
                if (j < s.size() && s[j] == '"') {
                    std::size_t close = s.find('"', j + 1);
                    if (close == std::string::npos) fail("unterminated quote");
                    token.value = s.substr(j + 1, close - j - 1);
                    j = close + 1;
                } else {
                    std::size_t k = j;
                    while (k < s.size() && s[k] != ' ' && s[k] != '\t')
                        ++k;
                    token.value = s.substr(j, k - j);
                    if (token.value.find('"') != std::string::npos)
                        fail("stray quote in '" + token.key + "=" + token.value + "'");
                    j = k;
                }
                if (token.value.empty()) fail("'" + token.key + "=' has no value");
            }
            tokens.push_back(std::move(token));
            i = j;
        }
        return tokens;
    }

    // ---- values ----

    double number(std::string_view s, std::string_view what) const {
        double v = 0.0;
        const char* first = s.data();
        const char* last = s.data() + s.size();
        // from_chars accepts a leading minus but no plus, so the plus is stepped over.
        if (!s.empty() && s.front() == '+') ++first;
        auto [ptr, ec] = std::from_chars(first, last, v);
        // The whole string must be used up, which rejects "12x" and blanks within the value. The
        // isfinite test is needed because from_chars also reads "inf" and "nan"; a NaN would slip
        // through the comparisons in ranged().
        if (s.empty() || ec != std::errc() || ptr != last || !std::isfinite(v))
            fail("bad number '" + std::string(s) + "' for " + std::string(what));
        return v;
    }

    // Both bounds are allowed values. The message quotes the value as it was written.
    double ranged(std::string_view s, std::string_view what, double lo, double hi) const {
        double v = number(s, what);
        if (v < lo || v > hi) {
            std::ostringstream m;
            m << std::string(what) << " must lie between " << lo << " and " << hi << ", not " << s;
            fail(m.str());
        }
        return v;
    }

    // The text is read as a floating-point number, so "1e3" and "2.0" pass as whole numbers. The
    // range is checked before the cast, so the result fits an int.
    int integer(std::string_view s, std::string_view what, int lo, int hi) const {
        double v = ranged(s, what, lo, hi);
        if (v != std::floor(v))
            fail(std::string(what) + " must be a whole number, not " + std::string(s));
        return static_cast<int>(v);
    }

    // Seconds; accepts "0.2", "0.2s", "200ms", and with a tempo "2b" (beats) or "1bar".
    double time(std::string_view s, std::string_view what) const {
        double scale = 1.0;
        std::string_view digits = s;
        // "ms" has to be tested before "s", as "200ms" ends in both; the other order would leave
        // "200m", which is not a number.
        if (endsWith(s, "ms")) {
            scale = 0.001;
            digits.remove_suffix(2);
        } else if (endsWith(s, "bar") || endsWith(s, "b")) {
            if (recipe_.tempo <= 0)
                fail("'" + std::string(s) + "' counts beats: a 'tempo' line must come first");
            bool bar = endsWith(s, "bar");
            // A bar is always four beats. At tempo 120 a beat lasts 60 / 120 = 0.5 s, so "2b" is 1
            // s and "1bar" is 2 s.
            scale = 60.0 / recipe_.tempo * (bar ? 4.0 : 1.0);
            digits.remove_suffix(bar ? 3 : 1);
        } else if (endsWith(s, "s")) {
            digits.remove_suffix(1);
        }
        double v = number(digits, what) * scale;
        if (v < 0) fail(std::string(what) + " cannot be negative");
        return v;
    }

    // For times where zero makes no sense. Several fields use 0 for "not given", so a time read
    // here can be told apart from a missing one.
    double positiveTime(std::string_view s, std::string_view what) const {
        double v = time(s, what);
        if (v <= 0) fail(std::string(what) + " must be greater than zero");
        return v;
    }

    // Hertz ("440", "440hz") or a note name ("A4", "C#5", "Bb2").
    double pitch(std::string_view s, std::string_view what) const {
        // Only a capital A to G starts a note name; "a4" is read as a number and fails.
        if (!s.empty() && s.front() >= 'A' && s.front() <= 'G') {
            // Semitones above C, because octave numbers change at C and not at A.
            static constexpr int semis[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
            int semitone = semis[s.front() - 'A'];
            std::string_view rest = s.substr(1);
            if (!rest.empty() && rest.front() == '#') {
                ++semitone;
                rest.remove_prefix(1);
            } else if (!rest.empty() && rest.front() == 'b') {
                --semitone;
                rest.remove_prefix(1);
            }
            int octave = 0;
            auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
            if (rest.empty() || ec != std::errc() || ptr != rest.data() + rest.size() ||
                octave < -1 || octave > 9)
                fail("bad note name '" + std::string(s) + "' for " + std::string(what));
            // MIDI numbering, where A4 is 12 * 5 + 9 = 69 and so exactly 440 Hz. "C#5" gives 12 *
            // 6 + 1 = 73, four semitones higher, about 554.4 Hz. A flat may step below its octave:
            // "Cb4" gives 59, the same as "B3".
            int midi = 12 * (octave + 1) + semitone;
            return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        }
        std::string_view digits = s;
        if (endsWith(s, "hz") || endsWith(s, "Hz")) digits.remove_suffix(2);
        double v = number(digits, what);
        if (v <= 0 || v > 22000) fail(std::string(what) + " must be a frequency in (0, 22000] Hz");
        return v;
    }

    // Splits at commas only and accepts from `lo` to `hi` items. An empty item is an error, so a
    // trailing comma as in "1,2," fails instead of being ignored. The items are views into `s`.
    std::vector<std::string_view> list(std::string_view s, std::string_view what, std::size_t lo,
                                       std::size_t hi) const {
        auto items = splitList(s, false);
        for (auto item : items)
            if (item.empty()) fail("empty item in the list of " + std::string(what));
        if (items.size() < lo || items.size() > hi) {
            std::ostringstream m;
            m << std::string(what) << " takes ";
            if (lo == hi)
                m << lo;
            else
                m << lo << " to " << hi;
            m << " comma-separated values, not " << items.size();
            fail(m.str());
        }
        return items;
    }

    // ---- lines ----

    void parseLine(const Line& line) {
        // Every fail() below, also those in the value readers, reports this line.
        line_ = line.number;
        const Token& head = line.tokens.front();
        if (head.hasValue)
            fail("a line starts with a directive or a wave, not '" + head.key + "='");
        // Waves are looked up before the test for repeats, so any number of lines may start with
        // the same wave.
        if (auto wave = waveNamed(head.key)) {
            parseVoice(*wave, line);
            return;
        }
        // The set lasts for the whole parse: a second 'tempo' fails even when other lines stand
        // between the two.
        if (!seenDirectives_.insert(head.key).second && isDirective(head.key))
            fail("'" + head.key + "' is given twice");
        std::vector<Token> args(line.tokens.begin() + 1, line.tokens.end());
        if (head.key == "length") {
            recipe_.length = positiveTime(single(args, "length"), "length");
        } else if (head.key == "peak") {
            recipe_.peakDb = ranged(single(args, "peak"), "peak (dBFS)", -60, -0.1);
        } else if (head.key == "channels") {
            recipe_.channels = integer(single(args, "channels"), "channels", 1, 2);
        } else if (head.key == "seed") {
            recipe_.seed =
                static_cast<std::uint64_t>(integer(single(args, "seed"), "seed", 0, 1'000'000'000));
        } else if (head.key == "tempo") {
            recipe_.tempo = ranged(single(args, "tempo"), "tempo (beats per minute)", 20, 400);
        } else if (head.key == "loop") {
            if (!args.empty()) fail("'loop' takes no values");
            recipe_.loop = true;
            // Kept for run(), which tests 'loop' against other lines when line_ has moved on.
            loopLine_ = line_;
        } else if (head.key == "echo") {
            // Starts from the defaults in Echo, so keys that are left out keep them and a bare
            // `echo` line turns the effect on with all of them. 'reverb' works the same way.
            Echo e;
            keyed(args, "echo", [&](const Token& t) {
                if (t.key == "time")
                    e.time = positiveTime(t.value, "echo time");
                else if (t.key == "fb")
                    e.fb = ranged(t.value, "echo fb", 0, 0.95);
                else if (t.key == "mix")
                    e.mix = ranged(t.value, "echo mix", 0, 1);
                else if (t.key == "lp")
                    e.lp = pitch(t.value, "echo lp");
                else
                    return false;
                return true;
            });
            recipe_.echo = e;
        } else if (head.key == "reverb") {
            Reverb r;
            keyed(args, "reverb", [&](const Token& t) {
                if (t.key == "size")
                    r.size = ranged(t.value, "reverb size", 0, 1);
                else if (t.key == "damp")
                    r.damp = ranged(t.value, "reverb damp", 0, 1);
                else if (t.key == "mix")
                    r.mix = ranged(t.value, "reverb mix", 0, 1);
                else
                    return false;
                return true;
            });
            recipe_.reverb = r;
        } else if (head.key == "fade") {
            keyed(args, "fade", [&](const Token& t) {
                if (t.key == "in")
                    recipe_.fadeIn = time(t.value, "fade in");
                else if (t.key == "out")
                    recipe_.fadeOut = time(t.value, "fade out");
                else
                    return false;
                return true;
            });
        } else {
            fail("unknown directive or wave '" + head.key + "'");
        }
    }

    // Has to name each directive that parseLine() handles; one missing here could be given twice
    // without an error.
    static bool isDirective(const std::string& key) {
        static const std::set<std::string> names = {"length", "peak", "channels", "seed", "tempo",
                                                    "loop",   "echo", "reverb",   "fade"};
        return names.count(key) != 0;
    }

    // Gives no value for a word that is not a wave, and parseLine() then tries it as a directive.
    static std::optional<Wave> waveNamed(std::string_view name) {
        static const std::pair<std::string_view, Wave> waves[] = {
            {"sine", Wave::Sine},     {"tri", Wave::Triangle},    {"saw", Wave::Saw},
            {"square", Wave::Square}, {"noise", Wave::Noise},     {"pink", Wave::Pink},
            {"brown", Wave::Brown},   {"crackle", Wave::Crackle}, {"pluck", Wave::Pluck}};
        for (const auto& [n, w] : waves)
            if (n == name) return w;
        return std::nullopt;
    }

    // For directives written as `name value`, where the value is a bare word and so sits in `key`.
    // The view points into `args`, which must outlive it.
    std::string_view single(const std::vector<Token>& args, const std::string& name) const {
        if (args.size() != 1 || args[0].hasValue) fail("'" + name + "' takes exactly one value");
        return args[0].key;
    }

    // Runs `handle` on each key=value token and refuses bare words and repeated keys. `handle`
    // stores the value and returns false for a key it does not know, which becomes the error here;
    // bad values fail inside the handler.
    template <class Handler>
    void keyed(const std::vector<Token>& args, const std::string& name, Handler&& handle) {
        std::set<std::string> seen;
        for (const Token& t : args) {
            if (!t.hasValue) fail("expected key=value after '" + name + "', found '" + t.key + "'");
            if (!seen.insert(t.key).second) fail("'" + t.key + "' is given twice");
            if (!handle(t)) fail("unknown key '" + t.key + "' for '" + name + "'");
        }
    }

    void parseVoice(Wave wave, const Line& line) {
        Voice v;
        v.line = line.number;
        // Must be set before the keys are read, because voiceKey() interprets 'freq' according to
        // the wave.
        v.wave = wave;
        std::vector<Token> args(line.tokens.begin() + 1, line.tokens.end());
        // The notes text, step and legato are held back until the whole line is read, since 'step'
        // or 'tempo'-based lengths may be written after 'notes'.
        std::string notes;
        double step = 0.25;
        double legato = 0.9;
        std::set<std::string> given;
        // `given` records which keys were written, which the fields cannot tell: `dur=0.2` leaves
        // the same value as no 'dur' at all. The tests below use it, so the order of keys on the
        // line does not matter and 'lpto' may precede 'lp'.
        keyed(args, line.tokens.front().key, [&](const Token& t) {
            given.insert(t.key);
            return voiceKey(v, t, notes, step, legato);
        });
        // Fails if `key` was written on this line although `allowed` is false; `which` names the
        // voices it is meant for.
        auto only = [&](const char* key, bool allowed, const char* which) {
            if (given.count(key) && !allowed)
                fail(std::string("'") + key + "' applies only to " + which);
        };
        // Pluck counts as tonal here, so the 'jitter' and 'fm' tests exclude it separately.
        bool tonal = wave != Wave::Noise && wave != Wave::Pink && wave != Wave::Brown &&
                     wave != Wave::Crackle;
        only("pw", wave == Wave::Square, "square");
        only("partials", wave == Wave::Sine, "sine");
        only("pdamp", wave == Wave::Sine, "sine");
        only("stretch", wave == Wave::Sine, "sine");
        only("bright", wave == Wave::Pluck, "pluck");
        only("ring", wave == Wave::Pluck, "pluck");
        only("jitter", tonal && wave != Wave::Pluck, "sine, tri, saw and square");
        only("fm", tonal && wave != Wave::Pluck, "sine, tri, saw and square");
        only("lpto", given.count("lp") != 0, "a voice with 'lp'");
        only("hpto", given.count("hp") != 0, "a voice with 'hp'");
        only("bpto", given.count("bp") != 0, "a voice with 'bp'");
        only("bq", given.count("bp") != 0, "a voice with 'bp'");
        only("every", given.count("rep") != 0, "a voice with 'rep'");
        only("accel", given.count("rep") != 0, "a voice with 'rep'");
        only("over", given.count("scatter") != 0, "a voice with 'scatter'");
        only("glide", given.count("to") != 0, "a voice with 'to'");
        only("curve", given.count("to") != 0, "a voice with 'to'");
        only("step", given.count("notes") != 0, "a voice with 'notes'");
        only("legato", given.count("notes") != 0, "a voice with 'notes'");
        if (given.count("rep") && given.count("scatter")) fail("use 'rep' or 'scatter', not both");
        // A written 'every' or 'over' is above zero, so 0 means it is missing. `rep=1` passes
        // without 'every', but any 'scatter', even 1, needs 'over'.
        if (v.rep > 1 && v.every <= 0) fail("'rep' needs 'every' (the time between repeats)");
        if (v.scatter > 0 && v.over <= 0) fail("'scatter' needs 'over' (the time to spread over)");
        if (given.count("perc") && given.count("adsr")) fail("use 'adsr' or 'perc', not both");
        // An empty string means that 'notes' was not given, because tokenize() refuses empty
        // values. A sequence brings its own pitches and lengths, hence the three keys it excludes.
        if (!notes.empty()) {
            if (given.count("to")) fail("'to' cannot sweep a 'notes' sequence");
            if (given.count("dur"))
                fail("'dur' does not apply to 'notes' (use 'step' and 'legato')");
            if (given.count("freq")) fail("'freq' does not apply to 'notes'");
            parseNotes(v, notes, step, legato);
        }
        recipe_.voices.push_back(std::move(v));
    }

    // Stores one key in the voice, or returns false for an unknown key so that keyed() reports it.
    // `notes`, `step` and `legato` go to the caller's variables instead. Rules between keys belong
    // in parseVoice(), as the rest of the line may still be unread.
    bool voiceKey(Voice& v, const Token& t, std::string& notes, double& step, double& legato) {
        const std::string& k = t.key;
        std::string_view s = t.value;
        if (k == "at") {
            v.at = time(s, "at");
        } else if (k == "dur") {
            v.dur = positiveTime(s, "dur");
        } else if (k == "freq") {
            // For crackle the value is a plain number, a density, so note names and "hz" are
            // refused.
            v.freq = v.wave == Wave::Crackle ? ranged(s, "crackle density", 0.1, 20000)
                                             : pitch(s, "freq");
        } else if (k == "to") {
            v.to = pitch(s, "to");
        } else if (k == "glide") {
            v.glide = positiveTime(s, "glide");
        } else if (k == "curve") {
            if (s == "exp")
                v.curve = Curve::Exp;
            else if (s == "lin")
                v.curve = Curve::Lin;
            else
                fail("curve is 'exp' or 'lin', not '" + t.value + "'");
        } else if (k == "notes") {
            notes = t.value;
        } else if (k == "step") {
            step = positiveTime(s, "step");
        } else if (k == "legato") {
            legato = ranged(s, "legato", 0.05, 4);
        } else if (k == "amp") {
            v.amp = ranged(s, "amp", 0, 100);
        } else if (k == "gain") {
            // Decibels become a linear factor: `gain=-20` gives 10^(-20 / 20) = 0.1. 'amp' writes
            // the same field, so if both are given the later one on the line counts.
            v.amp = std::pow(10.0, ranged(s, "gain (dB)", -120, 40) / 20.0);
        } else if (k == "pan") {
            v.pan = ranged(s, "pan", -1, 1);
        } else if (k == "adsr") {
            auto items = list(s, "adsr", 4, 4);
            v.env.percussive = false;
            v.env.attack = time(items[0], "adsr attack");
            v.env.decay = time(items[1], "adsr decay");
            v.env.sustain = ranged(items[2], "adsr sustain", 0, 1);
            v.env.release = time(items[3], "adsr release");
        } else if (k == "perc") {
            auto items = list(s, "perc", 2, 2);
            v.env.percussive = true;
            v.env.attack = time(items[0], "perc attack");
            v.env.t60 = positiveTime(items[1], "perc decay");
        } else if (k == "lp") {
            v.lp = pitch(s, "lp");
        } else if (k == "lpto") {
            v.lpTo = pitch(s, "lpto");
        } else if (k == "hp") {
            v.hp = pitch(s, "hp");
        } else if (k == "hpto") {
            v.hpTo = pitch(s, "hpto");
        } else if (k == "bp") {
            for (auto item : list(s, "bp", 1, 8))
                v.bp.push_back(pitch(item, "bp"));
        } else if (k == "bpto") {
            v.bpTo = pitch(s, "bpto");
        } else if (k == "q") {
            v.q = ranged(s, "q", 0.1, 30);
        } else if (k == "bq") {
            v.bq = ranged(s, "bq", 0.1, 200);
        } else if (k == "vib") {
            auto items = list(s, "vib", 2, 2);
            v.vibRate = ranged(items[0], "vib rate", 0, 200);
            v.vibDepth = ranged(items[1], "vib depth (semitones)", 0, 24);
        } else if (k == "drift") {
            auto items = list(s, "drift", 2, 2);
            v.driftRate = ranged(items[0], "drift rate", 0.01, 500);
            v.driftDepth = ranged(items[1], "drift depth (semitones)", 0, 36);
        } else if (k == "jitter") {
            v.jitter = ranged(s, "jitter", 0, 0.9);
        } else if (k == "fm") {
            auto items = list(s, "fm", 2, 3);
            v.fmRatio = ranged(items[0], "fm ratio", 0.01, 50);
            v.fmIndex = ranged(items[1], "fm index", 0, 100);
            // With two items the end index stays unset, which differs from an explicit 0.
            if (items.size() == 3) v.fmIndexEnd = ranged(items[2], "fm end index", 0, 100);
        } else if (k == "trem") {
            auto items = list(s, "trem", 2, 2);
            v.tremRate = ranged(items[0], "trem rate", 0, 500);
            v.tremDepth = ranged(items[1], "trem depth", 0, 1);
        } else if (k == "pw") {
            v.pw = ranged(s, "pw", 0.01, 0.99);
        } else if (k == "partials") {
            int n = 0;
            for (auto item : list(s, "partials", 1, 32)) {
                ++n;
                Partial p;
                std::size_t colon = item.find(':');
                // Without a colon `colon` is npos, and substr(0, npos) is the whole item.
                p.ratio = ranged(item.substr(0, colon), "partial ratio", 0.01, 64);
                // The default amplitude follows the place in the list, not the ratio:
                // "1,3,5:0.1,7" gives 1, 1/2, 0.1 and 1/4.
                p.amp = colon == std::string_view::npos
                            ? 1.0 / n
                            : ranged(item.substr(colon + 1), "partial amplitude", 0, 100);
                v.partials.push_back(p);
            }
        } else if (k == "pdamp") {
            v.pdamp = ranged(s, "pdamp", 0, 1000);
        } else if (k == "stretch") {
            v.stretch = ranged(s, "stretch", 0, 0.1);
        } else if (k == "drive") {
            v.drive = ranged(s, "drive", 0.01, 100);
        } else if (k == "bright") {
            v.bright = ranged(s, "bright", 0, 1);
        } else if (k == "ring") {
            v.ring = positiveTime(s, "ring");
        } else if (k == "rep") {
            v.rep = integer(s, "rep", 1, 10000);
        } else if (k == "every") {
            v.every = positiveTime(s, "every");
        } else if (k == "accel") {
            v.accel = ranged(s, "accel", 0.1, 10);
        } else if (k == "tjit") {
            v.tjit = ranged(s, "tjit", 0, 1);
        } else if (k == "scatter") {
            v.scatter = integer(s, "scatter", 1, 10000);
        } else if (k == "over") {
            v.over = positiveTime(s, "over");
        } else if (k == "fstep") {
            v.fstep = ranged(s, "fstep (semitones)", -48, 48);
        } else if (k == "frand") {
            v.frand = ranged(s, "frand (semitones)", 0, 48);
        } else if (k == "astep") {
            v.astep = ranged(s, "astep", 0, 10);
        } else if (k == "arand") {
            v.arand = ranged(s, "arand", 0, 1);
        } else if (k == "panrand") {
            v.panrand = ranged(s, "panrand", 0, 1);
        } else {
            return false;
        }
        return true;
    }

    // "C4 E4:2 - G3+B3+D4:4": pitches (chords joined by '+', '-' rests), each lasting
    // `:units` steps (default 1).
    void parseNotes(Voice& v, std::string_view text, double step, double legato) {
        // Start of the next note in seconds. With step 0.25 and legato 0.9, "C4 E4:2 - G3+B3:4"
        // starts its entries at 0, 0.25, 0.75 and 1.0, with gates of 0.225, 0.45, 0.225 and 0.9.
        double offset = 0.0;
        for (auto token : splitList(text, true)) {
            if (token.empty()) fail("empty note in 'notes'");
            double units = 1.0;
            std::size_t colon = token.find(':');
            if (colon != std::string_view::npos) {
                // The length belongs to the whole entry, so ":4" after a chord holds for all its
                // pitches, and "-:2" is a rest of two steps.
                units = ranged(token.substr(colon + 1), "note length (steps)", 0.01, 1000);
                token = token.substr(0, colon);
            }
            Note note;
            note.offset = offset;
            // Legato scales only the gate, not the distance to the next note; above 1 the gate
            // reaches past the next start.
            note.gate = units * step * legato;
            if (token != "-") {
                std::size_t start = 0;
                // The `<=` lets a trailing '+' produce an empty last pitch, so "C4+" fails in
                // pitch() instead of passing as "C4".
                while (start <= token.size()) {
                    std::size_t plus = token.find('+', start);
                    if (plus == std::string_view::npos) plus = token.size();
                    note.pitches.push_back(pitch(token.substr(start, plus - start), "note"));
                    start = plus + 1;
                }
            }
            // A rest is stored too, with no pitches.
            v.notes.push_back(std::move(note));
            offset += units * step;
        }
        // Reached with a value made only of blanks or commas, such as `notes=" "`.
        if (v.notes.empty()) fail("'notes' holds no notes");
    }

    // Not a copy: the caller's text must outlive the parser.
    std::string_view text_;
    Recipe recipe_;
    // The line that fail() reports: set by splitLines() while tokenizing and by parseLine() while
    // parsing.
    int line_ = 0;
    int loopLine_ = 0;
    std::set<std::string> seenDirectives_;
};

} // namespace

// The recipe holds its own strings and numbers and no views, so `text` may be released once this
// returns.
Recipe parseRecipe(std::string_view text, const std::string& file) {
    return Parser(text, file).run();
}

// Throws RecipeError if the file cannot be opened. An empty file opens normally and then fails for
// lack of a voice line.
Recipe loadRecipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path + ": cannot open the recipe");
    std::ostringstream text;
    text << in.rdbuf();
    return parseRecipe(text.str(), path);
}

} // namespace synth
