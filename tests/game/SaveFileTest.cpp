/*
 * Checks how the player's record is framed, written, read back and repaired when the file is
 * damaged. Tests put bytes straight into storage or go through SaveFile::save, then load and
 * compare the record, the traces and the copy kept aside. Saving is queued, so a flush has to come
 * between save and any look at the file. Loading hands back a usable record whatever it finds: bad
 * fields fall back to defaults, and a text that cannot be parsed gives a default record.
 */
#include "app/SaveFile.h"
#include "display/Trace.h"
#include "platform/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using app::GameRecord;
using app::SaveFile;

namespace {

// Gives a test its own storage directory, named after the process and the test so that parallel
// runs do not meet, and collects trace lines in traces.
class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("mr-save-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        storage = std::make_unique<platform::Storage>(dir);
        display::setTraceSink([this](const std::string& l) { traces.push_back(l); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before the fixture goes away. Storage
        // is closed before its directory is deleted.
        display::setTraceSink({});
        storage.reset();
        std::filesystem::remove_all(dir);
    }
    bool traced(const std::string& part) const {
        for (auto& t : traces)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    std::filesystem::path dir;
    std::unique_ptr<platform::Storage> storage;
    std::vector<std::string> traces;
};

std::string framed(const std::string& text) {
    // The text must be at most 65535 bytes; beyond that frame returns nothing and there is no
    // value to take.
    return *SaveFile::frame(text);
}

} // namespace

TEST_F(SaveFileTest, FirstStartCreatesAnEmptyFileAndUsesTheDefaultRecord) {
    GameRecord r = SaveFile::load(*storage);
    EXPECT_EQ(r.tipsNum, 2);
    EXPECT_EQ(r.curChapter, 0);
    EXPECT_EQ(r.maxLevel, 1);
    ASSERT_TRUE(storage->exists("saveData.dat"));
    // The new file has no bytes at all, not even a length prefix.
    EXPECT_EQ(std::filesystem::file_size(dir / "saveData.dat"), 0u);
}

TEST_F(SaveFileTest, DefaultRecordIs179BytesFramedBigEndian) {
    GameRecord r;
    std::string text = r.toJson();
    EXPECT_EQ(text.size(), 179u);
    SaveFile::save(*storage, text);
    storage->flush();
    auto file = storage->read("saveData.dat");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 181u);
    // The prefix is two bytes, high byte first: 179 is 0x00B3, so the file holds 00 B3 and then
    // the text, 181 bytes in all.
    EXPECT_EQ(static_cast<unsigned char>((*file)[0]), 0x00);
    EXPECT_EQ(static_cast<unsigned char>((*file)[1]), 0xB3);
    EXPECT_EQ(file->substr(2), text);
}

TEST_F(SaveFileTest, ARecordRoundTripsWithUnknownFieldsKept) {
    GameRecord r;
    r.curChapter = 7;
    // Zero differs from the default of 2, so a loader that took zero for a missing value would
    // fail here.
    r.tipsNum = 0;
    r.showed = true;
    r.evaluate = true;
    r.maxLevel = 9;
    r.music = 0;
    // Too large for 32 bits, yet a double holds it exactly, so the text must come back identical.
    r.complainTime = 1767052800123.0;
    r.extra["future"] = "kept";
    SaveFile::save(*storage, r.toJson());
    storage->flush();
    GameRecord back = SaveFile::load(*storage);
    EXPECT_EQ(back.toJson(), r.toJson());
    EXPECT_TRUE(traces.empty());
}

TEST_F(SaveFileTest, BadFilesGiveAPlayableRecordAndATrace) {
    struct Case {
        const char* what;
        std::string file;
        const char* trace; // empty: no trace expected
    };
    // The explicit length of 4 keeps the leading zero byte, which would otherwise end the string.
    // Its prefix 00 50 promises 80 bytes where two follow.
    const Case cases[] = {
        {"empty file", "", "Couldn't load due to error"},
        {"one byte", std::string(1, '\0'), "Couldn't load due to error"},
        {"length past the end", std::string("\x00\x50{}", 4), "Couldn't load due to error"},
        {"not JSON", framed("not json at all"), "Couldn't load due to error"},
        {"JSON but not an object", framed("[1,2,3]"), "not a JSON object"},
        {"JSON string", framed("\"text\""), "not a JSON object"},
    };
    for (const Case& c : cases) {
        traces.clear();
        ASSERT_TRUE(storage->write("saveData.dat", c.file));
        GameRecord r = SaveFile::load(*storage);
        EXPECT_EQ(r.toJson(), GameRecord().toJson()) << c.what;
        if (*c.trace)
            EXPECT_TRUE(traced(c.trace)) << c.what;
        else
            EXPECT_TRUE(traces.empty()) << c.what;
        // A bad file is left as it was until the next save.
        EXPECT_EQ(storage->read("saveData.dat"), c.file) << c.what;
    }
}

TEST_F(SaveFileTest, WrongOrMissingFieldsTakeDefaultsAndTheRestIsKept) {
    // Types are matched strictly: the number 1 is not accepted for the boolean showed, and one bad
    // element resets the whole tipsState list. A whole number written as 4.0 does pass for
    // maxLevel, without a trace.
    ASSERT_TRUE(storage->write(
        "saveData.dat",
        framed(R"({"curChapter":"five","music":0,"tipsNum":-3,"showed":1,"tipsState":[1,"x"],)"
               R"("evaluate":true,"maxLevel":4.0,"complainTime":"soon"})")));
    GameRecord r = SaveFile::load(*storage);
    EXPECT_EQ(r.curChapter, 0);
    EXPECT_EQ(r.music, 0);
    EXPECT_EQ(r.effects, 1);
    EXPECT_EQ(r.tipsNum, 2);
    EXPECT_FALSE(r.showed);
    EXPECT_EQ(r.tipsState, std::vector<int>(20, 0));
    EXPECT_TRUE(r.evaluate);
    EXPECT_EQ(r.maxLevel, 4);
    EXPECT_EQ(r.complainTime, 0);
    for (const char* f :
         {"curChapter", "tipsNum", "showed", "tipsState", "complainTime", "effects", "saved"})
        EXPECT_TRUE(traced(f)) << f;
    EXPECT_FALSE(traced("maxLevel"));
    EXPECT_FALSE(traced("evaluate"));
}

TEST_F(SaveFileTest, HighChapterIsKeptForStartUpToLower) {
    GameRecord big;
    big.curChapter = 30;
    ASSERT_TRUE(storage->write("saveData.dat", framed(big.toJson())));
    // Loading does not limit the chapter, unlike tipsNum, which it lowers to a bound.
    EXPECT_EQ(SaveFile::load(*storage).curChapter, 30);
}

TEST_F(SaveFileTest, QuickSavesEndWithTheLastAndTooLongIsNotWritten) {
    GameRecord r;
    for (int i = 0; i < 50; ++i) {
        r.tipsNum = i;
        SaveFile::save(*storage, r.toJson());
    }
    storage->flush();
    EXPECT_EQ(SaveFile::load(*storage).tipsNum, 49);

    SaveFile::save(*storage, std::string(70000, ' '));
    storage->flush();
    EXPECT_TRUE(traced("Couldn't save"));
    EXPECT_EQ(SaveFile::load(*storage).tipsNum, 49);
    // 65535 is the largest length two bytes can express, so one byte more cannot be framed.
    EXPECT_FALSE(SaveFile::frame(std::string(65536, 'x')));
    EXPECT_TRUE(SaveFile::frame(std::string(65535, 'x')));
}

namespace {
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}
} // namespace

