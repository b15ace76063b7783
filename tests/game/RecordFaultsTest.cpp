// Records that a hostile probe found to break the game: each must start, play and save.
#include "Harness.h"

#include "screens/RatePanel.h"

#include <gtest/gtest.h>

using testing_support::Harness;

namespace {

// Gives valid JSON of empty arrays, twice as long as it is deep: nested(2) is [[]]. A depth of
// 30000 makes 60000 characters, which still fits the 65535-byte limit of a framed record.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A good record with one more field, as its text.
std::string withField(const app::GameRecord& r, const std::string& field) {
    // Drops the closing brace and puts it back after the new field, so {"a":1} with "x":2 becomes
    // {"a":1,"x":2}.
    std::string t = r.toJson();
    return t.substr(0, t.size() - 1) + "," + field + "}";
}

void writeRecord(Harness& h, const std::string& text) {
    ASSERT_TRUE(h.storage->write(app::SaveFile::kFileName, *app::SaveFile::frame(text)));
}

} // namespace

TEST(RecordFaults, ADeeplyNestedUnknownFieldStillStartsTheGame) {
    Harness h;
    app::GameRecord r;
    r.curChapter = 3;
    writeRecord(h, withField(r, "\"x\":" + nested(30000)));
    h.start();
    // The chapter 3 in the file is lost to the game because the whole text is refused, not just
    // the deep field; the copy kept aside still holds it.
    EXPECT_EQ(h.main->gameInfo.curChapter, 0);
    EXPECT_TRUE(h.traced("nests deeper"));
    EXPECT_TRUE(h.storage->exists(app::SaveFile::kKeptName));
    h.main->saveData();
    EXPECT_EQ(h.savedRecord().curChapter, 0);
}

TEST(RecordFaults, ADeeplyNestedMirrorIsReplacedAtTheFirstSave) {
    Harness h;
    // The mirror is stored without a frame, so its 200000 brackets are not held to the record's
    // size limit.
    const std::string deep = "{\"x\":" + nested(100000) + "}";
    ASSERT_TRUE(h.storage->write(app::Main::kStoreName, deep));
    h.start();
    h.main->gameInfo.tipsNum = 7;
    h.main->saveData();
    h.storage->flush();
    auto mirror = nlohmann::json::parse(*h.storage->read(app::Main::kStoreName));
    EXPECT_EQ(mirror["tipsNum"], 7);
    EXPECT_FALSE(mirror.contains("x"));
    EXPECT_EQ(h.storage->read(std::string(app::Main::kStoreName) + ".bad"), deep);
    EXPECT_TRUE(h.traced("cannot be read"));
}

TEST(RecordFaults, UnknownFieldsThatOutgrowTheFrameGiveWayToTheProgress) {
    Harness h;
    app::GameRecord r;
    r.curChapter = 5;
    r.maxLevel = 6;
    // 1e9 is read as a floating-point number and written back as 1000000000.0.
    std::string big = "\"grows\":[1e9";
    // The list takes about 48000 bytes as read, but at 13 bytes per element it would be written
    // back as about 156000, far over the 65535 a frame can hold.
    for (int i = 0; i < 12000; ++i)
        big += ",1e9";
    big += "],\"small\":true";
    writeRecord(h, withField(r, big));
    h.start();
    ASSERT_EQ(h.main->gameInfo.curChapter, 5);
    h.main->gameInfo.tipsNum = 9;
    h.main->saveData();
    auto saved = h.savedRecord();
    EXPECT_EQ(saved.tipsNum, 9);
    EXPECT_EQ(saved.curChapter, 5);
    EXPECT_FALSE(saved.extra.contains("grows"));
    EXPECT_EQ(saved.extra["small"], true); // only what must go goes
    EXPECT_TRUE(h.traced("grows dropped"));
}

TEST(RecordFaults, TipRewardsStopAtTheCounterBound) {
    // Both ways of earning a tip start from a counter already at its bound, where one more must
    // change nothing.
    for (const char* reward : {"video", "rating"}) {
        Harness h;
        writeRecord(h, R"({"tipsNum":2147483647})");
        h.start();
        EXPECT_EQ(h.main->gameInfo.tipsNum, app::GameRecord::kMaxTips) << reward;
        if (std::string(reward) == "video") {
            billing::GameDispatcher::dispatcher().dispatchEvent(
                billing::GameEvent("video_result", std::string("1")));
        } else {
            auto& panel = h.main->addChild(std::make_unique<screens::RatePanel>());
            h.tap(panel.btn_evaluate);
        }
        EXPECT_EQ(h.main->gameInfo.tipsNum, app::GameRecord::kMaxTips) << reward;
        EXPECT_EQ(h.savedRecord().tipsNum, app::GameRecord::kMaxTips) << reward;
    }
}
