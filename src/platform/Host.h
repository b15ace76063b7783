#pragma once
// What the game sees of the machine. platform/sdl implements it on SDL2, platform/headless for
// tests and servers. Nothing above platform/ includes SDL.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Named sounds. A playback is a handle that stays valid after the sound ends (calls on a
// finished playback do nothing).
class Audio {
  public:
    using Playback = std::uint64_t; // 0: none
    virtual ~Audio() = default;
    virtual bool has(const std::string& name) const = 0;
    // Starts `name` at startMs, looping back there `loops` more times (0: once). 0 on failure.
    virtual Playback play(const std::string& name, double startMs, int loops) = 0;
    // Per-playback volume; above 1 is limited to full scale by the mixer.
    virtual bool setVolume(Playback p, double v) = 0;
    virtual void stop(Playback p) = 0;
    virtual bool playing(Playback p) const = 0;
    // Volume over the final mix (the background mute).
    virtual void setGlobalVolume(double v) = 0;
    virtual double globalVolume() const = 0;
};

// The channel to the publisher's service layer: named calls with no or one text argument, and
// status messages (code, text) delivered back on the main thread.
class NativeChannel {
  public:
    virtual ~NativeChannel() = default;
    virtual std::string call(const std::string& function,
                             const std::optional<std::string>& arg) = 0;
    std::function<void(const std::string& code, const std::string& text)> onStatus;
};

// Foreground, background and the system back key.
class AppEvents {
  public:
    std::function<void()> onActivate, onDeactivate;
    // Return true when handled: the system's default action is then cancelled.
    std::function<bool()> onBackKey;
    void activate() {
        if (onActivate) onActivate();
    }
    void deactivate() {
        if (onDeactivate) onDeactivate();
    }
    bool backKey() { return onBackKey ? onBackKey() : false; }
};

} // namespace platform
