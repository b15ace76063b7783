#pragma once
// The desktop host: one window showing the stage stretched to fill it, mouse and touch as
// pointer events, sound on SDL_mixer, and the loop that advances the clock with real time.
// SDL itself stays inside platform/sdl.
#include "display/Stage.h"
#include "platform/Host.h"
#include "platform/sdl/RenderStats.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdl {

struct Options {
    bool headless = false; // no window: a software renderer on a surface, no sound device
    int windowWidth = 1280, windowHeight = 720;
    std::filesystem::path assetDir; // holds fonts/ and sounds/
};

class SdlHost {
  public:
    // Throws std::runtime_error saying what failed (no display, no renderer).
    explicit SdlHost(Options options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // The system's preferred locales, most preferred first, as SDL reports them: a language
    // code and an optional country ("zh_CN", "en"). Empty when the system says nothing.
    static std::vector<std::string> preferredLocales();

    display::Stage& stage();
    platform::Audio& audio();
    platform::AppEvents& app();

    // Runs until quit: input becomes stage and app events, the main clock follows real time, and
    // a frame is drawn only when the stage looks different (or the window needs it). Otherwise
    // the loop sleeps until the clock's next due time; running tweens get the display rate. The
    // first frame is drawn on the first pass. `onIteration` runs once per pass, after the
    // pass's input and before the clock advances.
    void run(std::function<void()> onIteration = {});
    // Ends run() after the current pass. Thread-safe.
    void requestQuit();
    // Whether the system asked the program to quit (SIGINT, SIGTERM, the window closed) while
    // run() was not looking; the request stays queued for run(). Main thread only.
    bool quitPending();
    // Wakes the loop from its wait. Thread-safe.
    void wake();

    // Renders the stage as it is now into a PNG of w x h pixels (headless too).
    bool saveShot(const std::filesystem::path& png, int w = 960, int h = 540);
    // The same, as RGBA bytes (row after row).
    bool renderPixels(int w, int h, std::vector<std::uint8_t>& rgba);
    // The frame last drawn to the window (headless: to the surface), as RGBA bytes.
    bool readFrame(int& w, int& h, std::vector<std::uint8_t>& rgba);
    // What drawing costs so far (for benchmarks).
    const RenderStats& renderStats() const;
    // Drawing on the processor, into the window's own pixels.
    bool softwareRenderer() const;

    std::uint64_t framesPresented() const;
    std::uint64_t passes() const;
    // How long the last pass of run() kept the main thread busy (its wait left out).
    double lastPassMs() const;
    // How often every texture was dropped and made again (device or target resets).
    std::uint64_t textureResets() const;
    std::size_t textureCount() const;
    // Atlas images decoded so far, and how many of them on the main thread (not ahead).
    std::uint64_t imagesDecoded() const;
    std::uint64_t imagesDecodedOnMainThread() const;
    // Blocks until the images asked for ahead are decoded.
    void waitForDecodes();
    // Bytes of picture textures held, and the most kept of those not drawn lately.
    std::size_t textureBytes() const;
    void setTextureBudget(std::size_t bytes);
    // The window's size in input units (headless: the surface's).
    int windowWidth() const;
    int windowHeight() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::sdl
