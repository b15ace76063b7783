#pragma once
#include "platform/Host.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;
struct SDL_Thread;

namespace platform::sdl {

// Named sounds on SDL_mixer: `<soundDir>/<Name>.wav`, loaded on first play and kept while
// their samples fit a budget; beyond it the least lately played that none plays now go (each
// room has sounds of its own, so keeping all would grow with every room).
//
// Without a sound device it opens SDL's dummy driver, so playbacks still run their course; when
// even that fails it stays silent, and plays still get handles. Leaving a driver that found no
// device takes SDL a tenth of a second, so that fallback runs on a thread of its own: until it
// is done, plays are remembered and start when the device is ready.
class SdlAudio : public platform::Audio {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kFullVolume = 128; // MIX_MAX_VOLUME
    // Loaded samples beyond this many bytes are let go (the music alone is about 6 MB).
    static constexpr std::size_t kLoadedBudget = std::size_t(12) << 20;

    // `onReady` is called (on another thread) when a fallback device has been opened.
    explicit SdlAudio(std::filesystem::path soundDir, std::function<void()> onReady = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool has(const std::string& name) const override;
    Playback play(const std::string& name, double startMs, int loops) override;
    bool setVolume(Playback p, double v) override;
    void stop(Playback p) override;
    bool playing(Playback p) const override;
    void setGlobalVolume(double v) override;
    double globalVolume() const override { return global_; }

    // Takes over a device the fallback has opened and starts the plays that waited for it
    // (`wait`: blocks until the fallback is done). The host's loop calls it every pass.
    void settle(bool wait = false);
    bool opening() const { return state_ == State::Opening; }
    bool silent() const { return state_ != State::Open; }
    // The mixer's volume (0..kFullVolume) of a playback still going, else -1.
    int mixerVolume(Playback p) const;
    int masterVolume() const;
    // A volume factor as the mixer takes it: above 1 is full scale.
    static int toMixer(double v);
    // The bytes of samples loaded now, and whether `name` is among them.
    std::size_t loadedBytes() const { return loadedBytes_; }
    bool loaded(const std::string& name) const;
    void setLoadedBudget(std::size_t bytes) { budget_ = bytes; }

  private:
    enum class State { Opening, Open, Silent };
    struct Waiting {
        std::string name;
        double startMs;
        int loops;
        double volume = 1;
    };

    static int fallback(void* self);
    void opened();
    int channelOf(Playback p) const;
    Mix_Chunk* chunk(const std::string& name);
    // Lets sounds go, least lately played first, until `incoming` more bytes fit the budget.
    void unload(std::size_t incoming);
    Mix_Chunk* from(const std::string& name, double startMs);
    int freeChannel();
    // Starts a sound on a free channel at full volume; the channel, or -1.
    int start(const std::string& name, double startMs, int loops);

    std::filesystem::path dir_;
    State state_ = State::Silent;
    // An SDL thread rather than a std::thread: SDL frees what it keeps per thread when its own
    // threads end.
    SDL_Thread* fallback_ = nullptr;
    std::function<void()> onReady_;
    int firstTry_ = 0;
    std::atomic<bool> fallbackDone_{false};
    bool fallbackOk_ = false; // written by the fallback thread before fallbackDone_
    std::map<Playback, Waiting> waiting_;

    int rate_ = 44100, frameBytes_ = 4;
    struct Loaded {
        Mix_Chunk* chunk = nullptr; // null: could not be loaded
        std::uint64_t played = 0;   // when last played, in plays
    };
    std::map<std::string, Loaded> chunks_;
    std::size_t loadedBytes_ = 0, budget_ = kLoadedBudget;
    std::uint64_t plays_ = 0;
    std::map<std::pair<std::string, std::size_t>, Mix_Chunk*> parts_;
    std::vector<Playback> owner_; // the playback each channel plays (or last played)
    std::map<Playback, int> channel_;
    Playback next_ = 1;
    double global_ = 1;
};

} // namespace platform::sdl
