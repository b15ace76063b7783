#pragma once
#include "platform/Host.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace platform::sdl {

// Named sounds on SDL_mixer: `<soundDir>/<Name>.wav`, loaded on first play and kept. Without a
// sound device it opens SDL's dummy driver; when even that fails it stays silent, and plays
// still get handles.
class SdlAudio : public platform::Audio {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kFullVolume = 128; // MIX_MAX_VOLUME

    explicit SdlAudio(std::filesystem::path soundDir);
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

    bool silent() const { return !open_; }
    // The mixer's volume (0..kFullVolume) of a playback still going, else -1.
    int mixerVolume(Playback p) const;
    int masterVolume() const;
    // A volume factor as the mixer takes it: above 1 is full scale.
    static int toMixer(double v);

  private:
    int channelOf(Playback p) const;
    Mix_Chunk* chunk(const std::string& name);
    Mix_Chunk* from(const std::string& name, double startMs);
    int freeChannel();

    std::filesystem::path dir_;
    bool open_ = false;
    int rate_ = 44100, frameBytes_ = 4;
    std::map<std::string, Mix_Chunk*> chunks_; // null: could not be loaded
    std::map<std::pair<std::string, std::size_t>, Mix_Chunk*> parts_;
    std::vector<Playback> owner_; // the playback each channel plays (or last played)
    std::map<Playback, int> channel_;
    Playback next_ = 1;
    double global_ = 1;
};

} // namespace platform::sdl
