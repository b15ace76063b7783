// The whole game in one run, as a new player plays it: from an empty data folder through the
// main menu and the level select, every level by its walkthrough (the demo's scripts), to the end
// screen over the main menu.
#include "Harness.h"

#include "app/Demo.h"
#include "screens/MainMenu.h"

#include <numeric>
#include <sstream>

using testing_support::Harness;

namespace {

struct Language {
    int game;
    const char* script; // the tap scripts' name for it
};

class WholeGame : public testing::TestWithParam<Language> {};

} // namespace

TEST_P(WholeGame, EveryLevelByItsWalkthroughToTheEndScreenOverTheMenu) {
    Harness h;
    ASSERT_FALSE(std::filesystem::exists(h.dir / app::SaveFile::kFileName)); // a new player
    // The desktop's services offer the rating from level 4 on: the player declines each time.
    h.native.answers["qiv_getRateFlag"] = "true";
    auto& main = h.start(GetParam().game);
    platform::ScriptRunner runner(h.stage,
                                  {.shot = [](const std::filesystem::path&) { return true; },
                                   .backKey = [&] { h.events.backKey(); },
                                   .background = [&] { h.events.deactivate(); },
                                   .foreground = [&] { h.events.activate(); },
                                   .language = GetParam().script});

    std::vector<int> played;
    auto r = app::demo::play(runner, MR_SOURCE_DIR "/tests/playthrough", [&](int level) {
        played.push_back(level);
        // Each level's end is on record as it is left, and the next one is open.
        EXPECT_EQ(main.gameInfo.curChapter, level) << "level " << level;
        EXPECT_EQ(main.gameInfo.maxLevel, std::min(level + 1, 20)) << "level " << level;
    });
    ASSERT_TRUE(r.script.ok) << "level " << r.level << ", line " << r.script.line << ": "
                             << r.script.reason;
    ASSERT_FALSE(r.script.quit) << "the game quit in level " << r.level;
    std::vector<int> all(20);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(played, all);

    // The end screen, over the main menu, is what a tap lands on.
    auto* end = runner.resolve("EndPanel");
    ASSERT_NE(end, nullptr) << "no end screen";
    EXPECT_TRUE(platform::ScriptRunner::visibleOnStage(*end));
    ASSERT_NE(main.menu, nullptr);
    EXPECT_TRUE(platform::ScriptRunner::visibleOnStage(*main.menu));
    ASSERT_EQ(end->parent(), main.menu->parent());
    EXPECT_GT(main.childIndex(*end), main.childIndex(*main.menu));
    const auto b = end->bounds();
    auto* hit = h.stage.hitTest(b.x + b.w / 2, b.y + b.h / 2);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(end->contains(*hit)) << hit->name;
    EXPECT_TRUE(runner.resolve("RatePanel") == nullptr ||
                !platform::ScriptRunner::visibleOnStage(*runner.resolve("RatePanel")));

    // Every level done, in the game and on disk.
    EXPECT_EQ(main.gameInfo.curChapter, 20);
    EXPECT_EQ(main.gameInfo.maxLevel, 20);
    auto saved = h.savedRecord();
    EXPECT_EQ(saved.curChapter, 20);
    EXPECT_EQ(saved.maxLevel, 20);

    // A tap closes the end screen on the main menu, from which the game goes on.
    std::istringstream close(
        "tap EndPanel\nwait 500\nexpect EndPanel hidden\nexpect playBtn visible\n");
    auto c = runner.run(close);
    EXPECT_TRUE(c.ok) << "line " << c.line << ": " << c.reason;
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeGame,
                         testing::Values(Language{app::Main::kEnglish, "en"},
                                         Language{app::Main::kChinese, "zh"}),
                         [](const testing::TestParamInfo<Language>& i) {
                             return std::string(i.param.script);
                         });
