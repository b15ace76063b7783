#pragma once
#include "com/qiv/sdk/extension/data/Json.h"

#include <cstdint>
#include <string>

namespace com::qiv::sdk::extension::data {

// The extra-data report (who plays, on which server, since when).
struct QivSubmitExtraData {
    std::int32_t dataType = 0;
    std::int32_t moneyNum = 0;
    std::int32_t serverID = 0;
    std::string roleCreateTime;
    std::string roleID;
    std::string roleName;
    std::string roleLevel;
    std::string roleLevelUpTime;
    std::string serverName;

    Json toJson() const;
};

} // namespace com::qiv::sdk::extension::data
