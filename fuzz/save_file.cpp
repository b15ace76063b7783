// The save-file loader on arbitrary bytes: it must always give a playable record, and a record
// it gives must survive its own save and load unchanged, once it has been fitted to the frame
// as the game fits it before every save.
#include "app/SaveFile.h"
#include "display/Trace.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        display::setTraceSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    app::GameRecord r = app::SaveFile::fromBytes(bytes);
    if (r.curChapter < 0 || r.maxLevel < 1 || r.tipsNum < 0 ||
        r.tipsNum > app::GameRecord::kMaxTips || (r.music != 0 && r.music != 1))
        std::abort();
    const int chapter = r.curChapter, tips = r.tipsNum;
    std::vector<std::string> dropped;
    r.fitWithin(app::SaveFile::kMaxText, dropped);
    if (r.curChapter != chapter || r.tipsNum != tips) std::abort(); // progress never gives way
    std::string text = r.toJson();
    auto framed = app::SaveFile::frame(text);
    if (!framed) std::abort(); // a fitted record always frames
    if (app::SaveFile::fromBytes(*framed).toJson() != text) std::abort();
    return 0;
}
