#pragma once
// Screenshots as PNG, compressed for speed rather than size: the tests take many.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::sdl {

// Writes w x h RGBA pixels (row after row); false with `error` set when it cannot.
bool writeFastPng(const std::filesystem::path& file, int w, int h,
                  const std::vector<std::uint8_t>& rgba, std::string& error);

} // namespace platform::sdl
