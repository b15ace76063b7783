#pragma once
#include "com/qiv/sdk/extension/data/Json.h"

#include <cstdint>
#include <string>

namespace com::qiv::sdk::extension::data {

// The second form of the extra-data report, sent by submitGameData.
struct QivExtraGameData {
    // Kinds of report (values of dataType).
    static constexpr std::int32_t TYPE_SELECT_SERVER = 1;
    static constexpr std::int32_t TYPE_CREATE_ROLE = 2;
    static constexpr std::int32_t TYPE_ENTER_GAME = 3;
    static constexpr std::int32_t TYPE_LEVEL_UP = 4;
    static constexpr std::int32_t TYPE_EXIT_GAME = 5;

    std::int32_t dataType = 0;
    std::string roleID;
    std::string roleName;
    std::string roleLevel;
    std::int32_t serverID = 0;
    std::string serverName;
    std::int32_t moneyNum = 0;
    std::string roleCreateTime;
    std::string roleLevelUpTime;

    // The fields and the five kind constants under their names.
    Json toJson() const;
};

} // namespace com::qiv::sdk::extension::data
