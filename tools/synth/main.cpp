// synth: renders a sound recipe (sounds/README.md) into a 16-bit 44.1 kHz WAV file.
//   synth [--info] RECIPE.txt OUT.wav
// Errors go to stderr as "<file>:<line>: <reason>" and end the run with exit status 1.

#include "recipe.hpp"
#include "render.hpp"
#include "wav.hpp"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    bool info = false;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--info") {
        info = true;
        first = 2;
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: synth [--info] RECIPE.txt OUT.wav\n");
        return 2;
    }
    const std::string recipePath = argv[first];
    const std::string wavPath = argv[first + 1];
    try {
        const synth::Recipe recipe = synth::loadRecipe(recipePath);
        const synth::Audio audio = synth::render(recipe);
        synth::writeWav(wavPath, audio);
        if (info) {
            double sum = 0.0;
            for (float s : audio.samples)
                sum += static_cast<double>(s) * s;
            double rms = std::sqrt(sum / static_cast<double>(audio.samples.size()));
            std::printf("%s: %.3f s, %d channel(s), rms %.1f dBFS\n", wavPath.c_str(),
                        static_cast<double>(audio.frames()) / audio.rate, audio.channels,
                        20.0 * std::log10(rms + 1e-12));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
