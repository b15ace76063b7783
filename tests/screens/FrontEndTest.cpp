#include "ScreensHarness.h"

#include "engine/Inventory.h"

using namespace testing_support;

namespace {
int frameOf(const display::DisplayObject& scene, const std::string& path) {
    return display::need<display::Picture>(scene, path).currentFrame();
}
} // namespace

// Every screen with text shows the language's state on its own art and on its text buttons;
// buttons without text keep their one look.
TEST(FrontEnd, ScreensShowTheLanguageOnTheirArtAndButtons) {
    struct Case {
        const char* screen;
        std::vector<const char*> textButtons;
    };
    const std::vector<Case> cases = {
        {"MainMenu", {"playBtn", "optionsBtn", "compainBtn"}},
        {"OptionsPanel", {"howToPlayBtn", "menuBtn", "backBtn", "rateBtn"}},
        {"HowToPlay", {"back"}},
        {"ChapterSelect", {"backBtn"}},
    };
    for (int language : {1, 2}) {
        ScreensHarness h;
        h.start(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + " in language " + std::to_string(language));
            auto& screen = display::need(*h.main, c.screen);
            // The screen is one object by its name and answers for its art's states.
            ASSERT_TRUE(screen.states());
            const auto& art = *screen.states();
            EXPECT_EQ(screen.find(c.screen), nullptr) << "nothing else carries its name";
            EXPECT_EQ(art.totalFrames(), 2);
            EXPECT_EQ(art.currentFrame(), language);
            for (const char* b : c.textButtons)
                EXPECT_EQ(frameOf(art, b), language) << b;
        }
        EXPECT_EQ(frameOf(h.chapters(), "prev"), 1);
        EXPECT_EQ(frameOf(h.options(), "musicBtn"), 1);
    }
}

TEST(FrontEnd, StartUpShowsOnlyTheMenuAndHidesTheButtonsNeverUsed) {
    ScreensHarness h;
    h.started();
    EXPECT_TRUE(h.menu().visible);
    EXPECT_FALSE(h.options().visible);
    EXPECT_FALSE(h.chapters().visible);
    EXPECT_FALSE(h.howToPlay().visible);
    EXPECT_FALSE(h.menu().compainBtn.visible);
    EXPECT_FALSE(h.options().rateBtn.visible);
    EXPECT_FALSE(h.stage.tapPoint(h.menu().compainBtn));
    // Stacking as Main adds them.
    std::vector<std::string> order;
    for (std::size_t i = 0; i < h.main->numChildren(); ++i)
        order.push_back(h.main->childAt(i).name);
    std::vector<std::string> screens(order.begin(), order.begin() + 4);
    EXPECT_EQ(screens,
              (std::vector<std::string>{"MainMenu", "OptionsPanel", "ChapterSelect", "HowToPlay"}));
}

TEST(FrontEnd, MenuButtonsLeadOnAndEveryOneClicksLast) {
    ScreensHarness h;
    h.started();
    h.main->gameInfo.curChapter = 3; // the level select focuses on the record's level
    int clicks = h.clicks();

    h.tap(h.menu().optionsBtn);
    EXPECT_TRUE(h.options().visible);
    EXPECT_TRUE(h.menu().visible);
    EXPECT_EQ(h.main->childIndex(h.options()), 1) << "shown where it lies";
    EXPECT_EQ(h.clicks(), ++clicks);

    h.tap(h.options().howToPlayBtn);
    EXPECT_TRUE(h.howToPlay().visible);
    EXPECT_EQ(h.top(), "HowToPlay") << "moved to the top";
    EXPECT_EQ(h.clicks(), ++clicks);

    h.tap(h.howToPlay().back);
    EXPECT_FALSE(h.howToPlay().visible);
    EXPECT_EQ(h.clicks(), ++clicks);

    h.tap(h.options().backBtn);
    EXPECT_FALSE(h.options().visible);
    EXPECT_EQ(h.clicks(), ++clicks);

    h.tap(h.menu().playBtn);
    EXPECT_FALSE(h.menu().visible);
    EXPECT_TRUE(h.chapters().visible);
    EXPECT_EQ(h.chapters().curChapter, 3);
    EXPECT_EQ(h.clicks(), ++clicks);

    h.tap(h.chapters().backBtn);
    EXPECT_FALSE(h.chapters().visible);
    EXPECT_TRUE(h.menu().visible);
    EXPECT_EQ(h.clicks(), ++clicks);
    EXPECT_EQ(h.audio.plays().back().name, "Click");
}

