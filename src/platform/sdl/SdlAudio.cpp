/*
 * Plays named WAV files through SDL_mixer and hands out a number for each playback. A play on an
 * open device goes from play() through start() and from() to chunk(), which loads or reuses the
 * samples, and then to a free channel. Two tables tie handles and channels together: owner_ by
 * channel and channel_ by handle, and a handle counts only while both agree. While the fallback
 * thread still opens a device, plays collect in waiting_, and settle() joins the thread and starts
 * them under the handles already given out.
 */
#include "platform/sdl/SdlAudio.h"

#include "display/Trace.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Keeps a name to a single file directly in the sound folder: "door" passes, "a/b" and "a..b" do
// not.
bool plainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos;
}

// The two failures differ in what they leave behind: after NoDevice SDL's audio subsystem is still
// up and must be quit before another driver can be tried.
enum class Opened { Yes, NoDriver, NoDevice };

Opened openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Opened::NoDriver;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return Opened::NoDevice;
    return Opened::Yes;
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path soundDir, std::function<void()> onReady)
    : dir_(std::move(soundDir)), onReady_(std::move(onReady)) {
    // The header spells the number out so that it need not include SDL_mixer; the build stops here
    // if the two ever differ.
    static_assert(kFullVolume == MIX_MAX_VOLUME);
    Opened first = openMixer();
    if (first == Opened::Yes) {
        opened();
        return;
    }
    display::trace(std::string("No sound device (") + SDL_GetError() + "): using the dummy driver");
    // Set here: hints are not safe to change from another thread.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Written before the thread exists, so fallback() can read it without a lock.
    firstTry_ = static_cast<int>(first);
    state_ = State::Opening;
    fallback_ = SDL_CreateThread(&SdlAudio::fallback, "MRSoundOpen", this);
    // This also calls onReady_ from within the constructor; the state stays Opening until the next
    // settle().
    if (!fallback_) fallback(this); // no thread: wait for it here
}

int SdlAudio::fallback(void* self) {
    auto& a = *static_cast<SdlAudio*>(self);
    // Leaving the driver that found no device is the slow part.
    if (static_cast<Opened>(a.firstTry_) == Opened::NoDevice) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Opened again = openMixer();
    // A Silent object holds no audio subsystem, which is why the destructor has nothing to quit
    // then.
    if (again == Opened::NoDevice) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a.fallbackOk_ = again == Opened::Yes;
    // Set before onReady_ runs, so a loop woken by that call finds it set when it calls settle().
    a.fallbackDone_ = true;
    if (a.onReady_) a.onReady_();
    return 0;
}

void SdlAudio::opened() {
    state_ = State::Open;
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&rate_, &format, &channels);
    // One frame is a sample for every channel: 16 bits in stereo give 16 / 8 * 2 = 4 bytes. At
    // least 1, should the query leave the format at 0.
    frameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    Mix_AllocateChannels(kChannels);
    // 0 marks a channel without a playback, as handles count from 1.
    owner_.assign(kChannels, 0);
    Mix_MasterVolume(toMixer(global_));
}

void SdlAudio::settle(bool wait) {
    if (state_ != State::Opening || (!wait && !fallbackDone_)) return;
    // Joining comes before the hint is reset and fallbackOk_ is read: the thread uses both.
    if (fallback_) SDL_WaitThread(fallback_, nullptr);
    fallback_ = nullptr;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!fallbackOk_) {
        display::trace(std::string("No sound at all (") + SDL_GetError() +
                       "): the game plays silently");
        state_ = State::Silent;
        waiting_.clear();
        return;
    }
    opened();
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [p, w] : waiting) {
        int ch = start(w.name, w.startMs, w.loops);
        // A sound that cannot start is dropped, and its handle then reads as no longer playing.
        if (ch < 0) continue;
        Mix_Volume(ch, toMixer(w.volume));
        owner_[static_cast<std::size_t>(ch)] = p;
        channel_[p] = ch;
    }
}

