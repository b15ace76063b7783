#pragma once
#include "platform/Host.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Audio without a device: remembers what plays, at what volume, so tests can listen.
class HeadlessAudio : public Audio {
  public:
    struct Play {
        std::string name;
        double startMs;
        int loops;
        double volume = 1;
        bool stopped = false;
    };
    // Every name counts as present unless a list of known names is given.
    void setKnown(std::set<std::string> names) {
        known_ = std::move(names);
        restrict_ = true;
    }

    bool has(const std::string& name) const override { return !restrict_ || known_.count(name); }
    Playback play(const std::string& name, double startMs, int loops) override {
        if (!has(name)) return 0;
        plays_.push_back({name, startMs, loops});
        return plays_.size();
    }
    bool setVolume(Playback p, double v) override {
        if (p == 0 || p > plays_.size()) return false;
        plays_[p - 1].volume = v;
        return true;
    }
    void stop(Playback p) override {
        if (p && p <= plays_.size()) plays_[p - 1].stopped = true;
    }
    // A looping sound plays until stopped; a one-shot counts as playing until stopped, since no
    // time passes for the recorder.
    bool playing(Playback p) const override {
        return p && p <= plays_.size() && !plays_[p - 1].stopped;
    }
    void setGlobalVolume(double v) override { global_ = v; }
    double globalVolume() const override { return global_; }

    const std::vector<Play>& plays() const { return plays_; }
    const Play* last(const std::string& name) const {
        for (auto it = plays_.rbegin(); it != plays_.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    void clear() { plays_.clear(); }

  private:
    std::vector<Play> plays_;
    std::set<std::string> known_;
    bool restrict_ = false;
    double global_ = 1;
};

// A native channel that records every call and lets a test deliver statuses.
class RecordingChannel : public NativeChannel {
  public:
    struct Call {
        std::string function;
        std::optional<std::string> arg;
    };
    std::string call(const std::string& function, const std::optional<std::string>& arg) override {
        calls.push_back({function, arg});
        auto it = answers.find(function);
        return it == answers.end() ? std::string() : it->second;
    }
    void deliver(const std::string& code, const std::string& text) {
        if (onStatus) onStatus(code, text);
    }
    std::vector<Call> calls;
    std::map<std::string, std::string> answers;
};

} // namespace platform
