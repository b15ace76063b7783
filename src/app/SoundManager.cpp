/*
 * Plays, stops and sets the volume of sounds by name through one audio backend, held as a borrowed
 * pointer. Each name has an entry with its latest playback and factor, and volume changes pass
 * through setVol(), which applies that factor. Call setAudio() before init(), because init()
 * starts the music at once.
 */
#include "app/SoundManager.h"

#include "app/SoundNames.h"

#include "display/Trace.h"

namespace app {

using display::trace;

double SoundManager::masterVolume = 1;
double SoundManager::musicVolume = 1;
std::map<std::string, SoundManager::Entry> SoundManager::sounds;

namespace {
platform::Audio* gAudio = nullptr;
}

void SoundManager::setAudio(platform::Audio* a) {
    gAudio = a;
}
platform::Audio* SoundManager::audio() {
    return gAudio;
}

const std::vector<std::string>& SoundManager::names() {
    return soundNames();
}

void SoundManager::init() {
    sounds.clear();
    masterVolume = 1;
    musicVolume = 1;
    for (auto& n : names()) {
        if (gAudio && !gAudio->has(n)) trace("Missing sound " + n);
        sounds[n] = Entry{};
    }
    doPlay("Melo", 0, 10000, 0.5, true);
}

void SoundManager::doPlay(const std::string& name, double startMs, int loops, double factor,
                          bool music) {
    auto it = sounds.find(name);
    if (it == sounds.end()) {
        trace("Couldnt play " + name);
        return;
    }
    Entry& e = it->second;
    platform::Audio::Playback ch = gAudio ? gAudio->play(name, startMs, loops) : 0;
    e.channel = ch;
    // Cleared even when the start fails, so setVol() then reports the failure instead of quietly
    // accepting a level.
    e.placeholder = false;
    e.v = factor;
    if (!ch) {
        trace("Couldnt play " + name);
        return;
    }
    // For the music started by init(), the level is 1 * 0.5 = 0.5 and setVol() gives the channel
    // 0.5 * 0.5 = 0.25. It also stores 0.5 as musicVolume.
    double level = (music ? musicVolume : masterVolume) * factor;
    setVol(name, level);
}

void SoundManager::doStop(const std::string& name) {
    auto it = sounds.find(name);
    if (it == sounds.end() || !gAudio || !it->second.channel) return;
    gAudio->stop(it->second.channel);
}

void SoundManager::setVol(const std::string& name, double v) {
    auto it = sounds.find(name);
    if (it == sounds.end()) {
        trace("Couldnt change volume");
        return;
    }
    Entry& e = it->second;
    // The silent stand-in takes any volume; a playback that never started takes none.
    if (!e.placeholder && (!e.channel || !gAudio || !gAudio->setVolume(e.channel, v * e.v))) {
        trace("Couldnt change volume");
        return;
    }
    e.volume = v * e.v;
    if (name == "Melo") musicVolume = v;
}

void SoundManager::setMasterVolume(double v) {
    masterVolume = v;
    // This moves the music as well: at v = 1 "Melo" gets 0.6, and musicVolume becomes 0.6. A
    // separate music setting must therefore be applied afterwards, as Main::init() does.
    for (auto& n : names())
        setVol(n, n == "Melo" ? v * 0.6 : v);
}

double SoundManager::channelVolume(const std::string& name) {
    auto it = sounds.find(name);
    if (it == sounds.end() || it->second.placeholder) return 0;
    return it->second.volume;
}

} // namespace app