SdlAudio::~SdlAudio() {
    // The thread works on this object, so it has to end before the members go.
    if (state_ == State::Opening) settle(true);
    if (state_ != State::Open) return;
    // Channels stop before their samples are freed, and parts go before the wholes whose buffers
    // they point into.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : parts_)
        Mix_FreeChunk(c);
    for (auto& [name, c] : chunks_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Maps 0.5 to 64, and 2 to 256, which is cut to 128.
int SdlAudio::toMixer(double v) {
    if (!(v > 0)) return 0; // negative or NaN
    return static_cast<int>(std::min<double>(kFullVolume, std::lround(v * kFullVolume)));
}

bool SdlAudio::has(const std::string& name) const {
    if (!plainName(name)) return false;
    // A sound that failed to load counts as absent from then on, even if its file exists.
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.chunk != nullptr;
    std::error_code ec;
    return std::filesystem::is_regular_file(dir_ / (name + ".wav"), ec);
}

bool SdlAudio::loaded(const std::string& name) const {
    auto it = chunks_.find(name);
    return it != chunks_.end() && it->second.chunk;
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    ++plays_;
    // Failures are kept as null entries too, so a broken file is tried and traced once, not at
    // every play.
    if (auto it = chunks_.find(name); it != chunks_.end()) {
        it->second.played = plays_;
        return it->second.chunk;
    }
    auto file = dir_ / (name + ".wav");
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) display::trace("Cannot load sound " + file.string() + ": " + Mix_GetError());
    if (c && c->allocated && c->alen > 0) {
        // The conversion to the device's format leaves room for its widest step (samples as
        // floats): the rest of the buffer goes back.
        if (auto* fit = static_cast<Uint8*>(SDL_realloc(c->abuf, c->alen))) c->abuf = fit;
    }
    // Room is made before the new sound enters chunks_, so it cannot be picked to go itself.
    if (c) unload(c->alen);
    chunks_[name] = {c, plays_};
    if (c) loadedBytes_ += c->alen;
    return c;
}

// With a budget of 12 MB, 10 loaded and 3 coming, sounds go until at most 9 are left. Playing
// sounds are spared even if the total then exceeds the budget.
void SdlAudio::unload(std::size_t incoming) {
    if (loadedBytes_ + incoming <= budget_) return;
    // What the channels play now, wholes and parts alike, stays.
    std::vector<Mix_Chunk*> busy;
    for (int ch = 0; ch < static_cast<int>(owner_.size()); ++ch)
        if (Mix_Playing(ch)) busy.push_back(Mix_GetChunk(ch));
    auto playing = [&](const std::string& name, Mix_Chunk* whole) {
        if (std::find(busy.begin(), busy.end(), whole) != busy.end()) return true;
        // Parts sort by name and then by offset, so those of one sound lie side by side from here.
        for (auto it = parts_.lower_bound({name, 0}); it != parts_.end() && it->first.first == name;
             ++it)
            if (std::find(busy.begin(), busy.end(), it->second) != busy.end()) return true;
        return false;
    };
    // Erasing from a map leaves its other iterators valid, so these survive the sorting and the
    // loop below.
    std::vector<std::map<std::string, Loaded>::iterator> idle;
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
        if (it->second.chunk && !playing(it->first, it->second.chunk)) idle.push_back(it);
    std::sort(idle.begin(), idle.end(),
              [](auto& a, auto& b) { return a->second.played < b->second.played; });
    for (auto& it : idle) {
        if (loadedBytes_ + incoming <= budget_) break;
        // Its parts share its samples: they go first.
        for (auto p = parts_.lower_bound({it->first, 0});
             p != parts_.end() && p->first.first == it->first;) {
            // Frees only the part's header: the samples belong to the whole.
            Mix_FreeChunk(p->second);
            p = parts_.erase(p);
        }
        loadedBytes_ -= it->second.chunk->alen;
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
}

// The sound from startMs on: a chunk that shares the whole sound's samples.
Mix_Chunk* SdlAudio::from(const std::string& name, double startMs) {
    Mix_Chunk* whole = chunk(name);
    if (!whole) return nullptr;
    // Rounded down to whole frames before turning into bytes, or the channels would swap or
    // samples split. 500 ms at 44100 Hz is 22050 frames, 88200 bytes at 4 each.
    auto frames = static_cast<std::size_t>(std::max(0.0, startMs) * rate_ / 1000);
    std::size_t skip = frames * static_cast<std::size_t>(frameBytes_);
    if (skip == 0) return whole;
    if (skip >= whole->alen) {
        display::trace("Sound " + name + " is shorter than its start " + std::to_string(startMs) +
                       " ms");
        return nullptr;
    }
    // Keyed by bytes rather than milliseconds, so starts that fall on the same frame share one
    // part.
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
    // Keeps owner_ as long as the mixer's channel list. With 32 busy it grows to 48, and channel
    // 32, the first new one, is returned.
    owner_.resize(static_cast<std::size_t>(std::max(more, n)), 0);
    return more > n ? n : -1;
}

int SdlAudio::start(const std::string& name, double startMs, int loops) {
    Mix_Chunk* c = from(name, startMs);
    if (!c) return -1;
    int ch = freeChannel();
    if (ch < 0) return -1;
    // Each playback starts at full volume, whatever the channel's last one had.
    Mix_Volume(ch, kFullVolume);
    // Loops are repeats after the first run: 0 plays once, 2 three times, and a negative count
    // goes on until stopped.
    if (Mix_PlayChannel(ch, c, loops < 0 ? -1 : loops) < 0) {
        display::trace("Cannot play sound " + name + ": " + Mix_GetError());
        return -1;
    }
    auto& slot = owner_[static_cast<std::size_t>(ch)];
    // Finished playbacks keep their entries until their channel is reused; here the old one goes.
    // The caller must then enter its own handle in both tables.
    if (slot) channel_.erase(slot);
    slot = 0;
    return ch;
}

Audio::Playback SdlAudio::play(const std::string& name, double startMs, int loops) {
    settle();
    if (!has(name)) return 0;
    // This handle enters no table, so playing() says false for it at once.
    if (state_ == State::Silent) return next_++;
    if (state_ == State::Opening) {
        waiting_[next_] = {name, startMs, loops};
        return next_++;
    }
    int ch = start(name, startMs, loops);
    if (ch < 0) return 0;
    Playback p = next_++;
    owner_[static_cast<std::size_t>(ch)] = p;
    channel_[p] = ch;
    return p;
}

int SdlAudio::channelOf(Playback p) const {
    if (state_ != State::Open) return -1;
    auto it = channel_.find(p);
    if (it == channel_.end()) return -1;
    int ch = it->second;
    // The channel may have ended or passed to another playback since, so both are checked.
    return owner_[static_cast<std::size_t>(ch)] == p && Mix_Playing(ch) ? ch : -1;
}

bool SdlAudio::setVolume(Playback p, double v) {
    settle();
    if (auto it = waiting_.find(p); it != waiting_.end()) {
        it->second.volume = v;
        return true;
    }
    int ch = channelOf(p);
    if (ch < 0) return false;
    Mix_Volume(ch, toMixer(v));
    return true;
}

void SdlAudio::stop(Playback p) {
    settle();
    // A play still waiting for the device never starts.
    waiting_.erase(p);
    if (int ch = channelOf(p); ch >= 0) Mix_HaltChannel(ch);
}

bool SdlAudio::playing(Playback p) const {
    return waiting_.count(p) || channelOf(p) >= 0;
}

int SdlAudio::mixerVolume(Playback p) const {
    if (auto it = waiting_.find(p); it != waiting_.end()) return toMixer(it->second.volume);
    int ch = channelOf(p);
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

void SdlAudio::setGlobalVolume(double v) {
    settle();
    // Kept above 1 as given, though the mixer gets full scale; negative and NaN become 0. Before
    // the device is open, opened() applies it later.
    global_ = v > 0 ? v : 0;
    if (state_ == State::Open) Mix_MasterVolume(toMixer(v));
}

int SdlAudio::masterVolume() const {
    return state_ == State::Open ? Mix_MasterVolume(-1) : toMixer(global_);
}

} // namespace platform::sdl
