// The synthesiser's recipe parser and renderer, and its behaviour as a build step.

#include "recipe.hpp"
#include "render.hpp"
#include "wav.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

using synth::parseRecipe;
using synth::RecipeError;

// Turns the outcome of a parse into a string that can be compared. A recipe that parses without
// error yields "(no error)", which matches no expected prefix, so the test fails with a readable
// message instead of passing unnoticed.
std::string errorOf(const std::string& text) {
    try {
        parseRecipe(text, "door.txt");
    } catch (const RecipeError& e) {
        return e.what();
    }
    return "(no error)";
}

struct BadRecipe {
    const char* text;
    const char* where;  // the start of the message: file and line
    const char* reason; // a part of the message
};

// GoogleTest finds this overload by argument-dependent lookup and prints the recipe text for a
// parameter, rather than the raw bytes of a struct of pointers.
void PrintTo(const BadRecipe& bad, std::ostream* os) {
    *os << '"' << bad.text << '"';
}

class BadRecipes : public testing::TestWithParam<BadRecipe> {};

TEST_P(BadRecipes, NameTheFileTheLineAndTheFault) {
    const BadRecipe& bad = GetParam();
    const std::string message = errorOf(bad.text);
    // Searching backwards from position 0 can only match at index 0, so this is a prefix test. The
    // file and line must open the message, while the reason may stand anywhere in it.
    EXPECT_EQ(message.rfind(bad.where, 0), 0u) << message;
    EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Parser, BadRecipes,
    testing::Values(
        BadRecipe{"# creak\nsaw freq=80\nsine fre=200\n", "door.txt:3: ", "unknown key 'fre'"},
        BadRecipe{"sine freq=200\n\nwhistle freq=3\n", "door.txt:3: ", "unknown directive or wave"},
        BadRecipe{"sine freq=2x0\n", "door.txt:1: ", "bad number '2x0'"},
        BadRecipe{"sine freq=H4\n", "door.txt:1: ", "bad number 'H4'"},
        BadRecipe{"sine freq=C# # sharp, then a comment\n", "door.txt:1: ", "bad note name 'C#'"},
        BadRecipe{"sine pan=2\n", "door.txt:1: ", "pan must lie between -1 and 1"},
        BadRecipe{"sine freq=100 freq=200\n", "door.txt:1: ", "'freq' is given twice"},
        BadRecipe{"sine dur=\n", "door.txt:1: ", "has no value"},
        BadRecipe{"sine at=1b\n", "door.txt:1: ", "a 'tempo' line must come first"},
        BadRecipe{"noise rep=4\n", "door.txt:1: ", "'rep' needs 'every'"},
        BadRecipe{"noise pw=0.3\n", "door.txt:1: ", "'pw' applies only to square"},
        BadRecipe{"sine adsr=0.1,0.2,0.5\n", "door.txt:1: ", "adsr takes 4 comma-separated"},
        BadRecipe{"sine notes=\"C4 D4\" freq=300\n", "door.txt:1: ", "'freq' does not apply"},
        BadRecipe{"sine notes=\"C4 D4\n", "door.txt:1: ", "unterminated quote"},
        BadRecipe{"sine freq=100\npeak -3\npeak -6\n", "door.txt:3: ", "'peak' is given twice"},
        BadRecipe{"sine freq=100\nloop\n", "door.txt:2: ", "'loop' needs a 'length'"},
        // a continued line is reported at its first line
        BadRecipe{"sine freq=100\nsine \\\n  freq=200 \\\n  wobble=3\n",
                  "door.txt:2: ", "unknown key 'wobble'"},
        BadRecipe{"# nothing but a comment\n", "door.txt: ", "no voice line"}));

