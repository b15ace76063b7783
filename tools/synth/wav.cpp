/*
 * Builds a complete WAV image in memory and then puts it on disk. writeWav() gets the bytes from
 * encodeWav(), which converts the samples through toPcm16() and places a 44-byte header before
 * them. The put helpers write the low byte first, as the format requires, whatever the machine's
 * own byte order.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::int16_t> toPcm16(const Audio& audio) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(audio.samples.size());
    for (float s : audio.samples) {
        long v = std::lround(static_cast<double>(s) * 32767.0);
        // The symmetric limit leaves -32768 unused: 1.2 scales to 39321 and is held at 32767.
        pcm.push_back(static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L)));
    }
    return pcm;
}

std::vector<std::uint8_t> encodeWav(const Audio& audio) {
    const std::vector<std::int16_t> pcm = toPcm16(audio);
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    const auto rate = static_cast<std::uint32_t>(audio.rate);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // This size leaves out the tag and the size field itself, so it is 44 - 8 = 36 plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : pcm)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

void writeWav(const std::string& path, const Audio& audio) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    const fs::path temp = fs::path(path + ".part");
    const std::vector<std::uint8_t> bytes = encodeWav(audio);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(path + ": cannot write the sound file");
    }
    // The block above has closed the stream, so buffered bytes are written out before the file
    // takes its final name.
    fs::rename(temp, target);
}

} // namespace synth
