#pragma once
// The demo: the whole game played through the walkthrough scripts, one level after another, as
// one player would from the main menu to the end screen.
#include "platform/Script.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace app::demo {

// The scripts of levels 1 to 20 from `dir` (the shipped playthrough folder), levelNN.tap; a level
// without one is left out (so the demo stops there). Level 1's whole script starts from the
// main menu; of the others only the part after the "# walkthrough" line, since the demo enters
// each level from the one before.
std::vector<std::pair<int, std::string>> scripts(const std::filesystem::path& dir);

struct Result {
    int level = 0; // the level that failed or quit, else the last one played
    platform::ScriptRunner::Result script;
};

// Plays every level's script in order. On arriving at a level after the first the player may be
// asked for a rating or shown an advert: the demo player declines the one and closes the other.
// `played(level)` runs after each level's script has run through. Stops at the first line that
// cannot be carried out, or when the game quits.
Result play(platform::ScriptRunner& runner, const std::filesystem::path& dir,
            const std::function<void(int level)>& played = {});

} // namespace app::demo
