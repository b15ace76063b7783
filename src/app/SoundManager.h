#pragma once
#include "platform/Host.h"

#include <map>
#include <string>
#include <vector>

namespace app {

// Plays every sound of the game by name. Volumes: a sound's channel gets level x factor, where
// level is already masterVolume x factor (or musicVolume x factor for music) -- the factor
// counts twice, which is how the game's mix was tuned.
class SoundManager {
  public:
    struct Entry {
        platform::Audio::Playback channel = 0;
        bool placeholder = true; // silent stand-in before the first playback
        double v = 1;
        double volume = 1; // what the channel was last given
    };

    static void setAudio(platform::Audio* audio);
    static platform::Audio* audio();
    // The 118 sound names, in table order.
    static const std::vector<std::string>& names();

    static void init();
    static void doPlay(const std::string& name, double startMs = 0, int loops = 0,
                       double factor = 1, bool music = false);
    static void doStop(const std::string& name);
    static void setVol(const std::string& name, double v);
    static void setMasterVolume(double v = 1);

    static double masterVolume;
    static double musicVolume;
    static std::map<std::string, Entry> sounds;
    // The volume the named sound's current channel has now (tests, the options screen).
    static double channelVolume(const std::string& name);
};

} // namespace app
