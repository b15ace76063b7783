/*
 * Exercises file storage in real temporary folders: whole-file writes, queued writes, name checks,
 * locking and bounded reads. A write goes through a temporary file before the final name changes,
 * so readers see the old content or the new. Queued writes are finished by flush() or by the
 * destructor, which is why some tests close a Storage in an inner block before looking at the
 * folder.
 */
#include "platform/Storage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using platform::Storage;

namespace {
// Clears leftovers but does not create the folder; Storage does that. The process id keeps test
// runs going on at the same time apart.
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
        // An empty file reads as an empty string, which is different from the missing value of a
        // file that does not exist.
        EXPECT_EQ(s.read("a.dat"), "");
        // The explicit length of 3 keeps the zero byte and what follows it; without it the string
        // would end after the x.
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
        // How many writes get merged depends on timing, so only the upper limit of one per call is
        // certain.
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
    // Even "a/b", which would stay below the folder, is refused: a name may not contain a path.
    for (const char* bad : {"../escape", "a/b", "", ".."}) {
        EXPECT_FALSE(s.write(bad, "x")) << bad;
        EXPECT_FALSE(s.read(bad)) << bad;
    }
    std::filesystem::remove_all(dir);
}

// Two writers on one folder (two instances of the game, a writer and a tool) each write through
// a temporary file of their own: a reader only ever sees one whole content or the other.
TEST(Storage, TwoWritersNeverLeaveAPartFile) {
    auto dir = freshDir("two");
    // Each content is 65536 copies of one letter, so a mixed or shortened file equals neither.
    const std::string a(64 << 10, 'a'), b(64 << 10, 'b');
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    {
        Storage s1(dir), s2(dir);
        // Written before the reader starts, because the reader counts a missing file as bad.
        // ASSERT may leave the test here, as no thread is running yet.
        ASSERT_TRUE(s1.write("rec.dat", a));
        std::thread reader([&] {
            while (!done)
                if (auto got = s1.read("rec.dat"); !got || (*got != a && *got != b)) ++bad;
        });
        auto writer = [&](Storage& s, const std::string& content) {
            for (int i = 0; i < 150; ++i)
                if (!s.write("rec.dat", content)) ++bad;
        };
        std::thread w1(writer, std::ref(s1), std::cref(a)), w2(writer, std::ref(s2), std::cref(b));
        w1.join();
        w2.join();
        // Set only after both writers have finished, so the reader keeps checking for as long as
        // anything is being written.
        done = true;
        reader.join();
    }
    EXPECT_EQ(bad, 0);
    for (auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "rec.dat") << "a temporary file was left";
    std::filesystem::remove_all(dir);
}

TEST(Storage, OneProcessAtATimeHoldsTheFolder) {
    auto dir = freshDir("lock");
    std::string error;
    {
        Storage first(dir), second(dir);
        ASSERT_TRUE(first.lock(error)) << error;
        EXPECT_FALSE(second.lock(error));
        EXPECT_NE(error.find("in use"), std::string::npos) << error;
    }
    // A killed writer's temporary file goes when the folder is next taken.
    { std::ofstream(dir / ".rec.dat.999.0.tmp") << "half"; }
    {
        // The first holder was destroyed with its block and gave up the lock, so the folder can be
        // taken again.
        Storage again(dir);
        EXPECT_TRUE(again.lock(error)) << error;
        EXPECT_FALSE(std::filesystem::exists(dir / ".rec.dat.999.0.tmp"));
    }
    // A file where the folder should be.
    auto file = dir / "plain";
    { std::ofstream(file) << "x"; }
    // The second path has a plain file as its parent, so its folder could not be created either.
    for (auto bad : {file, file / "below"}) {
        Storage s(bad);
        EXPECT_FALSE(s.lock(error)) << bad;
        EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
        EXPECT_FALSE(s.write("rec.dat", "x"));
    }
    std::filesystem::remove_all(dir);
}

TEST(Storage, ReadsStopAtTheirBound) {
    auto dir = freshDir("bound");
    Storage s(dir);
    ASSERT_TRUE(s.write("big.dat", std::string(200000, 'x')));
    // The bound is inclusive: 200000 bytes fit a limit of 200000, and one less gives no content at
    // all instead of a cut-off piece.
    EXPECT_FALSE(s.read("big.dat", 199999));
    EXPECT_EQ(s.read("big.dat", 200000)->size(), 200000u);
    EXPECT_EQ(s.size("big.dat"), 200000u);
    EXPECT_FALSE(s.size("none.dat"));
    std::filesystem::remove_all(dir);
}
