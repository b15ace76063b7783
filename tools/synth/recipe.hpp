// Sound recipes: the text format read by the synthesiser (documented in sounds/README.md).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// A recipe that cannot be read or rendered. The message starts with "<file>:<line>: " when a
// line is to blame, or "<file>: " otherwise.
class RecipeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown, Crackle, Pluck };
enum class Curve { Exp, Lin };

struct Envelope {
    bool percussive = false;
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.02;
    double t60 = 0.0; // percussive: time from the peak down to -60 dB
};

struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
};

// One entry of a `notes=` list: a chord of one or more pitches (none for a rest).
struct Note {
    double offset = 0.0; // seconds from the start of the sequence
    double gate = 0.0;   // seconds
    std::vector<double> pitches;
};

struct Voice {
    int line = 0;
    Wave wave = Wave::Sine;

    double at = 0.0;
    double dur = 0.2;
    double freq = 440.0;
    std::optional<double> to;
    std::optional<double> glide;
    Curve curve = Curve::Exp;
    std::vector<Note> notes; // empty: a single note of `dur` at `freq`

    double amp = 1.0;
    double pan = 0.0;
    Envelope env;

    double lp = 0.0, lpTo = 0.0; // 0: off / no sweep
    double hp = 0.0, hpTo = 0.0;
    std::vector<double> bp;
    double bpTo = 0.0; // sweep target of the first band; the others follow in proportion
    double q = 0.707;
    double bq = 4.0;

    double vibRate = 0.0, vibDepth = 0.0;     // Hz, semitones
    double driftRate = 0.0, driftDepth = 0.0; // Hz, semitones
    double jitter = 0.0;                      // random change of each cycle's length (fraction)
    double fmRatio = 0.0, fmIndex = 0.0;
    std::optional<double> fmIndexEnd;
    double tremRate = 0.0, tremDepth = 0.0;
    double pw = 0.5;
    std::vector<Partial> partials;
    double pdamp = 0.0;
    double stretch = 0.0;
    double drive = 0.0;
    double bright = 0.5; // pluck
    double ring = 2.0;   // pluck: t60 of the string, seconds

    int rep = 1;
    double every = 0.0;
    double accel = 1.0;
    double tjit = 0.0;
    int scatter = 0;
    double over = 0.0;
    double fstep = 0.0;
    double frand = 0.0;
    double astep = 1.0;
    double arand = 0.0;
    double panrand = 0.0;
};

struct Echo {
    double time = 0.25;
    double fb = 0.3;
    double mix = 0.3;
    double lp = 6000.0;
};

struct Reverb {
    double size = 0.5;
    double damp = 0.4;
    double mix = 0.25;
};

struct Recipe {
    std::string file;
    int channels = 1;
    double peakDb = -3.0;
    std::optional<double> length;
    bool loop = false;
    std::uint64_t seed = 1;
    double tempo = 0.0;
    std::optional<Echo> echo;
    std::optional<Reverb> reverb;
    double fadeIn = 0.0;
    double fadeOut = 0.0;
    std::vector<Voice> voices;
};

// Parses a recipe; `file` only names it in error messages.
Recipe parseRecipe(std::string_view text, const std::string& file);

// Reads and parses the recipe file at `path`.
Recipe loadRecipe(const std::string& path);

} // namespace synth
