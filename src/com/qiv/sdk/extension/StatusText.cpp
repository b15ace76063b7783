/*
 * Prepares native status texts for two uses: redactToken() hides token values before logging, and
 * parseStatusObject() builds the JSON object for events. Redaction scans the characters itself
 * instead of parsing, so it also works on broken or cut-off text. The helpers return end positions
 * within the text, and redactToken() copies or replaces the stretches between them.
 */
#include "com/qiv/sdk/extension/StatusText.h"

namespace com::qiv::sdk::extension {
namespace {

constexpr int kMaxDepth = 32;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t skipSpace(std::string_view s, std::size_t i) {
    while (i < s.size() && isSpace(s[i]))
        ++i;
    return i;
}

// `i` is at an opening quote; returns the index after the closing one (or the end).
std::size_t stringEnd(std::string_view s, std::size_t i) {
    for (std::size_t k = i + 1; k < s.size(); ++k) {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        if (s[k] == '\\')
            ++k;
        else if (s[k] == '"')
            return k + 1;
    }
    return s.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether a string literal (quotes included) spells "token", escapes decoded.
bool isTokenLiteral(std::string_view lit) {
    // A literal cut off before its closing quote cannot be a key.
    if (lit.size() < 2 || lit.back() != '"') return false;
    std::string decoded;
    for (std::size_t k = 1; k + 1 < lit.size(); ++k) {
        char c = lit[k];
        if (c != '\\') {
            decoded += c;
        } else if (k + 1 < lit.size() - 1 && lit[k + 1] == 'u') {
            if (k + 5 >= lit.size() - 1) return false;
            int v = 0;
            for (std::size_t h = k + 2; h < k + 6; ++h) {
                int d = hexDigit(lit[h]);
                if (d < 0) return false;
                v = v * 16 + d;
            }
            if (v >= 0x80) return false; // not a letter of "token"
            decoded += static_cast<char>(v);
            k += 5;
        } else {
            ++k;
            decoded += lit[k];
        }
        // Longer than "token" already, so the rest need not be decoded.
        if (decoded.size() > 5) return false;
    }
    return decoded == "token";
}

// The end of the JSON value starting at `i`; `i` itself when no value starts there.
std::size_t valueEnd(std::string_view s, std::size_t i) {
    if (i >= s.size()) return i;
    char c = s[i];
    if (c == '"') return stringEnd(s, i);
    if (c == '{' || c == '[') {
        // Both bracket kinds share one counter, and strings are skipped whole, so the brace inside
        // {"a":"}"} does not end the value early.
        int depth = 0;
        for (std::size_t k = i; k < s.size();) {
            char ch = s[k];
            if (ch == '"') {
                k = stringEnd(s, k);
                continue;
            }
            if (ch == '{' || ch == '[') ++depth;
            if (ch == '}' || ch == ']') --depth;
            ++k;
            if (depth == 0) return k;
        }
        // An unclosed value runs to the end of the text, so a cut-off token is hidden as well.
        return s.size();
    }
    std::size_t k = i;
    while (k < s.size() && !isSpace(s[k]) && s[k] != ',' && s[k] != '}' && s[k] != ']' &&
           s[k] != ':')
        ++k;
    return k;
}

} // namespace

std::string redactToken(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        std::size_t end = stringEnd(text, i);
        std::string_view lit = text.substr(i, end - i);
        out += lit;
        i = end;
        if (!isTokenLiteral(lit)) continue;
        std::size_t colon = skipSpace(text, i);
        // Without a colon the literal is a value, as in {"a":"token"}, and stays as it is.
        if (colon >= text.size() || text[colon] != ':') continue;
        std::size_t value = skipSpace(text, colon + 1);
        std::size_t valueStop = valueEnd(text, value);
        if (valueStop == value) continue;
        // The colon and the spaces around it are copied unchanged: {"token": 123} becomes
        // {"token": "***"}.
        out += text.substr(i, value - i);
        out += "\"***\"";
        i = valueStop;
    }
    return out;
}

std::optional<data::Json> parseStatusObject(const std::string& text) {
    // The flag is needed because elements refused by the callback are merely dropped, which could
    // leave a valid-looking object with parts missing.
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, data::Json::parse_event_t, data::Json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    data::Json j = data::Json::parse(text, limit, false);
    if (tooDeep || j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

} // namespace com::qiv::sdk::extension
