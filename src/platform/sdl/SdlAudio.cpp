#include "platform/sdl/SdlAudio.h"

#include "display/Trace.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

bool plainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos;
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path soundDir) : dir_(std::move(soundDir)) {
    static_assert(kFullVolume == MIX_MAX_VOLUME);
    if (!openMixer()) {
        display::trace(std::string("No sound device (") + SDL_GetError() +
                       "): using the dummy driver");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        bool ok = openMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!ok) {
            display::trace(std::string("No sound at all (") + SDL_GetError() +
                           "): the game plays silently");
            return;
        }
    }
    open_ = true;
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&rate_, &format, &channels);
    frameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, c] : parts_)
        Mix_FreeChunk(c);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::toMixer(double v) {
    if (!(v > 0)) return 0; // negative or NaN
    return static_cast<int>(std::min<double>(kFullVolume, std::lround(v * kFullVolume)));
}

bool SdlAudio::has(const std::string& name) const {
    if (!plainName(name)) return false;
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second != nullptr;
    std::error_code ec;
    return std::filesystem::is_regular_file(dir_ / (name + ".wav"), ec);
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    auto file = dir_ / (name + ".wav");
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) display::trace("Cannot load sound " + file.string() + ": " + Mix_GetError());
    chunks_[name] = c;
    return c;
}

// The sound from startMs on: a chunk that shares the whole sound's samples.
Mix_Chunk* SdlAudio::from(const std::string& name, double startMs) {
    Mix_Chunk* whole = chunk(name);
    if (!whole) return nullptr;
    auto frames = static_cast<std::size_t>(std::max(0.0, startMs) * rate_ / 1000);
    std::size_t skip = frames * static_cast<std::size_t>(frameBytes_);
    if (skip == 0) return whole;
    if (skip >= whole->alen) {
        display::trace("Sound " + name + " is shorter than its start " + std::to_string(startMs) +
                       " ms");
        return nullptr;
    }
    auto key = std::make_pair(name, skip);
    if (auto it = parts_.find(key); it != parts_.end()) return it->second;
    Mix_Chunk* part =
        Mix_QuickLoad_RAW(whole->abuf + skip, static_cast<Uint32>(whole->alen - skip));
    if (part) part->volume = whole->volume;
    parts_[key] = part;
    return part;
}

int SdlAudio::freeChannel() {
    int n = static_cast<int>(owner_.size());
    for (int ch = 0; ch < n; ++ch)
        if (!Mix_Playing(ch)) return ch;
    // Every channel busy: make more rather than cut a sound off.
    int more = Mix_AllocateChannels(n + kChannels / 2);
    owner_.resize(static_cast<std::size_t>(std::max(more, n)), 0);
    return more > n ? n : -1;
}

Audio::Playback SdlAudio::play(const std::string& name, double startMs, int loops) {
    if (!has(name)) return 0;
    if (!open_) return next_++;
    Mix_Chunk* c = from(name, startMs);
    if (!c) return 0;
    int ch = freeChannel();
    if (ch < 0) return 0;
    // Each playback starts at full volume, whatever the channel's last one had.
    Mix_Volume(ch, kFullVolume);
    if (Mix_PlayChannel(ch, c, loops < 0 ? -1 : loops) < 0) {
        display::trace("Cannot play sound " + name + ": " + Mix_GetError());
        return 0;
    }
    auto& slot = owner_[static_cast<std::size_t>(ch)];
    if (slot) channel_.erase(slot);
    Playback p = next_++;
    slot = p;
    channel_[p] = ch;
    return p;
}

int SdlAudio::channelOf(Playback p) const {
    if (!open_) return -1;
    auto it = channel_.find(p);
    if (it == channel_.end()) return -1;
    int ch = it->second;
    return owner_[static_cast<std::size_t>(ch)] == p && Mix_Playing(ch) ? ch : -1;
}

bool SdlAudio::setVolume(Playback p, double v) {
    int ch = channelOf(p);
    if (ch < 0) return false;
    Mix_Volume(ch, toMixer(v));
    return true;
}

void SdlAudio::stop(Playback p) {
    if (int ch = channelOf(p); ch >= 0) Mix_HaltChannel(ch);
}

bool SdlAudio::playing(Playback p) const {
    return channelOf(p) >= 0;
}

int SdlAudio::mixerVolume(Playback p) const {
    int ch = channelOf(p);
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

void SdlAudio::setGlobalVolume(double v) {
    global_ = v > 0 ? v : 0;
    if (open_) Mix_MasterVolume(toMixer(v));
}

int SdlAudio::masterVolume() const {
    return open_ ? Mix_MasterVolume(-1) : toMixer(global_);
}

} // namespace platform::sdl
