/*
 * Turns the game's record into JSON and back, and shrinks it to a byte limit. Reading takes each
 * known key by itself: a bad value costs only that field its saved value and adds a line to
 * `problems`. Other keys travel in `extra` and are written back, so they outlive a load and save.
 * Shrinking measures the same text that toJson gives, and gives up extras first, then tipsState.
 */
#include "app/GameRecord.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace app {

nlohmann::ordered_json GameRecord::toObject() const {
    nlohmann::ordered_json j;
    j["saved"] = saved;
    j["curChapter"] = curChapter;
    j["music"] = music;
    j["effects"] = effects;
    j["tipsNum"] = tipsNum;
    j["showed"] = showed;
    j["tipsState"] = tipsState;
    // Whole milliseconds are written as an integer, as they were read.
    if (std::floor(complainTime) == complainTime && std::abs(complainTime) < 9e15)
        j["complainTime"] = static_cast<long long>(complainTime);
    else
        j["complainTime"] = complainTime;
    j["evaluate"] = evaluate;
    j["maxLevel"] = maxLevel;
    // These come last, so an extra named like a field above would overwrite it; fromObject keeps
    // the known names out of `extra`.
    for (auto& [k, v] : extra.items())
        j[k] = v;
    return j;
}

std::string GameRecord::toJson() const {
    return toObject().dump();
}

void GameRecord::addTip() {
    if (tipsNum < kMaxTips) ++tipsNum;
}

void GameRecord::fitWithin(std::size_t maxBytes, std::vector<std::string>& dropped) {
    std::size_t size = toJson().size();
    if (size <= maxBytes) return;
    // Largest first, by the bytes each takes in the text ("key":value,).
    std::vector<std::pair<std::size_t, std::string>> bySize;
    // The 2 stands for the colon and the comma: key ab with value 12 counts 4 + 2 + 2 = 8 bytes.
    for (auto& [k, v] : extra.items())
        bySize.emplace_back(nlohmann::json(k).dump().size() + v.dump().size() + 2, k);
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](auto& a, auto& b) { return a.first > b.first; });
    std::size_t next = 0;
    // Each round picks extras by estimate, removes them in one rebuild and measures the real text
    // again. With 130 bytes, a limit of 100 and extras of 20, 15 and 5, it takes 20 (110 left),
    // then 15 (95 left), and keeps the last. `next` only moves forward, so the loop ends.
    while (size > maxBytes && next < bySize.size()) {
        std::size_t estimate = size;
        std::size_t from = next;
        while (estimate > maxBytes && next < bySize.size())
            estimate -= std::min(estimate, bySize[next++].first);
        std::unordered_set<std::string> drop;
        for (std::size_t i = from; i < next; ++i)
            drop.insert(bySize[i].second);
        // Rebuilding keeps the remaining extras in their order. Their values are moved out, which
        // is fine because `extra` is replaced right after.
        nlohmann::ordered_json kept = nlohmann::ordered_json::object();
        for (auto& [k, v] : extra.items())
            if (!drop.count(k)) kept[k] = std::move(v);
        extra = std::move(kept);
        for (std::size_t i = from; i < next; ++i)
            dropped.push_back(bySize[i].second);
        size = toJson().size();
    }
    // Reached only with every extra gone. The size is not measured again after this.
    if (size > maxBytes) {
        dropped.push_back("tipsState");
        tipsState = GameRecord().tipsState;
    }
}

namespace {

// Leaves `out` alone on failure. 3.0 gives 3, while 3.5 and 2147483648 are refused; the range is
// checked before the cast, which could not hold a larger number.
bool asInt(const nlohmann::json& v, int& out) {
    if (v.is_number_integer()) {
        auto n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) { // 3.0 is still a whole number
        double d = v.get<double>();
        if (std::floor(d) != d || d < INT32_MIN || d > INT32_MAX) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

} // namespace

GameRecord GameRecord::fromObject(const nlohmann::json& obj, std::vector<std::string>& problems) {
    GameRecord r;
    // Null means the key is missing and already reported, so the readers below just skip it and
    // the default in `r` stays.
    auto field = [&](const char* name) -> const nlohmann::json* {
        auto it = obj.find(name);
        if (it == obj.end()) {
            problems.push_back(std::string(name) + " is missing, using its default");
            return nullptr;
        }
        return &*it;
    };
    auto wrong = [&](const char* name) {
        problems.push_back(std::string(name) + " has the wrong kind, using its default");
    };
    auto boolean = [&](const char* name, bool& out) {
        if (auto* v = field(name)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                wrong(name);
        }
    };
    auto integer = [&](const char* name, int& out, int lo, int hi) {
        if (auto* v = field(name)) {
            int n;
            if (asInt(*v, n) && n >= lo && n <= hi)
                out = n;
            else
                wrong(name);
        }
    };
    boolean("saved", r.saved);
    // Above 20 is lowered at start-up, so it is kept here.
    integer("curChapter", r.curChapter, 0, INT32_MAX);
    integer("music", r.music, 0, 1);
    integer("effects", r.effects, 0, 1);
    // The upper bound is wide on purpose: a count above kMaxTips is lowered to it below, not reset
    // to the default.
    integer("tipsNum", r.tipsNum, 0, INT32_MAX);
    if (r.tipsNum > kMaxTips) {
        problems.push_back("tipsNum " + std::to_string(r.tipsNum) +
                           " is more than the game gives, using " + std::to_string(kMaxTips));
        r.tipsNum = kMaxTips;
    }
    boolean("showed", r.showed);
    if (auto* v = field("tipsState")) {
        // Gathered apart from `r`, so one bad entry leaves the default list whole instead of half
        // replaced.
        std::vector<int> list;
        bool ok = v->is_array();
        if (ok)
            for (auto& e : *v) {
                int n;
                if (!asInt(e, n)) {
                    ok = false;
                    break;
                }
                list.push_back(n);
            }
        if (ok)
            r.tipsState = std::move(list);
        else
            wrong("tipsState");
    }
    if (auto* v = field("complainTime")) {
        if (v->is_number())
            r.complainTime = v->get<double>();
        else
            wrong("complainTime");
    }
    boolean("evaluate", r.evaluate);
    integer("maxLevel", r.maxLevel, 1, INT32_MAX);
    // Must name every field read above. One left out would also land in `extra`, and toObject
    // would then write its old loaded value over the current one.
    static const char* known[] = {"saved",  "curChapter", "music",        "effects",  "tipsNum",
                                  "showed", "tipsState",  "complainTime", "evaluate", "maxLevel"};
    for (auto& [k, v] : obj.items())
        if (std::find(std::begin(known), std::end(known), k) == std::end(known)) r.extra[k] = v;
    return r;
}

} // namespace app
