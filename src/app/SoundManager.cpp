#include "app/SoundManager.h"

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
    static const std::vector<std::string> table = {
        "Melo",
        "Turn",
        "Gain",
        "Collect",
        "Toggle",
        "Success",
        "OpenDoor",
        "CutWire",
        "Click",
        "UseScrewdriver",
        "SFXRoom2OpenCase",
        "SFXRoom2Handle",
        "SFXRoom2Lock",
        "SFXRoom2Vase",
        "SFXRoom3Button",
        "SFXRoom3Lasers",
        "SFXRoom3BoxClick",
        "SFXRoom3Safe",
        "SFXRoom3Vent",
        "SFXRoom3BoxOpen",
        "SFXRoom4Clock",
        "SFXRoom4Lockpick",
        "SFXRoom5Glue",
        "SFXRoom5Ladder",
        "SFXRoom5LockerOpen",
        "SFXRoom5LockerPuzzle",
        "SFXRoom5LockerUnlock",
        "SFXRoom5Vent",
        "SFXRoom6Planks",
        "SFXRoom6Open",
        "SFXRoom6Lighter",
        "SFXRoom6Handle",
        "SFXRoom6Watch",
        "SFXRoom6PlacePart",
        "SFXRoom6Candle",
        "SFXRoom14Powder",
        "SFXRoom7Figures",
        "SFXRoom7Painting",
        "SFXRoom7Handle",
        "SFXRoom7Numbers",
        "SFXRoom7Door",
        "SFXRoom8Figures",
        "SFXRoom8Drawer",
        "SFXRoom8Handle",
        "SFXRoom8TV",
        "SFXRoom8Door",
        "SFXRoom8Chair",
        "SFXRoom9Button",
        "SFXRoom9FuseBox",
        "SFXRoom9Painting",
        "SFXRoom9Fuse",
        "SFXRoom9Bars",
        "SFXRoom9Wires",
        "SFXRoom10Vent",
        "SFXRoom10Fire",
        "SFXRoom10Stone",
        "SFXRoom10Runes",
        "SFXRoom11Door",
        "SFXRoom11Cardboard",
        "SFXRoom11Pieces",
        "SFXRoom11Vent",
        "SFXRoom12Safepin",
        "SFXRoom12Glass",
        "SFXRoom12Marker",
        "SFXRoom12Door",
        "SFXRoom13Drawer",
        "SFXRoom13Lever",
        "SFXRoom13Vent",
        "SFXRoom14CannonBreak",
        "SFXRoom14Cannon",
        "SFXRoom14Glass",
        "SFXRoom14FireMatch",
        "SFXRoom15Chain",
        "SFXRoom15Fire",
        "SFXRoom15Lever",
        "SFXRoom15Sword",
        "SFXRoom15RemoveSword",
        "SFXRoom15Water",
        "SFXRoom16Pieces",
        "SFXRoom16Statue",
        "SFXRoom16Lever",
        "SFXRoom16Stones",
        "SFXRoom17Tap",
        "SFXRoom17Open",
        "SFXRoom17Globe",
        "SFXRoom17Book",
        "SFXRoom17PA",
        "SFXRoom17PB",
        "SFXRoom17PC",
        "SFXRoom17PD",
        "SFXRoom17PE",
        "SFXRoom17PF",
        "SFXRoom17PG",
        "SFXRoom18C4",
        "SFXRoom18Tubes",
        "SFXRoom18Button",
        "SFXRoom18OvenBreak",
        "SFXRoom18PIN",
        "SFXRoom18Pouring",
        "SFXRoom18Stir",
        "SFXRoom18Temp",
        "SFXRoom18Key",
        "SFXRoom19CashButton",
        "SFXRoom19CashLever",
        "SFXRoom19Film",
        "SFXRoom19RadioTear",
        "SFXRoom19ScrewFan",
        "SFXRoom19TV",
        "SFXRoom19TVButton",
        "SFXRoom20Crate",
        "SFXRoom20Electricity",
        "SFXRoom20AC",
        "SFXRoom20Heli",
        "SFXRoom20Switch",
        "SFXRoom20Cage",
        "SFXRoom20Paper",
        "SFXRoom20Bulb",
        "SFXRoom20Statue",
    };
    return table;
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
    e.placeholder = false;
    e.v = factor;
    if (!ch) {
        trace("Couldnt play " + name);
        return;
    }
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
    for (auto& n : names())
        setVol(n, n == "Melo" ? v * 0.6 : v);
}

double SoundManager::channelVolume(const std::string& name) {
    auto it = sounds.find(name);
    if (it == sounds.end() || it->second.placeholder) return 0;
    return it->second.volume;
}

} // namespace app
