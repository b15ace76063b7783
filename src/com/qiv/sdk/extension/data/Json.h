#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace com::qiv::sdk::extension::data {

// The records keep their fields in declaration order when written out.
using Json = nlohmann::ordered_json;

// Compact JSON text. Text that is not valid UTF-8 is written with replacement characters
// instead of failing: the native layer gets something readable either way.
inline std::string toText(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace com::qiv::sdk::extension::data
