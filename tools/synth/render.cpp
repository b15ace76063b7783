/*
 * Turns a parsed recipe into finished samples, from single notes to the normalised mix. render()
 * has expand() flatten voices, copies and chord pitches into Instance records, then sizes the mix
 * from their ends plus the effect tails. renderInstance() fills a mono buffer for one instance,
 * with oscillator, drive, filters and envelope in that order, and render() pans it into the
 * interleaved mix. Echo, reverb, the loop fold or DC blocker with trim and fades, and peak scaling
 * then work on the whole mix. Changing the number or order of draws from an Rng changes how
 * existing recipes sound.
 */
#include "render.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;
constexpr double kMaxSeconds = 120.0;

// Steps the caller's state by an odd constant and returns a scrambled copy of it. As the step is
// odd, the state takes all 2^64 values before it repeats, so any seed will do, zero included.
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Our own generator: the standard distributions differ between library versions, and the
// build must give the same sounds everywhere.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() { return splitmix(state_); }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result lies in [0, 1) and
    // 1.0 itself is not reached.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double bipolar() { return 2.0 * uniform() - 1.0; }

  private:
    std::uint64_t state_;
};

// Only the first argument is multiplied, so swapping the two gives a different seed.
std::uint64_t combine(std::uint64_t a, std::uint64_t b) {
    std::uint64_t s = a * 0x100000001b3ULL ^ b;
    return splitmix(s);
}

