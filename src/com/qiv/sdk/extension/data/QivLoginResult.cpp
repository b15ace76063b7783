/*
 * Converts a login result to and from JSON. Reading is strict about kinds and does not throw on a
 * mismatch.
 */
#include "com/qiv/sdk/extension/data/QivLoginResult.h"

namespace com::qiv::sdk::extension::data {
namespace {
void read(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    // No conversion takes place: a number 1 or the text "true" leaves the flag at its default.
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void read(const Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
} // namespace

// The token is written out in full, so text made from this needs redactToken() before it is
// logged.
Json QivLoginResult::toJson() const {
    return Json{{"isSuc", isSuc},       {"isSwitchAccount", isSwitchAccount},
                {"userID", userID},     {"sdkUserID", sdkUserID},
                {"username", username}, {"sdkUsername", sdkUsername},
                {"token", token}};
}

QivLoginResult QivLoginResult::fromJson(const Json& j) {
    QivLoginResult r;
    if (!j.is_object()) return r;
    read(j, "isSuc", r.isSuc);
    read(j, "isSwitchAccount", r.isSwitchAccount);
    read(j, "userID", r.userID);
    read(j, "sdkUserID", r.sdkUserID);
    read(j, "username", r.username);
    read(j, "sdkUsername", r.sdkUsername);
    read(j, "token", r.token);
    return r;
}

} // namespace com::qiv::sdk::extension::data
