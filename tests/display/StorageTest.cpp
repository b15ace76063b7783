#include "platform/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using platform::Storage;

namespace {
std::filesystem::path freshDir(const std::string& tag) {
    auto d = std::filesystem::temp_directory_path() /
             ("mr-storage-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
}
} // namespace

TEST(Storage, WritesWholeFilesAndLeavesNoTemporaries) {
    auto dir = freshDir("write");
    {
        Storage s(dir);
        EXPECT_FALSE(s.read("a.dat"));
        EXPECT_TRUE(s.touch("a.dat"));
        EXPECT_EQ(s.read("a.dat"), "");
        EXPECT_TRUE(s.write("a.dat", std::string("x\0y", 3)));
        EXPECT_EQ(s.read("a.dat"), std::string("x\0y", 3));
        EXPECT_TRUE(s.touch("a.dat")); // an existing file is left alone
        EXPECT_EQ(s.read("a.dat")->size(), 3u);
    }
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    std::filesystem::remove_all(dir);
}

TEST(Storage, BackgroundWritesCoalesceToTheLastContent) {
    auto dir = freshDir("later");
    {
        Storage s(dir);
        for (int i = 0; i < 200; ++i)
            s.writeLater("rec.dat", "record " + std::to_string(i));
        s.flush();
        EXPECT_EQ(s.read("rec.dat"), "record 199");
        EXPECT_LE(s.writesDone(), 200u);
        s.writeLater("rec.dat", "on exit");
    } // the destructor flushes
    Storage again(dir);
    EXPECT_EQ(again.read("rec.dat"), "on exit");
    std::filesystem::remove_all(dir);
}

TEST(Storage, NamesCannotLeaveTheDirectory) {
    auto dir = freshDir("names");
    Storage s(dir);
    for (const char* bad : {"../escape", "a/b", "", ".."}) {
        EXPECT_FALSE(s.write(bad, "x")) << bad;
        EXPECT_FALSE(s.read(bad)) << bad;
    }
    std::filesystem::remove_all(dir);
}