// Sine by table lookup: voices with many partials would otherwise spend most of their time in
// std::sin. `cycles` is the phase in turns.
class SineTable {
  public:
    SineTable() {
        for (std::size_t i = 0; i < table_.size(); ++i)
            table_[i] = static_cast<float>(std::sin(2.0 * kPi * static_cast<double>(i) / kSize));
    }
    double operator()(double cycles) const {
        // Wraps to one turn first, so negative phases work too: -0.25 becomes 0.75, x is 3072 and
        // the result is -1. The table holds one entry more than kSize because the last cell, i =
        // 4095, also reads table_[i + 1].
        double x = (cycles - std::floor(cycles)) * kSize;
        auto i = static_cast<std::size_t>(x);
        double frac = x - static_cast<double>(i);
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

  private:
    static constexpr std::size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

const SineTable& sineTable() {
    static const SineTable table;
    return table;
}

// Correction that rounds off a jump at the phase wrap, where t is the phase in turns and dt its
// step per sample. It is non-zero only within one step of the wrap, rising towards 1 just before
// it and starting from -1 just after. With dt = 0.01 and t = 0.005 it gives 0.5 + 0.5 - 0.25 - 1 =
// -0.25.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Zero-delay-feedback state-variable filter.
class Svf {
  public:
    // Changes the coefficients only. The integrator states ic1_ and ic2_ carry on, so the cutoff
    // can move during a note without restarting the filter.
    void set(double cutoff, double q) {
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // at 0.49 of the rate, which is 21609 Hz.
        cutoff = std::clamp(cutoff, 5.0, kRate * 0.49);
        double g = std::tan(kPi * cutoff / kRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    void process(double v0) {
        double v3 = v0 - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // Both states are updated only after v1 and v2 have been worked out from the old ones.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        low_ = v2;
        band_ = v1;
        // The high output is what the other two leave over, so low() + band() + high() adds up to
        // the input.
        high_ = v0 - k_ * v1 - v2;
    }
    double low() const { return low_; }
    double high() const { return high_; }
    double band() const { return k_ * band_; } // unity gain at the centre

  private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    double low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

// Smooth random curve in [-1, 1] with `rate` new values per second (cosine interpolation).
class Drift {
  public:
    // Draws all its points at once from the note's generator, so turning drift on also shifts the
    // noise that the note draws later. The three spare points cover the truncation and the
    // neighbour that at() reads: 2 s at rate 3 gives 9 points.
    Drift(double rate, double seconds, Rng& rng) : rate_(rate) {
        auto count = static_cast<std::size_t>(seconds * rate) + 3;
        points_.resize(count);
        for (double& p : points_)
            p = rng.bipolar();
    }
    double at(double t) const {
        double x = t * rate_;
        // Stops at the last pair of points, and with frac limited to 1 the curve holds its final
        // value past the end.
        auto i = std::min(static_cast<std::size_t>(x), points_.size() - 2);
        double frac = std::min(x - static_cast<double>(i), 1.0);
        // The weight is flat at both ends, so the curve passes through each point without a
        // corner.
        double w = 0.5 - 0.5 * std::cos(kPi * frac);
        return points_[i] + (points_[i + 1] - points_[i]) * w;
    }

  private:
    double rate_;
    std::vector<double> points_;
};

// One pitch of one note, ready to render. Times are in seconds, and f0 and f1 are the two ends of
// a pitch sweep. `voice` points into the recipe, which must outlive the instance.
struct Instance {
    const Voice* voice = nullptr;
    double start = 0.0;
    double gate = 0.0;
    double f0 = 440.0;
    double f1 = 440.0;
    double amp = 1.0;
    double pan = 0.0;
    std::uint64_t seed = 0;
};

// A percussive envelope ignores the gate. render() uses this length for the total duration as well
// as for each note's buffer, so the two stay in step.
double instanceSeconds(const Instance& in) {
    const Envelope& e = in.voice->env;
    return e.percussive ? e.attack + e.t60 : in.gate + e.release;
}

std::vector<Instance> expand(const Recipe& recipe) {
    std::vector<Instance> out;
    for (const Voice& v : recipe.voices) {
        // Each voice has its own generator, seeded from the recipe's seed and the voice's `line`,
        // so draws made for one voice do not disturb another.
        Rng rng(combine(recipe.seed, static_cast<std::uint64_t>(v.line)));
        struct Copy {
            double offset, pitch, amp, pan;
        };
        std::vector<Copy> copies;
        int count = v.scatter > 0 ? v.scatter : v.rep;
        double t = 0.0;
        double interval = v.every;
        for (int i = 0; i < count; ++i) {
            Copy c{};
            if (v.scatter > 0) {
                c.offset = rng.uniform() * v.over;
            } else {
                // The jitter moves this copy only and is not added to t, so errors do not pile up.
                // Without jitter, every = 0.5 and accel = 0.8 give offsets 0, 0.5, 0.9 and 1.22.
                // The max keeps a copy from starting before the voice does.
                c.offset = std::max(0.0, t + v.tjit * v.every * rng.bipolar());
                t += interval;
                interval *= v.accel;
            }
            // Steps and random spread are in semitones: fstep = 12 makes the third copy, i = 2,
            // four times as high.
            c.pitch = std::exp2((v.fstep * i + v.frand * rng.bipolar()) / 12.0);
            // The random part can only lower the level: arand = 0.3 scales it by something between
            // 0.7 and 1.
            c.amp = std::pow(v.astep, i) * (1.0 - v.arand * rng.uniform());
            c.pan = std::clamp(v.pan + v.panrand * rng.bipolar(), -1.0, 1.0);
            copies.push_back(c);
        }
        std::vector<Note> notes = v.notes;
        bool sweep = v.to.has_value();
        // A voice without notes plays its single frequency once per copy, held for `dur`.
        if (notes.empty()) notes.push_back(Note{0.0, v.dur, {v.freq}});
        for (const Copy& c : copies) {
            for (const Note& n : notes) {
                for (double p : n.pitches) {
                    Instance in;
                    in.voice = &v;
                    in.start = v.at + c.offset + n.offset;
                    in.gate = n.gate;
                    in.f0 = p * c.pitch;
                    // In a sweep all pitches of a chord glide to the same target, which is
                    // transposed along with the copy.
                    in.f1 = (sweep ? *v.to : p) * c.pitch;
                    in.amp = v.amp * c.amp;
                    in.pan = c.pan;
                    // The seed is drawn here, so the amount of noise one note uses has no effect
                    // on the next.
                    in.seed = rng.next();
                    out.push_back(in);
                }
            }
        }
    }
    return out;
}

double envelopeAt(const Envelope& e, double gate, double length, double t) {
    double level = 0.0;
    if (e.percussive) {
        // With a zero attack this branch is never taken, which avoids dividing by zero. The factor
        // 6.907755 is ln(1000), so the decay reaches 0.001 at attack + t60.
        if (t < e.attack)
            level = t / e.attack;
        else
            level = std::exp(-6.907755 * (t - e.attack) / e.t60);
        // the last 10 ms go to zero so that the cut at -60 dB does not click
        level *= std::clamp((length - t) / 0.01, 0.0, 1.0);
        return level;
    }
    // Level while the note is held. The decay is a squared curve: with sustain 0.5 it has fallen
    // to 0.5 + 0.5 * 0.25 = 0.625 halfway through. Zero attack or decay skips its branch and so
    // its division.
    auto held = [&](double u) {
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) {
            double x = 1.0 - (u - e.attack) / e.decay;
            return e.sustain + (1.0 - e.sustain) * x * x;
        }
        return e.sustain;
    };
    if (t < gate) return held(t);
    if (e.release <= 0.0) return 0.0;
    double x = std::clamp(1.0 - (t - gate) / e.release, 0.0, 1.0);
    // The release starts from the level reached at the gate, so a note let go early does not jump:
    // attack 0.1 and gate 0.05 release from 0.5.
    return held(gate) * x * x;
}

// Renders one note of a voice, mono, before panning.
void renderInstance(const Instance& in, std::vector<float>& out) {
    const Voice& v = *in.voice;
    const SineTable& sine = sineTable();
    Rng rng(in.seed);
    // The caller's buffer size sets the note's length, and the filter sweep, FM index sweep and
    // final percussive fade are all measured against it.
    const std::size_t n = out.size();
    const double length = static_cast<double>(n) / kRate;
    const double glide = v.glide.value_or(in.gate);
    const double logRatio = std::log(in.f1 / in.f0);
    const bool sweeping = in.f1 != in.f0;

    std::optional<Drift> drift;
    if (v.driftDepth > 0) drift.emplace(v.driftRate, length, rng);

    // additive partials, normalised to a total amplitude of 1
    std::vector<Partial> partials = v.partials;
    double total = 0.0;
    for (Partial& p : partials) {
        // Pushes partials sharp, the high ones more: with stretch 0.001, ratio 2 becomes about
        // 2.004 and ratio 10 about 10.49.
        p.ratio *= std::sqrt(1.0 + v.stretch * p.ratio * p.ratio);
        total += p.amp;
    }
    for (Partial& p : partials)
        p.amp /= total > 0 ? total : 1.0;
    // Each partial keeps its own phase, because a multiple of the wrapped base phase would jump at
    // every wrap when the ratio is not a whole number.
    std::vector<double> partialPhase(partials.size(), 0.0);

    // Karplus-Strong string: the output history is the delay line
    std::vector<float> string;
    if (v.wave == Wave::Pluck) string.assign(n, 0.0f);
    // Weight of the newer sample in the string's two-point average. At bright = 0 it is 0.5, the
    // strongest damping of high frequencies, and at 1 there is no averaging.
    const double pluckS = 0.5 + 0.5 * v.bright;
    // The string is excited by one period of noise, 100 samples at 441 Hz.
    const auto burst = static_cast<std::size_t>(std::lround(kRate / in.f0));

    double phase = 0.0, fmPhase = 0.0, cycleScale = 1.0;
    double pink[7] = {};
    double brown = 0.0;

    Svf lp, hp;
    std::vector<Svf> bands(v.bp.size());
    auto setFilters = [&](double t) {
        double x = length > 0 ? t / length : 0.0;
        // Sweeps move by equal frequency ratios over the whole note, release included: 200 to 3200
        // Hz passes 800 halfway. A target of zero or less leaves the cutoff fixed.
        auto swept = [&](double a, double b) { return b > 0 ? a * std::pow(b / a, x) : a; };
        if (v.lp > 0) lp.set(swept(v.lp, v.lpTo), v.q);
        if (v.hp > 0) hp.set(swept(v.hp, v.hpTo), v.q);
        // The target applies to the first band and the others follow by the same ratio: 500 and
        // 1500 with bpTo = 1000 end at 1000 and 3000.
        double ratio = v.bpTo > 0 && !v.bp.empty() ? std::pow(v.bpTo / v.bp[0], x) : 1.0;
        for (std::size_t b = 0; b < bands.size(); ++b)
            bands[b].set(v.bp[b] * ratio, v.bq);
    };
    const bool filterSweep = v.lpTo > 0 || v.hpTo > 0 || v.bpTo > 0;
    setFilters(0.0);

    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double f = in.f0;
        if (sweeping) {
            double x = std::min(t / glide, 1.0);
            // Halfway from 220 to 880 Hz the exponential curve is at 440, the linear one at 550.
            // After the glide time, x stays at 1 and holds the target.
            f = v.curve == Curve::Exp ? in.f0 * std::exp(logRatio * x)
                                      : in.f0 + (in.f1 - in.f0) * x;
        }
        if (v.vibDepth > 0) f *= std::exp2(v.vibDepth / 12.0 * sine(v.vibRate * t));
        if (drift) f *= std::exp2(v.driftDepth / 12.0 * drift->at(t));

        double pm = 0.0;
        if (v.fmIndex > 0 || v.fmIndexEnd.value_or(0) > 0) {
            double index = v.fmIndex;
            if (v.fmIndexEnd) index += (*v.fmIndexEnd - v.fmIndex) * (t / length);
            // The index is in radians while phases here are in turns, hence the division by 2 pi.
            pm = index / (2.0 * kPi) * sine(fmPhase);
            // The modulator's phase is accumulated from the current f, so it follows sweeps,
            // vibrato and drift without jumps.
            fmPhase += f * v.fmRatio / kRate;
            fmPhase -= std::floor(fmPhase);
        }

        // Limits the step to half a turn per sample, which is half the sample rate.
        const double dt = std::min(f * cycleScale / kRate, 0.5);
        double p = phase + pm;
        p -= std::floor(p);
        double x = 0.0;
        switch (v.wave) {
        case Wave::Sine:
            if (partials.empty()) {
                x = sine(p);
            } else {
                for (std::size_t k = 0; k < partials.size(); ++k) {
                    const Partial& part = partials[k];
                    double pf = f * part.ratio;
                    // Partials above 19845 Hz stay silent to avoid aliasing. Their phase still
                    // advances below, so they come back in step if the pitch falls again.
                    if (pf < kRate * 0.45) {
                        double damp = v.pdamp > 0
                                          ? std::exp(-v.pdamp * std::max(part.ratio - 1.0, 0.0) * t)
                                          : 1.0;
                        x += part.amp * damp * sine(partialPhase[k] + pm);
                    }
                    partialPhase[k] += pf / kRate;
                    partialPhase[k] -= std::floor(partialPhase[k]);
                }
            }
            break;
        case Wave::Triangle:
            x = 4.0 * std::abs(p - 0.5) - 1.0;
            break;
        case Wave::Saw:
            x = 2.0 * p - 1.0 - polyBlep(p, dt);
            break;
        case Wave::Square: {
            // Phase measured from the falling edge: with pw = 0.25, p = 0.3 gives q = 0.05. Both
            // edges of the pulse thus get their own correction, with opposite signs.
            double q = p + 1.0 - v.pw;
            q -= std::floor(q);
            x = (p < v.pw ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(q, dt);
            break;
        }
        case Wave::Noise:
            x = rng.bipolar();
            break;
        case Wave::Pink: {
            double w = rng.bipolar();
            pink[0] = 0.99886 * pink[0] + w * 0.0555179;
            pink[1] = 0.99332 * pink[1] + w * 0.0750759;
            pink[2] = 0.96900 * pink[2] + w * 0.1538520;
            pink[3] = 0.86650 * pink[3] + w * 0.3104856;
            pink[4] = 0.55000 * pink[4] + w * 0.5329522;
            pink[5] = -0.7616 * pink[5] - w * 0.0168980;
            x = (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + w * 0.5362) *
                0.2;
            // Holds this sample's noise for the next one, so it must be set after the sum above.
            pink[6] = w * 0.115926;
            break;
        }
        case Wave::Brown:
            // The division makes the running sum leak, which keeps it within ±1: at the limit, (1
            // + 0.02) / 1.02 is 1 again.
            brown = (brown + 0.02 * rng.bipolar()) / 1.02;
            x = brown * 3.5;
            break;
        case Wave::Crackle:
            // The chance per sample is f / kRate, so f is the average number of clicks per second.
            if (rng.uniform() < f / kRate)
                x = (0.3 + 0.7 * rng.uniform()) * (rng.uniform() < 0.5 ? -1.0 : 1.0);
            break;
        case Wave::Pluck: {
            double excite = i < burst ? rng.bipolar() : 0.0;
            // The averaging below adds 1 - pluckS samples of delay, which is taken off here to
            // keep the pitch true. At 441 Hz and bright = 0 the reads lie 99.5 and 100.5 samples
            // back, 100 on average.
            double delay = kRate / f - (1.0 - pluckS);
            double pos = static_cast<double>(i) - delay;
            double fb = 0.0;
            // Reading string[j - 1] needs at least one earlier sample. Until then there is no
            // feedback, only the burst.
            if (pos >= 1.0) {
                auto j = static_cast<std::size_t>(pos);
                double frac = pos - static_cast<double>(j);
                double y1 = string[j] + (string[std::min(j + 1, i - 1)] - string[j]) * frac;
                double y2 = string[j - 1] + (string[j] - string[j - 1]) * frac;
                // Loss per trip round the string. In `ring` seconds there are ring * f trips,
                // which together give 10^-3, or -60 dB.
                double gain = std::pow(10.0, -3.0 / (v.ring * f));
                fb = gain * (pluckS * y1 + (1.0 - pluckS) * y2);
            }
            x = excite + fb;
            string[i] = static_cast<float>(x);
            break;
        }
        }

        phase += dt;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            // A new random period is chosen only at the wrap, so the pitch stays even within a
            // cycle.
            if (v.jitter > 0) cycleScale = 1.0 + v.jitter * rng.bipolar();
        }

        // The division keeps full scale at full scale while quieter parts rise: with drive 2, an
        // input of 0.5 becomes about 0.79.
        if (v.drive > 0) x = std::tanh(v.drive * x) / std::tanh(v.drive);
        // Coefficients are refreshed every 16 samples, about 0.36 ms, which saves the costly tan
        // and pow calls in between.
        if (filterSweep && (i & 15) == 0) setFilters(t);
        if (v.hp > 0) {
            hp.process(x);
            x = hp.high();
        }
        if (v.lp > 0) {
            lp.process(x);
            x = lp.low();
        }
        if (!bands.empty()) {
            double sum = 0.0;
            for (Svf& b : bands) {
                b.process(x);
                sum += b.band();
            }
            x = sum;
        }
        // The level comes after drive and filters, so it does not alter the distortion, and the
        // filters' ringing fades with the note.
        double level = envelopeAt(v.env, in.gate, length, t) * in.amp;
        if (v.tremDepth > 0)
            level *= 1.0 - v.tremDepth * (0.5 - 0.5 * std::cos(2.0 * kPi * v.tremRate * t));
        out[i] = static_cast<float>(x * level);
    }
}

// Feedback delay with a low-passed return.
void applyEcho(const Echo& echo, std::vector<float>& samples, int channels) {
    for (int c = 0; c < channels; ++c) {
        // the right channel repeats slightly later, for width
        double time = echo.time * (c == 1 ? 1.07 : 1.0);
        // At least one sample, since the delay is also the modulus for pos.
        auto delay = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(time * kRate)));
        std::vector<double> line(delay, 0.0);
        double a = std::exp(-2.0 * kPi * echo.lp / kRate);
        double state = 0.0;
        std::size_t pos = 0;
        for (std::size_t i = static_cast<std::size_t>(c); i < samples.size();
             i += static_cast<std::size_t>(channels)) {
            double wet = line[pos];
            state = (1.0 - a) * wet + a * state;
            // Only the fed-back part is low-passed, so the first repeat is unfiltered and each
            // later one is duller. This must read samples[i] before the wet signal is mixed into
            // it below.
            line[pos] = samples[i] + echo.fb * state;
            pos = (pos + 1) % delay;
            samples[i] = static_cast<float>(samples[i] + echo.mix * wet);
        }
    }
}

// A classic comb-and-allpass room (eight damped combs, four allpasses per channel).
void applyReverb(const Reverb& reverb, std::vector<float>& samples, int channels) {
    static constexpr std::size_t combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::size_t allpassLengths[] = {556, 441, 341, 225};
    // For size 0 to 1 the feedback runs from 0.7 to 0.98, below 1 so that the combs die away.
    const double feedback = 0.7 + 0.28 * reverb.size;
    const double damp = 0.4 * reverb.damp;
    const auto frames = samples.size() / static_cast<std::size_t>(channels);
    std::vector<float> dryMono(frames);
    // The mono input is taken before any channel is written, so the right channel is not fed the
    // left one's reverb.
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0.0;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        dryMono[f] = static_cast<float>(sum / channels);
    }
    for (int c = 0; c < channels; ++c) {
        // Both channels get the same input, so the longer right-hand delays are what makes them
        // differ.
        const std::size_t spread = c == 1 ? 23 : 0;
        struct Comb {
            std::vector<double> buf;
            std::size_t pos = 0;
            double store = 0.0;
        };
        struct Allpass {
            std::vector<double> buf;
            std::size_t pos = 0;
        };
        std::vector<Comb> combs;
        for (std::size_t len : combLengths)
            combs.push_back(Comb{std::vector<double>(len + spread, 0.0)});
        std::vector<Allpass> allpasses;
        for (std::size_t len : allpassLengths)
            allpasses.push_back(Allpass{std::vector<double>(len + spread, 0.0)});
        for (std::size_t f = 0; f < frames; ++f) {
            double input = dryMono[f] * 0.015 * 2.0;
            double out = 0.0;
            // The combs run side by side and are summed; the allpasses after them run in series,
            // each taking the output of the one before.
            for (Comb& comb : combs) {
                double y = comb.buf[comb.pos];
                comb.store = y * (1.0 - damp) + comb.store * damp;
                comb.buf[comb.pos] = input + comb.store * feedback;
                comb.pos = (comb.pos + 1) % comb.buf.size();
                out += y;
            }
            for (Allpass& ap : allpasses) {
                double b = ap.buf[ap.pos];
                ap.buf[ap.pos] = out + b * 0.5;
                ap.pos = (ap.pos + 1) % ap.buf.size();
                out = b - out;
            }
            auto idx = f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c);
            samples[idx] = static_cast<float>(samples[idx] + reverb.mix * 3.0 * out);
        }
    }
}

