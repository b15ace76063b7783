#pragma once
#include "com/qiv/sdk/extension/data/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace com::qiv::sdk::extension {

// Status texts as they come from the native layer, which are often JSON.

// The text with the value of every "token" key replaced by "***", for logs. Works on any text,
// valid JSON or not; everything else is kept byte for byte.
std::string redactToken(std::string_view text);

// The text parsed as a JSON object; none when it is not valid JSON, not an object, or nested
// deeper than any status needs (so hostile input cannot exhaust the stack later).
std::optional<data::Json> parseStatusObject(const std::string& text);

} // namespace com::qiv::sdk::extension
