/*
 * Drives the SDL host from a test and reads back what it drew. A test builds a host from
 * headless() options, queues input with push(), lets onePass() take it, then calls shot() and
 * compares single pixels within a tolerance. Failed checks in here count against the running test.
 */
#pragma once
// Shared by the SDL host tests: a scratch folder, PNG and WAV makers, pixel reading.
#include "display/Clock.h"
#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace sdltest {

struct Rgb {
    int r, g, b;
    // Each channel is compared on its own, so rounding in blending passes: 127 matches 128, while
    // 119 against 128 is off by 9 and fails.
    bool near(Rgb o, int tol = 8) const {
        return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
    }
};
inline std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    Rgb at(int x, int y) const {
        // Rows follow one another, four bytes a pixel: in a 960-wide picture (2, 1) starts at byte
        // 3848. x and y must lie inside the picture.
        auto i = (static_cast<std::size_t>(y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

inline Pixels shot(platform::sdl::SdlHost& host, int w = 960, int h = 540) {
    Pixels p{w, h, {}};
    EXPECT_TRUE(host.renderPixels(w, h, p.rgba));
    return p;
}

// A fresh folder per test, removed afterwards.
class Scratch {
  public:
    Scratch() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("mr-sdl-" + std::to_string(::getpid()) + "-" + info->name());
        // A killed run can leave its folder behind, and process ids come round again.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~Scratch() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

// A PNG painted by `paint(x, y)` -> 0xAARRGGBB.
inline void writePng(const std::filesystem::path& file, int w, int h,
                     const std::function<std::uint32_t(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // SDL gives the pitch in bytes and may pad rows, so one row down is pitch / 4 pixels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = paint(x, y);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// A mono 16-bit WAV of a sine tone.
inline void writeWav(const std::filesystem::path& file, double seconds, int rate = 44100) {
    std::filesystem::create_directories(file.parent_path());
    auto n = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows it: 36 bytes of headers plus two per sample, so 44100 samples
    // give 88236.
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(n * 2);
    for (std::uint32_t i = 0; i < n; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

inline platform::sdl::Options headless(int w = 960, int h = 540,
                                       std::filesystem::path assets = {}) {
    platform::sdl::Options o;
    o.headless = true;
    o.windowWidth = w;
    o.windowHeight = h;
    o.assetDir = std::move(assets);
    return o;
}

// Runs exactly one pass of the host's loop.
inline void onePass(platform::sdl::SdlHost& host) {
    // The quit is asked for from inside the pass, so events already queued are still handled
    // before run() returns.
    host.run([&] { host.requestQuit(); });
}

inline void push(const SDL_Event& e) {
    // SDL writes a timestamp into the event it is given; the copy keeps the caller's untouched.
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

} // namespace sdltest
