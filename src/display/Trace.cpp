/*
 * Sends each debug line to one process-wide sink, or to stderr while that sink is empty.
 */
#include "display/Trace.h"

#include <cstdio>

namespace display {
namespace {
TraceSink& sink() {
    // Built on first use, so tracing also works while other static objects are being initialised.
    static TraceSink s;
    return s;
}
} // namespace

void trace(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void setTraceSink(TraceSink s) {
    // Setting an empty function brings the stderr output back.
    sink() = std::move(s);
}

} // namespace display
