// `artc hints`: the walkthrough hint pictures LV<level>_<step>, from a table (art/README.md).
#pragma once

#include "Compile.h"

#include <filesystem>
#include <string>

namespace artc {

inline constexpr double kHintWidth = 570, kHintHeight = 360;

// Renders every entry of the table (or only the one named `only`, e.g. "LV3_2").
void compileHints(const std::filesystem::path& table, const std::filesystem::path& artDir,
                  const std::filesystem::path& outDir, const std::string& only, const Options& opt);

} // namespace artc
