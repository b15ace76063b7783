#include "app/SaveFile.h"

#include "display/Trace.h"
#include "platform/Storage.h"

#include <map>

namespace app {

using display::trace;

std::optional<std::string> SaveFile::frame(const std::string& text) {
    if (text.size() > kMaxText) return std::nullopt;
    std::string out;
    out.reserve(text.size() + 2);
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
    std::size_t len =
        (static_cast<unsigned char>(file[0]) << 8) | static_cast<unsigned char>(file[1]);
    if (file.size() - 2 < len) {
        error = "the length promises " + std::to_string(len) + " bytes but " +
                std::to_string(file.size() - 2) + " follow";
        return false;
    }
    text = file.substr(2, len);
    return true;
}

GameRecord SaveFile::load(platform::Storage& storage) {
    if (!storage.exists(kFileName) && !storage.touch(kFileName)) trace("Couldn't create " + std::string(kFileName));
    return fromBytes(storage.read(kFileName));
}

GameRecord SaveFile::fromBytes(const std::optional<std::string>& file) {
    std::string text, error;
    if (!file) {
        trace("Couldn't load due to error: the file cannot be opened");
        return {};
    }
    if (!unframe(*file, text, error)) {
        trace("Couldn't load due to error: " + error);
        return {};
    }
    if (text.empty()) return {};
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        trace("Couldn't load due to error: the record is not JSON");
        return {};
    }
    if (!parsed.is_object()) {
        trace("Couldn't load due to error: the record is not a JSON object");
        return {};
    }
    std::vector<std::string> problems;
    GameRecord r = GameRecord::fromObject(parsed, problems);
    for (auto& p : problems) trace("Save record: " + p + ", using its default");
    return r;
}

void SaveFile::save(platform::Storage& storage, const std::string& jsonText) {
    auto framed = frame(jsonText);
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
    auto& store = stores[storage.dir().string() + "/" + name];
    if (store.is_null()) {
        store = nlohmann::ordered_json::object();
        if (auto old = storage.read(name)) {
            auto j = nlohmann::ordered_json::parse(*old, nullptr, false);
            if (j.is_object()) store = j;
        }
    }
    auto fields = record.toObject();
    for (auto& [k, v] : fields.items()) store[k] = v;
    storage.writeLater(name, store.dump());
    trace("Local store " + name + " written");
}

} // namespace app
