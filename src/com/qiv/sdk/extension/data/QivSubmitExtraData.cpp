/*
 * Writes the report as one JSON object, with the keys in the order listed here, which differs from
 * the order of the struct's fields.
 */
#include "com/qiv/sdk/extension/data/QivSubmitExtraData.h"

namespace com::qiv::sdk::extension::data {

Json QivSubmitExtraData::toJson() const {
    return Json{{"dataType", dataType},    {"moneyNum", moneyNum},
                {"serverID", serverID},    {"roleCreateTime", roleCreateTime},
                {"roleID", roleID},        {"roleName", roleName},
                {"roleLevel", roleLevel},  {"roleLevelUpTime", roleLevelUpTime},
                {"serverName", serverName}};
}

} // namespace com::qiv::sdk::extension::data
