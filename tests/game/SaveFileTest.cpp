#include "app/SaveFile.h"
#include "display/Trace.h"
#include "platform/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using app::GameRecord;
using app::SaveFile;

namespace {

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
    return *SaveFile::frame(text);
}

} // namespace

TEST_F(SaveFileTest, FirstStartCreatesAnEmptyFileAndUsesTheDefaultRecord) {
    GameRecord r = SaveFile::load(*storage);
    EXPECT_EQ(r.tipsNum, 2);
    EXPECT_EQ(r.curChapter, 0);
    EXPECT_EQ(r.maxLevel, 1);
    ASSERT_TRUE(storage->exists("saveData.dat"));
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
    EXPECT_EQ(static_cast<unsigned char>((*file)[0]), 0x00);
    EXPECT_EQ(static_cast<unsigned char>((*file)[1]), 0xB3);
    EXPECT_EQ(file->substr(2), text);
}

TEST_F(SaveFileTest, ARecordRoundTripsWithUnknownFieldsKept) {
    GameRecord r;
    r.curChapter = 7;
    r.tipsNum = 0;
    r.showed = true;
    r.evaluate = true;
    r.maxLevel = 9;
    r.music = 0;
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
    const Case cases[] = {
        {"empty file", "", "Couldn't load due to error"},
        {"one byte", std::string(1, '\0'), "Couldn't load due to error"},
        {"length past the end", std::string("\x00\x50{}", 4), "Couldn't load due to error"},
        {"not JSON", framed("not json at all"), "Couldn't load due to error"},
        {"JSON but not an object", framed("[1,2,3]"), "not a JSON object"},
        {"JSON string", framed("\"text\""), "not a JSON object"},
        {"zero length", framed(""), ""},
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
    EXPECT_FALSE(SaveFile::frame(std::string(65536, 'x')));
    EXPECT_TRUE(SaveFile::frame(std::string(65535, 'x')));
}
