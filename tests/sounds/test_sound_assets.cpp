// The generated sound assets: one playable WAV for every name of the sound table.

#include "app/SoundNames.h"
#include "wav_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>

namespace {

using sounds_test::readWav;
using sounds_test::Wav;

// The sound table, in the order the sound manager builds it.
const std::vector<std::string>& kSoundNames = app::soundNames();

// Sounds the game loops (music, the dragged clock, the helicopter): their end must flow into
// their start.
const std::vector<std::string> kLoops = {"Melo", "SFXRoom4Clock", "SFXRoom20Heli"};

std::string pathOf(const std::string& name) {
    return std::string(MR_ASSET_DIR) + "/sounds/" + name + ".wav";
}

// Each file is read once for all the tests.
const std::optional<Wav>& load(const std::string& name) {
    static std::map<std::string, std::optional<Wav>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, readWav(pathOf(name))).first;
    return it->second;
}

bool isLoop(const std::string& name) {
    return std::find(kLoops.begin(), kLoops.end(), name) != kLoops.end();
}

int peakOf(const Wav& wav) {
    int peak = 0;
    for (std::int16_t s : wav.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The largest step between neighbouring frames of channel c in [from, to).
int largestStep(const Wav& wav, int c, std::size_t from, std::size_t to) {
    int step = 0;
    for (std::size_t f = from + 1; f < to; ++f)
        step = std::max(step, std::abs(wav.samples[f * wav.channels + c] -
                                       wav.samples[(f - 1) * wav.channels + c]));
    return step;
}

class EverySound : public testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsANonSilentUnclippedWav) {
    const std::string& name = GetParam();
    const auto& wav = load(name);
    ASSERT_TRUE(wav) << pathOf(name) << " is missing or not a 16-bit PCM WAV";
    EXPECT_EQ(wav->rate, 44100);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_TRUE(wav->channels == 1 || wav->channels == 2);
    if (name == "Melo")
        EXPECT_GE(wav->seconds(), 30.0);
    else
        EXPECT_TRUE(wav->seconds() >= 0.03 && wav->seconds() <= 6.0) << wav->seconds() << " s";

    const int peak = peakOf(*wav);
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 32768 / 20) << "peak below -26 dBFS";
    double energy = 0.0;
    for (std::int16_t s : wav->samples)
        energy += static_cast<double>(s) * s;
    const double rms = std::sqrt(energy / wav->samples.size()) / 32768.0;
    EXPECT_GT(rms, 0.002) << "practically silent";

    if (!isLoop(name)) {
        // a one-shot fades out instead of stopping on a click
        for (int c = 0; c < wav->channels; ++c)
            EXPECT_LT(std::abs(wav->samples[wav->samples.size() - wav->channels + c]), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(SoundTable, EverySound, testing::ValuesIn(kSoundNames),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

class LoopedSound : public testing::TestWithParam<std::string> {};

TEST_P(LoopedSound, JoinsItsEndToItsStartWithoutAClick) {
    const auto& wav = load(GetParam());
    ASSERT_TRUE(wav);
    const std::size_t n = wav->frames();
    ASSERT_GT(n, 2000u);
    for (int c = 0; c < wav->channels; ++c) {
        const int first = wav->samples[c];
        const int last = wav->samples[(n - 1) * wav->channels + c];
        const int jump = std::abs(first - last);
        // no larger than the steps the sound takes anyway around the loop point
        const int around =
            std::max(largestStep(*wav, c, 0, 1000), largestStep(*wav, c, n - 1000, n));
        EXPECT_LE(jump, std::max(around * 3 / 2, 40)) << "channel " << c;
        double mean = 0.0;
        for (std::size_t f = 0; f < n; ++f)
            mean += wav->samples[f * wav->channels + c];
        EXPECT_LT(std::abs(mean / n), 30.0) << "DC offset on channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopedSound, testing::ValuesIn(kLoops),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

TEST(Music, IsQuieterThanTheEffects) {
    const auto& wav = load("Melo");
    ASSERT_TRUE(wav);
    EXPECT_LE(peakOf(*wav), static_cast<int>(32768 * 0.6)); // at most about -4.5 dBFS
}

TEST(SoundTable, NoTwoSoundsAreTheSame) {
    std::map<std::size_t, std::string> seen;
    for (const std::string& name : kSoundNames) {
        const auto& wav = load(name);
        ASSERT_TRUE(wav) << name;
        std::string_view bytes(reinterpret_cast<const char*>(wav->samples.data()),
                               wav->samples.size() * sizeof(std::int16_t));
        std::size_t hash = std::hash<std::string_view>{}(bytes);
        auto [it, fresh] = seen.emplace(hash, name);
        EXPECT_TRUE(fresh) << name << " is the same sound as " << it->second;
    }
}

// Fundamental frequency by autocorrelation over a stretch after the hammer noise; the first
// lag that comes close to the best correlation avoids octave errors.
double estimatePitch(const std::vector<double>& x, int rate) {
    const std::size_t from = rate / 20, len = rate / 5;
    const int minLag = rate / 1000, maxLag = rate / 60;
    std::vector<double> corr(maxLag + 1, 0.0);
    double best = 0.0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0.0, e1 = 0.0, e2 = 0.0;
        for (std::size_t i = from; i < from + len; ++i) {
            sum += x[i] * x[i + lag];
            e1 += x[i] * x[i];
            e2 += x[i + lag] * x[i + lag];
        }
        corr[lag] = sum / std::sqrt(e1 * e2 + 1e-20);
        best = std::max(best, corr[lag]);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        if (corr[lag] >= 0.9 * best && corr[lag] >= corr[lag - 1] && corr[lag] >= corr[lag + 1]) {
            // parabolic refinement of the peak
            double a = corr[lag - 1], b = corr[lag], c = corr[lag + 1];
            double shift = 0.5 * (a - c) / (a - 2 * b + c);
            return rate / (lag + shift);
        }
    }
    return 0.0;
}

TEST(PianoKeys, PlayTheScaleFromA3ToG4) {
    const std::vector<std::pair<std::string, double>> keys = {
        {"SFXRoom17PA", 220.00}, {"SFXRoom17PB", 246.94}, {"SFXRoom17PC", 261.63},
        {"SFXRoom17PD", 293.66}, {"SFXRoom17PE", 329.63}, {"SFXRoom17PF", 349.23},
        {"SFXRoom17PG", 392.00}};
    for (const auto& [name, expected] : keys) {
        const auto& wav = load(name);
        ASSERT_TRUE(wav) << name;
        ASSERT_GT(wav->seconds(), 0.4) << name;
        const double pitch = estimatePitch(wav->mono(), wav->rate);
        // within a quarter of a semitone
        EXPECT_NEAR(std::log2(pitch / expected) * 12.0, 0.0, 0.25)
            << name << ": " << pitch << " Hz, expected " << expected << " Hz";
    }
}

} // namespace