// What cannot be read whole is copied aside before the first save can replace it, so the
// player's progress is never gone for good.
TEST_F(SaveFileTest, UnreadableFilesAreKeptAsideWithATrace) {
    GameRecord good;
    good.curChapter = 6;
    const std::string record = good.toJson();
    struct Case {
        const char* what;
        std::string file;
    };
    // In "a NUL" the prefix counts the inserted byte, so the length is right and the content is at
    // fault. The cut record still promises 179 bytes but has 98 after the prefix. The last row
    // parses, yet losing one field is enough for a copy to be kept.
    const Case cases[] = {
        {"bad UTF-8", framed(record.substr(0, record.size() - 1) + ",\"n\":\"\xff\xfe\"}")},
        {"a NUL", framed(record.substr(0, 20) + std::string(1, '\0') + record.substr(20))},
        {"length past the end", framed(record).substr(0, 100)},
        {"bytes after the text", framed(record) + "xyz"},
        {"length 0", framed("")},
        {"length 0 and more", framed("") + record},
        {"10 MB", std::string(10 << 20, '{')},
        {"nested too deep",
         framed(record.substr(0, record.size() - 1) + ",\"x\":" + nested(3000) + "}")},
        {"a field of the wrong kind", framed(R"({"curChapter":"six"})")},
    };
    for (const Case& c : cases) {
        traces.clear();
        // Without this, the copy from the previous case could stand in for one that this case
        // failed to make.
        std::filesystem::remove(dir / "saveData.dat.bad");
        ASSERT_TRUE(storage->write("saveData.dat", c.file));
        GameRecord r = SaveFile::load(*storage);
        EXPECT_EQ(r.curChapter, 0) << c.what;
        EXPECT_TRUE(traced("saveData.dat.bad")) << c.what;
        EXPECT_EQ(storage->read("saveData.dat.bad"), c.file) << c.what;
        SaveFile::save(*storage, GameRecord().toJson());
        storage->flush();
        EXPECT_EQ(storage->read("saveData.dat.bad"), c.file) << c.what << ": kept after a save";
    }
    // A good record, an empty file and no file at all leave the kept copy alone.
    const std::string kept = *storage->read("saveData.dat.bad");
    // An empty file is what a first start leaves behind, so it holds no progress worth keeping and
    // must not overwrite an earlier copy.
    for (const std::string& file : {framed(record), std::string()}) {
        ASSERT_TRUE(storage->write("saveData.dat", file));
        EXPECT_EQ(SaveFile::load(*storage).curChapter, file.empty() ? 0 : 6);
    }
    std::filesystem::remove(dir / "saveData.dat");
    SaveFile::load(*storage);
    EXPECT_EQ(storage->read("saveData.dat.bad"), kept);
}

