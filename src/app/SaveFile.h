#pragma once
#include "app/GameRecord.h"

#include <optional>
#include <string>

namespace platform {
class Storage;
}

namespace app {

// "saveData.dat": a 2-byte big-endian length, then that many bytes of the record's JSON.
class SaveFile {
  public:
    static constexpr const char* kFileName = "saveData.dat";
    static constexpr const char* kKeptName = "saveData.dat.bad";
    static constexpr std::size_t kMaxText = 65535;

    // Always gives a record: the default one when the file is missing, empty or unreadable. A
    // file it could not read whole is first copied to kKeptName (the newest such file), since
    // the next save overwrites it.
    static GameRecord load(platform::Storage& storage);
    // The record a file's bytes hold (no file: nullopt), with the same fallbacks as load().
    // `damaged` (when given) tells whether the bytes held anything but a whole, good record.
    static GameRecord fromBytes(const std::optional<std::string>& file, bool* damaged = nullptr);
    // Hands the framed text to the background writer; the newest save wins.
    static void save(platform::Storage& storage, const std::string& jsonText);

    // The framing on its own, for tests and tools. Empty optional: the text cannot be framed.
    static std::optional<std::string> frame(const std::string& text);
    // The text inside a framed file, or the reason it cannot be read.
    static bool unframe(const std::string& file, std::string& text, std::string& error);
};

// The write-only key-value mirror of the record (a JSON object file of that name).
class LocalData {
  public:
    // A mirror file longer than this is not read back; a fresh one replaces it.
    static constexpr std::size_t kMaxFile = 1 << 20;
    static void saveData(platform::Storage& storage, const std::string& name,
                         const GameRecord& record);
};

} // namespace app
