#pragma once
#include <functional>
#include <string>

namespace display {

// The debug trace: one line per call, to stderr unless a sink is set (tests capture it).
void trace(const std::string& line);
using TraceSink = std::function<void(const std::string&)>;
void setTraceSink(TraceSink sink);

} // namespace display