TEST_F(SaveFileTest, NestingUpToTheBoundIsKeptAndWrittenBack) {
    GameRecord r;
    r.curChapter = 4;
    // A depth of 60 is accepted and survives a round trip, while 3000 is refused in the test
    // above, so the bound lies between them.
    r.extra["deep"] = nlohmann::ordered_json::parse(nested(60));
    ASSERT_TRUE(storage->write("saveData.dat", framed(r.toJson())));
    GameRecord back = SaveFile::load(*storage);
    EXPECT_EQ(back.curChapter, 4);
    EXPECT_EQ(back.toJson(), r.toJson());
    EXPECT_FALSE(storage->exists("saveData.dat.bad"));
}

TEST_F(SaveFileTest, TipsAboveWhatTheGameGivesAreLowered) {
    for (const char* tips : {"2147483647", "1000", "2147483647.0"}) {
        traces.clear();
        ASSERT_TRUE(
            storage->write("saveData.dat", framed(std::string(R"({"tipsNum":)") + tips + "}")));
        GameRecord r = SaveFile::load(*storage);
        EXPECT_EQ(r.tipsNum, GameRecord::kMaxTips) << tips;
        EXPECT_TRUE(traced("tipsNum")) << tips;
        // Adding a tip at the bound leaves the count there, so it cannot creep past the limit
        // after loading.
        r.addTip();
        EXPECT_EQ(r.tipsNum, GameRecord::kMaxTips) << tips;
    }
}
