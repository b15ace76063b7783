#pragma once
#include <cstddef>
#include <cstdint>

namespace platform::sdl {

// What the last frames cost, for benchmarks and tests.
struct RenderStats {
    std::uint64_t frames = 0;        // drawFrame calls that painted something
    std::uint64_t paintedPixels = 0; // pixels repainted, all frames
    std::uint64_t resamples = 0;     // pictures resampled to a new size and kept
    std::uint64_t layers = 0;        // translucent groups drawn as one layer
    std::size_t ops = 0;             // draw operations of the last frame
    std::size_t scaledBytes = 0;     // resampled pictures kept
};

} // namespace platform::sdl