double echoTail(const Echo& e) {
    // With hardly any feedback only the first repeat counts. The factor 1.1 leaves room for the
    // later right channel.
    if (e.fb <= 0.001) return e.time * 1.1;
    // Counts the repeats until the level falls to 0.0005: fb = 0.5 needs about 11, so with time =
    // 0.25 the tail is about 3.3 s.
    return std::min(10.0, e.time * 1.1 * (std::log(0.0005) / std::log(e.fb) + 1.0));
}

} // namespace

Audio render(const Recipe& recipe) {
    Audio audio;
    audio.channels = recipe.channels;
    const auto channels = static_cast<std::size_t>(recipe.channels);
    std::vector<Instance> instances = expand(recipe);

    double end = 0.0;
    for (const Instance& in : instances)
        end = std::max(end, in.start + instanceSeconds(in));
    double tail = 0.0;
    // The tails add up because the reverb is fed by the echo and rings on after its last repeat.
    if (recipe.echo) tail += echoTail(*recipe.echo);
    if (recipe.reverb) tail += 0.3 + 3.0 * recipe.reverb->size;
    double seconds = end + tail;
    if (recipe.length && !recipe.loop) seconds = *recipe.length;
    // A loop must have a length. It is rendered past that length when notes or tails need it, so
    // the excess can be folded back below.
    if (recipe.loop) seconds = std::max(seconds, *recipe.length);
    if (seconds > kMaxSeconds)
        throw RecipeError(recipe.file + ": the sound would last " + std::to_string(seconds) +
                          " s, more than the limit of " + std::to_string(kMaxSeconds) + " s");
    const auto frames = static_cast<std::size_t>(std::ceil(seconds * kRate)) + 1;
    std::vector<float> mix(frames * channels, 0.0f);

    std::vector<float> note;
    for (const Instance& in : instances) {
        auto first = static_cast<std::size_t>(std::lround(in.start * kRate));
        if (first >= frames) continue;
        auto count = static_cast<std::size_t>(std::ceil(instanceSeconds(in) * kRate));
        note.assign(count, 0.0f);
        renderInstance(in, note);
        // Cut only after rendering: a shorter buffer would make renderInstance() squeeze its
        // sweeps and final fade into the shorter time.
        count = std::min(count, frames - first);
        double left = 1.0, right = 1.0;
        if (channels == 2) {
            // Equal-power panning, scaled so that the centre leaves both sides at 1. Hard left
            // gives about 1.414 and 0.
            double angle = (in.pan + 1.0) * kPi / 4.0;
            left = std::cos(angle) * std::sqrt(2.0);
            right = std::sin(angle) * std::sqrt(2.0);
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = (first + i) * channels;
            if (channels == 1) {
                mix[at] += note[i];
            } else {
                mix[at] += static_cast<float>(note[i] * left);
                mix[at + 1] += static_cast<float>(note[i] * right);
            }
        }
    }

    if (recipe.echo) applyEcho(*recipe.echo, mix, recipe.channels);
    if (recipe.reverb) applyReverb(*recipe.reverb, mix, recipe.channels);

    std::size_t outFrames = frames;
    if (recipe.loop) {
        // Fold everything that rings past the end back onto the start, so that the loop is
        // continuous; then take out the mean, which is the only DC removal that keeps it so.
        outFrames = static_cast<std::size_t>(std::lround(*recipe.length * kRate));
        // The modulo lets a tail longer than the loop wrap several times. With a loop of 44100
        // frames, frame 50000 lands on 5900.
        for (std::size_t f = outFrames; f < frames; ++f)
            for (std::size_t c = 0; c < channels; ++c)
                mix[(f % outFrames) * channels + c] += mix[f * channels + c];
        mix.resize(outFrames * channels);
        for (std::size_t c = 0; c < channels; ++c) {
            double mean = 0.0;
            for (std::size_t f = 0; f < outFrames; ++f)
                mean += mix[f * channels + c];
            mean /= static_cast<double>(outFrames);
            for (std::size_t f = 0; f < outFrames; ++f)
                mix[f * channels + c] = static_cast<float>(mix[f * channels + c] - mean);
        }
    } else {
        // DC blocker at about 10 Hz
        const double r = 1.0 - 2.0 * kPi * 10.0 / kRate;
        for (std::size_t c = 0; c < channels; ++c) {
            double prevIn = 0.0, prevOut = 0.0;
            for (std::size_t f = 0; f < frames; ++f) {
                double x = mix[f * channels + c];
                // Taking the difference removes a constant offset, and r, about 0.9986, lets the
                // output leak back to zero. This runs before the tail is cut, where an offset
                // could pass for sound.
                prevOut = x - prevIn + r * prevOut;
                prevIn = x;
                mix[f * channels + c] = static_cast<float>(prevOut);
            }
        }
        if (recipe.length) {
            outFrames =
                std::min(frames, static_cast<std::size_t>(std::lround(*recipe.length * kRate)));
            mix.resize(outFrames * channels);
        } else {
            // cut the inaudible tail
            float peak = 0.0f;
            for (float s : mix)
                peak = std::max(peak, std::abs(s));
            // About 66 dB below the peak.
            const float floor = peak * 0.0005f;
            std::size_t last = 0;
            for (std::size_t i = 0; i < mix.size(); ++i)
                if (std::abs(mix[i]) > floor) last = i / channels;
            // Keeps 3 ms after the last audible frame, which gives the shortest fade-out room to
            // run.
            outFrames = std::min(frames, last + 1 + static_cast<std::size_t>(0.003 * kRate));
            mix.resize(outFrames * channels);
        }
        const double fadeOut = std::max(recipe.fadeOut, 0.003);
        for (std::size_t f = 0; f < outFrames; ++f) {
            double t = static_cast<double>(f) / kRate;
            // Zero on the last frame, so the sound ends exactly at zero. The fades depend on
            // outFrames and therefore follow the trim; a loop gets none, as they would break its
            // seam.
            double rest = static_cast<double>(outFrames - 1 - f) / kRate;
            double g = std::min(1.0, rest / fadeOut);
            if (recipe.fadeIn > 0) g *= std::min(1.0, t / recipe.fadeIn);
            if (g < 1.0)
                for (std::size_t c = 0; c < channels; ++c)
                    mix[f * channels + c] = static_cast<float>(mix[f * channels + c] * g);
        }
    }

    float peak = 0.0f;
    for (float s : mix)
        peak = std::max(peak, std::abs(s));
    // Checked before the division by peak. An empty mix ends here too.
    if (!(peak > 1e-9f)) throw RecipeError(recipe.file + ": the recipe renders only silence");
    // One gain for all channels keeps the stereo balance. With peakDb = -6 and a peak of 2 it is
    // about 0.25.
    const double gain = std::pow(10.0, recipe.peakDb / 20.0) / peak;
    for (float& s : mix)
        s = static_cast<float>(s * gain);
    audio.samples = std::move(mix);
    return audio;
}

} // namespace synth
