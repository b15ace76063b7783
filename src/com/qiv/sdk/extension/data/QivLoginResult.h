#pragma once
#include "com/qiv/sdk/extension/data/Json.h"

#include <string>

namespace com::qiv::sdk::extension::data {

// The result of a login, as the native layer reports it.
struct QivLoginResult {
    bool isSuc = false;
    bool isSwitchAccount = false;
    std::string userID;
    std::string sdkUserID;
    std::string username;
    std::string sdkUsername;
    std::string token;

    Json toJson() const;
    // Field by field; a field that is missing or of the wrong kind stays empty.
    static QivLoginResult fromJson(const Json& j);

    bool operator==(const QivLoginResult&) const = default;
};

} // namespace com::qiv::sdk::extension::data