TEST(Recipe, ReadsUnitsNotesAndSequences) {
    const synth::Recipe r = parseRecipe("tempo 120\n"
                                        "channels 2\n"
                                        "sine freq=A4 at=250ms dur=2b gain=-6 # comment\n"
                                        "pluck notes=\"C4 - \\\n"
                                        "  E4+G4:2\" step=0.5b legato=1 # a quoted value run on\n",
                                        "song.txt");
    EXPECT_EQ(r.channels, 2);
    ASSERT_EQ(r.voices.size(), 2u);
    const synth::Voice& a = r.voices[0];
    // At tempo 120 a beat lasts 60 / 120 = 0.5 s, so dur=2b gives 1.0 s, while 250ms is
    // independent of the tempo. A gain of -6 dB gives an amplitude of 10^(-6/20), about 0.501.
    EXPECT_DOUBLE_EQ(a.freq, 440.0);
    EXPECT_DOUBLE_EQ(a.at, 0.25);
    EXPECT_DOUBLE_EQ(a.dur, 1.0);
    EXPECT_NEAR(a.amp, 0.501, 0.001);
    const synth::Voice& b = r.voices[1];
    // The pluck voice begins on the fourth line and runs on to the fifth; a voice keeps the number
    // of its first line.
    EXPECT_EQ(b.line, 4);
    // The quoted value holds three entries across the line break: a note, a rest and a chord. The
    // rest has no pitches but still takes its step, and with a step of 0.5 beat = 0.25 s the chord
    // starts at 2 * 0.25 = 0.5 s. Its ":2" makes it two steps long, which at legato 1 gives a gate
    // of 0.5 s.
    ASSERT_EQ(b.notes.size(), 3u);
    EXPECT_NEAR(b.notes[0].pitches.at(0), 261.63, 0.01);
    EXPECT_TRUE(b.notes[1].pitches.empty());
    EXPECT_DOUBLE_EQ(b.notes[2].offset, 0.5);
    ASSERT_EQ(b.notes[2].pitches.size(), 2u);
    EXPECT_NEAR(b.notes[2].pitches[1], 392.0, 0.01);
    EXPECT_DOUBLE_EQ(b.notes[2].gate, 0.5);
}

