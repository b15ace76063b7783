#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace app {

// Everything the player's progress is: saved whole after every change, read once at start-up.
struct GameRecord {
    // More tips than the game could ever have given; the counter stops there.
    static constexpr int kMaxTips = 999;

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

    // One more tip (a video, the rating), up to kMaxTips.
    void addTip();

    // Compact JSON, fields in their usual order.
    std::string toJson() const;
    nlohmann::ordered_json toObject() const;
    // Makes toJson() at most maxBytes long: unknown fields give way, largest first, then the
    // unused tipsState list; the player's progress always stays. Names what went in `dropped`.
    void fitWithin(std::size_t maxBytes, std::vector<std::string>& dropped);
    // A record from a parsed JSON object: missing fields and fields of the wrong kind take
    // their defaults, counters above what the game reaches are lowered; each is told in
    // `problems`. The object must nest no deeper than a file may (display::kMaxJsonDepth).
    static GameRecord fromObject(const nlohmann::json& obj, std::vector<std::string>& problems);
};

} // namespace app
