#include "engine/Sequence.h"

#include <gtest/gtest.h>

using engine::Sequence;

namespace {

// Runs the entries through a sequence ("-" restarts it) and gives, per entry, whether it solved.
std::string run(Sequence& s, const std::vector<std::string>& entries) {
    std::string solved;
    for (auto& e : entries) {
        if (e == "-") {
            s.restart();
            solved += '-';
        } else {
            solved += s.push(e) ? 'y' : '.';
        }
    }
    return solved;
}

} // namespace

TEST(Sequence, TailMatchesTheLatestEntries) {
    struct Case {
        std::vector<std::string> entries;
        const char* solved;
    };
    const Case cases[] = {
        {{"2", "3", "1"}, "..y"},
        {{"1", "2", "3"}, "..."},
        {{"1", "2", "3", "1"}, "...y"},       // earlier entries do no harm
        {{"2", "3", "-", "1"}, "..-."},       // a restart forgets what came before
        {{"2", "3", "-", "3", "1"}, "..-.."}, // ... even when the rest would fit
        {{"2", "3", "1", "2", "3", "1"}, "..y..y"},
        {{"2", "2", "3", "1"}, "...y"},
    };
    for (const Case& c : cases) {
        Sequence s({"2", "3", "1"});
        EXPECT_EQ(run(s, c.entries), c.solved);
        EXPECT_LE(s.entries().size(), 3u);
    }
}

TEST(Sequence, WholeMatchesEverythingSinceTheRestart) {
    struct Case {
        std::vector<std::string> entries;
        const char* solved;
    };
    const Case cases[] = {
        {{"d", "b", "b"}, "..y"},
        {{"x", "d", "b", "b"}, "...."}, // a wrong start spoils it until a restart
        {{"d", "b", "b", "b"}, "..y."}, // one note too many no longer matches
        {{"x", "-", "d", "b", "b"}, ".-..y"},
        {{"d", "b", "b", "b", "b", "b", "-", "d", "b", "b"}, "..y...-..y"},
    };
    for (const Case& c : cases) {
        Sequence s({"d", "b", "b"}, Sequence::Match::Whole);
        EXPECT_EQ(run(s, c.entries), c.solved);
    }
}

TEST(Sequence, KeepsNoMoreThanCanStillCount) {
    Sequence tail({"a", "b"});
    Sequence whole({"a", "b"}, Sequence::Match::Whole);
    for (int i = 0; i < 1000; ++i) {
        tail.push("x");
        whole.push("x");
    }
    EXPECT_EQ(tail.entries(), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(whole.entries().size(), 3u);
    EXPECT_FALSE(whole.push("a"));
    Sequence none({});
    EXPECT_FALSE(none.push("a"));
}
