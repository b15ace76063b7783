#pragma once
#include "display/Stage.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Runs a tap script against the stage in virtual time (see README: "Tap scripts").
class ScriptRunner {
  public:
    struct Hooks {
        std::function<bool(const std::filesystem::path&)> shot; // render the screen to a PNG
        std::function<void()> backKey, background, foreground;
        std::function<bool()> quitRequested; // the game asked to quit (exit dialog)
        std::function<bool()> interrupted;   // the system asked the program to quit (a signal)
        std::function<void()> afterStep;     // runs after each line and each frame (statuses)
        // Real-time play (the demo): lets this much time pass instead of advancing the clock
        // by hand, and pauses after every tap so a watcher can follow.
        std::function<void(double ms)> realWait;
        double tapPauseMs = 0;
        // The game's language ("en" or "zh"): a line that starts with "en:" or "zh:" runs only
        // in that language.
        std::string language = "en";
    };
    struct Result {
        bool ok = true;
        int line = 0;       // the failing line, or where the game quit
        std::string reason; // why the line failed
        bool quit = false;  // the game quit during the script
        bool interrupted = false;
    };
    static constexpr double kFrameMs = 1000.0 / 60.0;
    // The longest `wait`: an hour of game time.
    static constexpr double kMaxWaitMs = 3600.0 * 1000;
    static constexpr std::size_t kMaxLineBytes = 4096;

    ScriptRunner(display::Stage& stage, Hooks hooks);
    Result run(std::istream& script);
    Result runFile(const std::filesystem::path& file);

    // The topmost visible object of that name (a/b/c paths), else the topmost one present.
    display::DisplayObject* resolve(const std::string& path) const;
    static bool visibleOnStage(const display::DisplayObject& o);

  private:
    void step(const std::string& line);
    bool stopRequested() const;
    void wait(double ms);
    void tapAt(double x, double y);
    void tapName(const std::string& name);
    void tapObject(display::DisplayObject& o, const std::string& what);
    void dragObject(display::DisplayObject& o, const std::string& what, double x, double y);
    // Plays the moves the puzzle of that name gives for where it stands now.
    void solve(const std::string& name);
    // Lets `ms` pass in frames, calling `frame` after each.
    void waitFrames(double ms, const std::function<void()>& frame);
    // Lets `ms` pass, noting the order in which the objects light up, as a watcher would.
    void watch(const std::vector<std::string>& names, double ms);
    // Taps what the last watch saw light up, in that order, letting `everyMs` pass after each.
    void replay(double everyMs);
    bool holds(const std::string& objName, const std::string& what, const std::string& value,
               std::string& seen);

    display::Stage& stage_;
    Hooks hooks_;
    struct Seen {
        display::DisplayObject* object;
        std::weak_ptr<void> alive;
    };
    std::vector<Seen> seen_; // what the last `watch` saw light up, in order
};

} // namespace platform
