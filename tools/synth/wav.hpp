// 16-bit PCM WAV output.
#pragma once

#include "render.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Rounds to 16 bits, limited to ±32767.
std::vector<std::int16_t> toPcm16(const Audio& audio);

// The complete file image: RIFF header, "fmt " and "data" chunks.
std::vector<std::uint8_t> encodeWav(const Audio& audio);

// Writes the file through a temporary name, so that a failed run never leaves half a file.
// Creates the parent directories. Throws std::runtime_error on failure.
void writeWav(const std::string& path, const Audio& audio);

} // namespace synth
