#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace app {

// Everything the player's progress is: saved whole after every change, read once at start-up.
struct GameRecord {
    bool saved = true;
    int curChapter = 0; // levels completed in order; level curChapter + 1 is the current one
    int music = 1;
    int effects = 1;
    int tipsNum = 2;
    bool showed = false; // the first-tip notice has been shown
    std::vector<int> tipsState = std::vector<int>(20, 0);
    double complainTime = 0;
    bool evaluate = false; // the player has rated the game
    int maxLevel = 1;
    // Fields we do not know (a newer version's) are kept and written back.
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();

    // Compact JSON, fields in their usual order.
    std::string toJson() const;
    nlohmann::ordered_json toObject() const;
    // A record from a parsed JSON object: missing fields and fields of the wrong kind take
    // their defaults; each one is named in `problems`.
    static GameRecord fromObject(const nlohmann::json& obj, std::vector<std::string>& problems);
};

} // namespace app
