/*
 * Writes the report as one JSON object, the five kind constants included. Each inner pair becomes
 * a key and value in the order listed; an item that is not such a pair would turn the whole list
 * into a JSON array.
 */
#include "com/qiv/sdk/extension/data/QivExtraGameData.h"

namespace com::qiv::sdk::extension::data {

Json QivExtraGameData::toJson() const {
    return Json{{"TYPE_SELECT_SERVER", TYPE_SELECT_SERVER},
                {"TYPE_CREATE_ROLE", TYPE_CREATE_ROLE},
                {"TYPE_ENTER_GAME", TYPE_ENTER_GAME},
                {"TYPE_LEVEL_UP", TYPE_LEVEL_UP},
                {"TYPE_EXIT_GAME", TYPE_EXIT_GAME},
                {"dataType", dataType},
                {"roleID", roleID},
                {"roleName", roleName},
                {"roleLevel", roleLevel},
                {"serverID", serverID},
                {"serverName", serverName},
                {"moneyNum", moneyNum},
                {"roleCreateTime", roleCreateTime},
                {"roleLevelUpTime", roleLevelUpTime}};
}

} // namespace com::qiv::sdk::extension::data
