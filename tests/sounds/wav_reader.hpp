// Minimal reader for the 16-bit PCM WAV files that the synthesiser writes.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace sounds_test {

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples; // interleaved

    // The test for zero channels also protects mono(), which then has no frames to visit and never
    // divides by the channel count.
    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
    // Channel 0 (or the mean of both) as values in [-1, 1].
    std::vector<double> mono() const {
        std::vector<double> out(frames());
        for (std::size_t f = 0; f < out.size(); ++f) {
            double sum = 0.0;
            for (int c = 0; c < channels; ++c)
                sum += samples[f * channels + c];
            // Dividing by 32768 maps the lowest sample, -32768, to exactly -1; the highest stays
            // just below 1.
            out[f] = sum / channels / 32768.0;
        }
        return out;
    }
};

// Reads a little-endian number of up to four bytes, highest byte first: 44 AC 00 00 gives 0xAC44 =
// 44100. The caller must make sure that the bytes exist.
inline std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

// Parses RIFF/WAVE with a PCM "fmt " chunk and a "data" chunk; nullopt if it is anything else.
inline std::optional<Wav> readWav(const std::string& path) {
    // Opened at the end so that tellg() gives the file size; the read starts after seeking back to
    // 0.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> b(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!in) return std::nullopt;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return std::nullopt;
    Wav wav;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string tag(b.begin() + at, b.begin() + at + 4);
        std::size_t size = le(b, at + 4, 4);
        std::size_t body = at + 8;
        // Refuses a chunk that claims more bytes than the file has left, before its body is
        // touched.
        if (body + size > b.size()) return std::nullopt;
        if (tag == "fmt ") {
            // The fields read below reach up to byte 16 of the body, and format code 1 is plain
            // PCM.
            if (size < 16 || le(b, body, 2) != 1) return std::nullopt;
            wav.channels = static_cast<int>(le(b, body + 2, 2));
            wav.rate = static_cast<int>(le(b, body + 4, 4));
            wav.bits = static_cast<int>(le(b, body + 14, 2));
            haveFormat = true;
        } else if (tag == "data") {
            // The sample width must be known before the data can be read, so "fmt " has to come
            // first.
            if (!haveFormat || wav.bits != 16 || size % 2 != 0) return std::nullopt;
            wav.samples.resize(size / 2);
            const std::uint8_t* p = b.data() + body;
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(p[2 * i] | (p[2 * i + 1] << 8));
            haveData = true;
        }
        // RIFF pads chunks to an even length: a body of 5 bytes moves on by 6. Chunks with other
        // tags are skipped here too.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData || wav.channels < 1) return std::nullopt;
    return wav;
}

} // namespace sounds_test
