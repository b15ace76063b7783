/*
 * Wraps the record's JSON text in a length-prefixed file, unwraps it again, and keeps a second,
 * plain JSON copy under another name. Reading runs from load() through fromBytes() and unframe()
 * to the JSON parser and GameRecord::fromObject(), and a failure on the way ends in a default
 * record, not in an error for the caller. The `damaged` flag travels back up to load(), which then
 * copies the file aside. Writing goes through the storage's background writer, so both save paths
 * hand over finished text and return.
 */
#include "app/SaveFile.h"

#include "display/JsonText.h"
#include "display/Trace.h"
#include "platform/Storage.h"

#include <map>

namespace app {

using display::trace;

std::optional<std::string> SaveFile::frame(const std::string& text) {
    if (text.size() > kMaxText) return std::nullopt;
    std::string out;
    out.reserve(text.size() + 2);
    // High byte first: a text of 300 bytes is stored as 1 and 44, since 300 = 1 * 256 + 44. Two
    // bytes count to 65535, which is kMaxText, so the check above keeps the length from being cut.
    out.push_back(static_cast<char>((text.size() >> 8) & 0xff));
    out.push_back(static_cast<char>(text.size() & 0xff));
    out += text;
    return out;
}

bool SaveFile::unframe(const std::string& file, std::string& text, std::string& error) {
    if (file.size() < 2) {
        error = file.empty() ? "End of file was encountered." : "the length is cut short";
        return false;
    }
    // Plain char may be signed, so without the casts a byte of 0x80 or more would turn negative
    // and spoil the sum. Bytes 1 and 44 give 300 again.
    std::size_t len =
        (static_cast<unsigned char>(file[0]) << 8) | static_cast<unsigned char>(file[1]);
    if (file.size() - 2 < len) {
        error = "the length promises " + std::to_string(len) + " bytes but " +
                std::to_string(file.size() - 2) + " follow";
        return false;
    }
    // Nothing is ever written after the text, and no record is empty.
    if (file.size() - 2 > len) {
        error = "the length gives " + std::to_string(len) + " bytes but " +
                std::to_string(file.size() - 2) + " follow";
        return false;
    }
    if (len == 0) {
        error = "the length is 0";
        return false;
    }
    text = file.substr(2, len);
    return true;
}

GameRecord SaveFile::load(platform::Storage& storage) {
    if (!storage.exists(kFileName) && !storage.touch(kFileName))
        trace("Couldn't create " + std::string(kFileName));
    bool damaged = false;
    GameRecord r;
    // The two extra bytes are the length prefix, making 65537 in all. The size is tested before
    // reading, so a longer file is never loaded and `r` stays the default record.
    constexpr std::uintmax_t kMaxFile = kMaxText + 2;
    if (auto size = storage.size(kFileName); size && *size > kMaxFile) {
        trace("Couldn't load due to error: the file is " + std::to_string(*size) +
              " bytes, more than a record can be");
        damaged = true;
    } else {
        r = fromBytes(storage.read(kFileName, kMaxFile), &damaged);
    }
    // A record with only some bad fields comes here too. It is still returned with its good
    // values, whether or not the copy succeeds.
    if (damaged) {
        if (storage.keepCopy(kFileName, kKeptName))
            trace("The save file could not be read whole; it is kept as " + std::string(kKeptName) +
                  " before the next save replaces it");
        else
            trace("Couldn't keep a copy of the save file as " + std::string(kKeptName));
    }
    return r;
}

GameRecord SaveFile::fromBytes(const std::optional<std::string>& file, bool* damaged) {
    std::string text, error;
    // The exit for bytes that hold something unusable. A missing or empty file returns without it
    // and leaves `damaged` untouched, so the caller must set the flag to false beforehand, as
    // load() does.
    auto bad = [&](const std::string& why) {
        trace("Couldn't load due to error: " + why);
        if (damaged) *damaged = true;
        return GameRecord();
    };
    if (!file) {
        trace("Couldn't load due to error: the file cannot be opened");
        return {};
    }
    if (file->empty()) { // nothing saved yet: nothing to keep
        trace("Couldn't load due to error: End of file was encountered.");
        return {};
    }
    if (!unframe(*file, text, error)) return bad(error);
    auto parsed = display::parseBoundedJson<nlohmann::json>(text, &error);
    if (parsed.is_discarded()) return bad("the record is not JSON (" + error + ")");
    if (!parsed.is_object()) return bad("the record is not a JSON object");
    std::vector<std::string> problems;
    GameRecord r = GameRecord::fromObject(parsed, problems);
    for (auto& p : problems)
        trace("Save record: " + p);
    // The next save would write the defaults over the rejected values, so the flag is raised even
    // though the record is usable.
    if (!problems.empty() && damaged) *damaged = true;
    return r;
}

void SaveFile::save(platform::Storage& storage, const std::string& jsonText) {
    auto framed = frame(jsonText);
    // Main::saveData() shrinks the record to the same limit first. A text that is still too long
    // leaves the file on disk as it was.
    if (!framed) {
        trace("Couldn't save: the record is " + std::to_string(jsonText.size()) +
              " bytes, more than " + std::to_string(kMaxText));
        return;
    }
    storage.writeLater(kFileName, std::move(*framed));
}

void LocalData::saveData(platform::Storage& storage, const std::string& name,
                         const GameRecord& record) {
    // The store is only ever written; keep its entries across saves (never deleted).
    static std::map<std::string, nlohmann::ordered_json> stores;
    // The key includes the directory, so two storages using one name stay apart. A new entry
    // starts as null, which makes the file be read on the first save only; later saves merge into
    // the copy in memory.
    auto& store = stores[storage.dir().string() + "/" + name];
    if (store.is_null()) {
        store = nlohmann::ordered_json::object();
        if (storage.exists(name)) {
            std::string error = "it is longer than " + std::to_string(kMaxFile) + " bytes";
            nlohmann::ordered_json j;
            if (auto old = storage.read(name, kMaxFile))
                j = display::parseBoundedJson<nlohmann::ordered_json>(*old, &error);
            if (j.is_object()) {
                store = std::move(j);
            } else {
                if (!j.is_discarded()) error = "it is not a JSON object";
                bool kept = storage.keepCopy(name, name + ".bad");
                trace("Local store " + name + " cannot be read (" + error + "); starting afresh" +
                      (kept ? ", the old one kept as " + name + ".bad" : ""));
            }
        }
    }
    // Kept in a named variable because items() only refers to the object, which has to outlive the
    // loop. Keys missing from this record keep their earlier values in the store.
    auto fields = record.toObject();
    for (auto& [k, v] : fields.items())
        store[k] = v;
    storage.writeLater(name, store.dump());
    trace("Local store " + name + " written");
}

} // namespace app
