// Turns a parsed recipe into samples.
#pragma once

#include "recipe.hpp"

#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

struct Audio {
    int channels = 1;
    int rate = kSampleRate;
    std::vector<float> samples; // interleaved, normalised to the recipe's peak level
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Renders the recipe. The same recipe always gives the same samples (all noise is seeded).
// Throws RecipeError when the result would be silent or too long.
Audio render(const Recipe& recipe);

} // namespace synth
