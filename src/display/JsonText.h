#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace display {

// How deep arrays and objects may nest in a file the game reads. The parser itself copes with
// any depth, but converting, comparing or writing such a value recurses once per level, and a
// few thousand levels overflow the stack.
constexpr int kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings do not
// count); stops counting once past `limit`. Inline: the art compiler's tests build the manifest
// reader on its own.
inline int jsonDepth(std::string_view text, int limit = kMaxJsonDepth) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Parses text that nests at most kMaxJsonDepth deep. Anything else (not JSON, too deep) gives a
// discarded value and, when `error` is given, says why there.
template <class Json> Json parseBoundedJson(std::string_view text, std::string* error = nullptr) {
    if (jsonDepth(text) > kMaxJsonDepth) {
        if (error) *error = "it nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return Json(Json::value_t::discarded);
    }
}

} // namespace display