// Largest absolute sample over all channels together; an empty buffer gives 0.
double peakOf(const synth::Audio& audio) {
    double peak = 0.0;
    for (float s : audio.samples)
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

TEST(Render, IsReproducibleAndFollowsTheSeed) {
    // Uses noise, scatter and jitter so that the output depends on random numbers. Equal text must
    // give identical samples, and only the added seed line may make the difference in the third
    // render.
    const std::string text = "noise perc=0,0.2 bp=900 scatter=12 over=0.3 frand=3\n"
                             "saw freq=80 to=160 dur=0.3 jitter=0.2 lp=1200\n";
    const synth::Audio first = synth::render(parseRecipe(text, "a.txt"));
    const synth::Audio again = synth::render(parseRecipe(text, "a.txt"));
    const synth::Audio other = synth::render(parseRecipe("seed 9\n" + text, "a.txt"));
    EXPECT_EQ(first.samples, again.samples);
    EXPECT_NE(first.samples, other.samples);
    // Neither line sets a peak, so this pins the default level of -3 dB, about 0.708 of full
    // scale.
    EXPECT_NEAR(peakOf(first), std::pow(10.0, -3.0 / 20.0), 1e-6);
}

TEST(Render, HonoursLengthAndPeak) {
    const synth::Audio audio =
        synth::render(parseRecipe("length 0.5\npeak -12\nsine freq=300 dur=2\n", "a.txt"));
    // Half a second at 44100 frames per second is 22050 frames, although the sine asks for 2 s:
    // the length line wins over the voice.
    EXPECT_EQ(audio.frames(), 22050u);
    EXPECT_NEAR(peakOf(audio), std::pow(10.0, -12.0 / 20.0), 1e-6);
    EXPECT_NEAR(audio.samples.back(), 0.0f, 1e-6f); // faded, not cut
}

TEST(Render, FoldsALoopSoThatItsEndMeetsItsStart) {
    // notes ring across the end; the folded tail must continue into the start
    const synth::Audio audio =
        synth::render(parseRecipe("length 1\nloop\nreverb size=0.6 mix=0.4\n"
                                  "sine freq=330 at=0.7 dur=0.6 adsr=0.01,0,1,0.3 rep=2 every=0.4\n"
                                  "tri freq=110 at=0.2 perc=0.01,1.5\n",
                                  "loop.txt"));
    // The repeated sine starts again at 0.7 + 0.4 = 1.1 s, past the 1 s length, yet the result
    // must stay exactly one second long. What lies beyond the end has to be added to the start.
    ASSERT_EQ(audio.frames(), 44100u);
    double largest = 0.0, mean = 0.0;
    for (std::size_t i = 1; i < audio.samples.size(); ++i)
        largest = std::max(largest,
                           static_cast<double>(std::abs(audio.samples[i] - audio.samples[i - 1])));
    for (float s : audio.samples)
        mean += s;
    // The step from the last sample back to the first may be no larger than the largest step
    // inside the sound, so the seam is no sharper than the wave itself.
    EXPECT_LE(std::abs(audio.samples.front() - audio.samples.back()), largest);
    // Two ends faded to the same value would pass the check above without any folding, so the ends
    // must also differ.
    EXPECT_GT(std::abs(audio.samples.front() - audio.samples.back()), 0.0f) << "nothing folded";
    EXPECT_NEAR(mean / audio.samples.size(), 0.0, 1e-6);
}

TEST(Render, RefusesASilentRecipe) {
    // Both calls are inside the macro, so the test holds whichever of them refuses the zero
    // amplitude.
    EXPECT_THROW(synth::render(parseRecipe("sine freq=300 amp=0\n", "quiet.txt")), RecipeError);
}

TEST(Wav, WritesA16BitPcmHeader) {
    synth::Audio audio;
    audio.channels = 2;
    // Two stereo frames, the second out of range on both sides to exercise clipping.
    audio.samples = {0.5f, -0.5f, 1.5f, -1.5f};
    const std::vector<std::uint8_t> bytes = synth::encodeWav(audio);
    // A 44-byte header plus four samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    // WAV fields are little-endian, so the low byte alone shows a value this small.
    EXPECT_EQ(bytes[22], 2);  // channels
    EXPECT_EQ(bytes[34], 16); // bits per sample
    const std::vector<std::int16_t> pcm = synth::toPcm16(audio);
    // Clipping is symmetric: -1.5 becomes -32767, not -32768.
    EXPECT_EQ(pcm, (std::vector<std::int16_t>{16384, -16384, 32767, -32767}));
}

// The build step: a bad recipe makes the synthesiser fail, naming file and line, and leaves no
// output behind.
TEST(SynthCommand, FailsTheBuildOnABadRecipe) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directories.
    const fs::path dir = fs::temp_directory_path() / ("synth_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path recipe = dir / "Broken.txt";
    const fs::path wav = dir / "Broken.wav";
    const fs::path err = dir / "stderr.txt";
    std::ofstream(recipe) << "sine freq=440 dur=0.2\nnoise perc=0,0.1 hp=fast\n";
    // The paths are quoted because they may contain spaces, and stderr goes to a file because
    // std::system returns only a status.
    const std::string command = std::string("\"") + MR_SYNTH_EXE + "\" \"" + recipe.string() +
                                "\" \"" + wav.string() + "\" 2> \"" + err.string() + "\"";
    const int status = std::system(command.c_str());
    EXPECT_NE(status, 0);
    std::ifstream in(err);
    std::stringstream message;
    message << in.rdbuf();
    EXPECT_NE(message.str().find("Broken.txt:2: bad number 'fast' for hp"), std::string::npos)
        << message.str();
    EXPECT_FALSE(fs::exists(wav));

    // Runs the same command on a good recipe, which shows that the failure above came from the
    // recipe and not from the command or its paths.
    std::ofstream(recipe, std::ios::trunc) << "sine freq=440 dur=0.2\n";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(wav));
    fs::remove_all(dir);
}

} // namespace