// Music and effects switch together; the volumes come out of the sound manager's mix (the
// music loop plays at factor 0.5, and the effects volume also sets the music channel).
TEST(FrontEnd, SoundSwitchTurnsMusicAndEffectsOffAndOnTogether) {
    ScreensHarness h;
    h.removeDir = false;
    h.started();
    auto& o = h.options();
    h.tap(h.menu().optionsBtn);
    EXPECT_DOUBLE_EQ(app::SoundManager::channelVolume("Melo"), 0.5);
    ASSERT_TRUE(o.musicBtn->visible);
    EXPECT_FALSE(o.musicOffBtn->visible);

    struct Step {
        display::Picture* pressed;
        int on;
        double melo, click;
    };
    const std::vector<Step> steps = {
        {o.musicBtn, 0, 0.0, 0.0},    // off: the click is silent
        {o.musicOffBtn, 1, 0.3, 1.0}, // on: the click is heard
        {o.musicBtn, 0, 0.0, 0.0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("switching to " + std::to_string(s.on));
        int clicks = h.clicks();
        h.tap(*s.pressed);
        EXPECT_DOUBLE_EQ(app::SoundManager::channelVolume("Melo"), s.melo);
        EXPECT_DOUBLE_EQ(app::SoundManager::masterVolume, s.on);
        EXPECT_EQ(h.main->gameInfo.music, s.on);
        EXPECT_EQ(h.main->gameInfo.effects, s.on);
        EXPECT_EQ(o.musicBtn->visible, s.on == 1);
        EXPECT_EQ(o.musicOffBtn->visible, s.on == 0);
        auto saved = h.savedRecord();
        EXPECT_EQ(saved.music, s.on);
        EXPECT_EQ(saved.effects, s.on);
        ASSERT_EQ(h.clicks(), clicks + 1);
        EXPECT_DOUBLE_EQ(h.audio.last("Click")->volume, s.click);
    }
    auto dir = h.dir;
    h.main.reset();

    // After a restart the switch shows the saved look, and the music loop runs silent.
    ScreensHarness again(dir);
    again.started();
    EXPECT_FALSE(again.options().musicBtn->visible);
    EXPECT_TRUE(again.options().musicOffBtn->visible);
    EXPECT_DOUBLE_EQ(app::SoundManager::channelVolume("Melo"), 0.0);
    again.tap(again.menu().optionsBtn);
    again.tap(*again.options().musicOffBtn);
    EXPECT_DOUBLE_EQ(app::SoundManager::channelVolume("Melo"), 0.3);
}

TEST(FrontEnd, MainMenuButtonWithoutAGameOnlySwapsTheScreens) {
    ScreensHarness h;
    h.started();
    h.tap(h.menu().optionsBtn);
    h.menu().visible = false; // as if the options were reached from elsewhere
    h.tap(h.options().menuBtn);
    EXPECT_TRUE(h.menu().visible);
    EXPECT_FALSE(h.options().visible);
    EXPECT_FALSE(h.chapters().visible);
    EXPECT_FALSE(h.main->game);
}

TEST(FrontEnd, LeavingAGameWithACloseupOpenRemovesItsBackButtonAndAbandonsIt) {
    ScreensHarness h;
    h.started();
    h.main->gameInfo.curChapter = 3;
    auto& game = h.enter(4);
    auto gameAlive = game.token();
    auto& room = *game.room;
    h.tap(room.get<display::DisplayObject>("closeup_btn_1"));
    ASSERT_TRUE(room.backBtn);
    ASSERT_TRUE(room.closeup(1).shown());

    // The inventory bar's options button brings the options above the game.
    h.tap(engine::Inventory::_instance->options());
    ASSERT_TRUE(h.options().visible);
    h.chapters().initChapter(0); // the next visit must focus on the record's level again
    int clicks = h.clicks();
    h.tap(h.options().menuBtn);
    EXPECT_EQ(h.clicks(), clicks + 1);
    EXPECT_FALSE(room.backBtn);
    EXPECT_EQ(h.main->find("BackButton"), nullptr);
    EXPECT_FALSE(game.visible);
    EXPECT_FALSE(h.options().visible);
    EXPECT_TRUE(h.menu().visible);
    EXPECT_EQ(h.chapters().curChapter, 3);
    EXPECT_FALSE(h.stage.tapPoint(room.get<display::DisplayObject>("closeup_btn_1")));

    // Any card of the level select now starts a fresh game view.
    auto& chapters = h.openChapters();
    h.tap(*chapters.chapters[3]);
    EXPECT_TRUE(gameAlive.expired());
    ASSERT_TRUE(h.main->game);
    EXPECT_EQ(h.main->game->currentRoom, 4);
    EXPECT_TRUE(h.main->game->visible);
    EXPECT_FALSE(chapters.visible);
}
