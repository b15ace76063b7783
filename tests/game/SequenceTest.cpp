#include "Harness.h"

#include "StandInRoom.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "screens/Screens.h"

using namespace testing_support;

namespace {
// The level sequence on its own: every level is the stand-in room.
struct SequenceHarness : Harness {
    // The switch is process-wide, not a member. The base harness is complete before it is thrown,
    // and it is on before a test can call start or enter.
    SequenceHarness() { testing_support::useStandIns(true); }
};
} // namespace

TEST(Startup, FirstStartTalksToTheServicesInOrderAndShowsTheMenu) {
    Harness h;
    h.start();
    std::vector<std::string> fns;
    // Log calls are left out because only the order of the remaining service calls matters here.
    for (auto& c : h.native.calls)
        if (c.function != "qiv_log") fns.push_back(c.function);
    // An ASSERT, since the three index accesses below would run past the end of a shorter list.
    ASSERT_GE(fns.size(), 3u);
    EXPECT_EQ(fns[0], "qiv_init");
    EXPECT_EQ(fns[1], "qiv_submitExtraData");
    EXPECT_EQ(fns[2], "qiv_setUserInfo");
    auto info = nlohmann::json::parse(h.args("qiv_setUserInfo").at(0));
    EXPECT_EQ(info["user_level"], "1");
    EXPECT_EQ(info["user_buff"], "2");
    EXPECT_EQ(info["user_coin"], "0");
    EXPECT_EQ(nlohmann::json::parse(h.args("qiv_submitExtraData").at(0))["dataType"], 3);
    EXPECT_TRUE(h.main->menu->visible);
    EXPECT_FALSE(h.main->options->visible);
    // The start-up notice is on top, gone after two seconds.
    auto& top = h.main->childAt(h.main->numChildren() - 1);
    EXPECT_EQ(top.name, "GameAdvice");
    // 2100 ms is just past the notice's two seconds.
    h.advance(2100);
    EXPECT_EQ(h.main->find("GameAdvice"), nullptr);
}

TEST(Startup, TutorialLinesFollowTheLanguage) {
    for (int lang : {1, 2}) {
        Harness h;
        auto& m = h.start(lang);
        ASSERT_EQ(m.fontAry.size(), 7u);
        EXPECT_EQ(m.fontAry[1],
                  lang == 1 ? "First, tap on this statue to zoom in." : "首先，点击这个雕像。");
    }
}

// The first preferred locale the game speaks decides; Chinese in any script or region is 2.
TEST(Startup, LanguageFollowsThePreferredLocales) {
    // The list is walked in order and unknown languages are skipped. French before Chinese gives
    // 2, British English before Chinese gives 1, and a list with no spoken language, or an empty
    // one, falls back to 1.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"zh_CN"}, 2},          {{"zh-Hant_TW"}, 2},  {{"ZH"}, 2}, {{"en_GB", "zh_CN"}, 1},
        {{"fr_FR", "zh_CN"}, 2}, {{"de", "ja_JP"}, 1}, {{"C"}, 1},  {{}, 1},
    };
    // The message needs its own check for an empty list, because front() on an empty vector is
    // undefined.
    for (const auto& [locales, language] : cases)
        EXPECT_EQ(app::Main::languageFor(locales), language)
            << (locales.empty() ? "(none)" : locales.front());
}

TEST(Startup, HighChapterIsClampedInMemoryOnlyAndSilentRecordStartsSilent) {
    auto dir = tempDir("clamp");
    {
        // The inner scope ends this Storage before the harness opens the same folder.
        platform::Storage s(dir);
        app::GameRecord r;
        r.curChapter = 30;
        r.music = 0;
        r.effects = 0;
        s.write("saveData.dat", *app::SaveFile::frame(r.toJson()));
    }
    Harness h(dir);
    h.start();
    // Chapter 30 comes down to 21, one past the last level, while the file still says 30 until
    // something saves.
    EXPECT_EQ(h.main->gameInfo.curChapter, 21);
    EXPECT_EQ(app::SaveFile::load(*h.storage).curChapter, 30); // not saved yet
    EXPECT_FALSE(h.main->options->musicBtn->visible);
    EXPECT_TRUE(h.main->options->musicOffBtn->visible);
    // Music that is switched off still plays, at volume 0. Switching it on is then a matter of
    // volume and needs no new playback.
    const auto* melo = h.audio.last("Melo");
    ASSERT_TRUE(melo);
    EXPECT_FALSE(melo->stopped);
    EXPECT_DOUBLE_EQ(melo->volume, 0);
}

TEST(Startup, BackKeyOnlyAsksForTheExitDialogEachTime) {
    enum class Where { Menu, Room, Closeup };
    for (Where where : {Where::Menu, Where::Room, Where::Closeup}) {
        SCOPED_TRACE(static_cast<int>(where));
        SequenceHarness h;
        h.start();
        engine::Room* room = nullptr;
        if (where != Where::Menu) room = h.enter(4).room.get();
        if (where == Where::Closeup) h.tap(room->get<display::DisplayObject>("closeup_btn_1"));
        // Two presses in a row show that the first one leaves nothing behind that would swallow
        // the second.
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(h.events.backKey());
        EXPECT_EQ(h.calls("qiv_exit"), 2);
        auto reports = h.args("qiv_submitExtraData");
        // One report comes from start-up and one from each press: 1 + 2 = 3. The first is skipped
        // below, as it is not about the exit.
        ASSERT_EQ(reports.size(), 3u);
        EXPECT_EQ(nlohmann::json::parse(reports[1])["dataType"], 5);
        EXPECT_EQ(nlohmann::json::parse(reports[2])["dataType"], 5);
        EXPECT_EQ(h.main->menu->visible, where == Where::Menu);
        // The view is tested for null first, since no level has been entered in the menu case.
        EXPECT_EQ(h.main->game && h.main->game->visible, where != Where::Menu);
        if (where == Where::Closeup) {
            EXPECT_TRUE(room->closeup(1).shown());
            EXPECT_TRUE(room->backBtn);
        }
    }
}

TEST(Startup, BackgroundMutesAndFlushesSaves) {
    Harness h;
    h.start();
    h.main->gameInfo.tipsNum = 9;
    h.main->saveData();
    h.events.deactivate();
    EXPECT_DOUBLE_EQ(h.audio.globalVolume(), 0);
    // The test itself never flushes, so the 9 can only be on disk because going to the background
    // wrote it.
    EXPECT_EQ(app::SaveFile::load(*h.storage).tipsNum, 9); // on disk already
    h.events.activate();
    EXPECT_DOUBLE_EQ(h.audio.globalVolume(), 1);
    // Only the global volume went to 0 and back; the player's music setting was not touched.
    EXPECT_EQ(h.main->gameInfo.music, 1);
}

TEST(VideoReward, OnlyAPositiveResultGivesExactlyOneTip) {
    struct Case {
        const char* value;
        int tips;
    };
    // Read as an integer: a number counts by its whole part, any other text as 0.
    for (Case c : {Case{"1", 3}, Case{"3", 3}, Case{"0", 2}, Case{"", 2}, Case{"abc", 2},
                   Case{"-2", 2}, Case{"1.5", 3}, Case{" 2 ", 3}, Case{"+1", 3}, Case{"0.9", 2},
                   Case{"1abc", 2}, Case{"nan", 2}, Case{"inf", 2}}) {
        // A new game for each case, so that each one starts from 2 tips. A result of 3 must then
        // give 2 + 1 = 3 tips and not 5, and 0.9 has the whole part 0 and gives none.
        Harness h;
        h.start();
        int flushes = 0;
        // The dispatcher outlives this pass, so the listener is tied to an object that ends with
        // it. It is declared after the counter and so destroyed before it, which keeps the
        // captured reference valid.
        display::Lifetime listener;
        billing::GameDispatcher::dispatcher().addEventListener(
            "flush_tips_num", [&](const billing::GameEvent&) { ++flushes; }, &listener);
        billing::GameDispatcher::dispatcher().dispatchEvent(
            billing::GameEvent("video_result", std::string(c.value)));
        EXPECT_EQ(h.main->gameInfo.tipsNum, c.tips) << c.value;
        EXPECT_EQ(flushes, c.tips == 3 ? 1 : 0) << c.value;
        EXPECT_EQ(h.calls("qiv_toast"), c.tips == 3 ? 1 : 0) << c.value;
        EXPECT_EQ(h.savedRecord().tipsNum, c.tips) << c.value;
    }
}

TEST(Sequence, EnteringALevelRaisesMaxLevelAndReportsTheStart) {
    SequenceHarness h;
    h.start();
    // The highest level only ever rises: 5 becomes 7 on entering level 7, and entering level 3
    // afterwards leaves it at 7. The start is reported both times.
    h.main->gameInfo.maxLevel = 5;
    h.enter(7);
    EXPECT_EQ(h.main->gameInfo.maxLevel, 7);
    EXPECT_EQ(h.savedRecord().maxLevel, 7);
    h.enter(3);
    EXPECT_EQ(h.main->gameInfo.maxLevel, 7);
    EXPECT_EQ(h.args("qiv_startLevel"), (std::vector<std::string>{"7", "3"}));
    EXPECT_EQ(h.main->game->getCurAnswerState().size(), 6u);
    EXPECT_EQ(h.main->game->inventory->roomNum().text, "Level 3");
}

TEST(Sequence, LevelLabelIsTheSameInBothLanguages) {
    for (int lang : {1, 2}) {
        SequenceHarness h;
        h.start(lang);
        EXPECT_EQ(h.enter(12).inventory->roomNum().text, "Level 12") << lang;
    }
}

TEST(Sequence, EachGameViewIsNewAndTheOldOneIsGone) {
    SequenceHarness h;
    h.start();
    auto& g1 = h.enter(3);
    // Marks a step as done, so that the row of zeros further down proves a new list and not an
    // untouched old one.
    g1.passAnswer(0);
    display::Lifetime* first = &g1;
    // The token has to be taken while the first view lives. After the second enter, g1 and first
    // point to a destroyed object, and only the token may still be asked.
    auto alive = first->token();
    auto& g2 = h.enter(3);
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(g2.getCurAnswerState(), std::vector<int>(6, 0));
    // The end of the old view must not clear or keep the shared pointer that the new view has set.
    EXPECT_EQ(engine::Game::_instance, &g2);
}

TEST(Sequence, ANewGameViewStartsWithAnEmptyBarAndOpenSteps) {
    Harness h; // Room 2's own art: the handle is an item
    h.start();
    auto& g1 = h.enter(2);
    h.tap(g1.room->get<display::DisplayObject>("handle"));
    h.advance(700);
    ASSERT_TRUE(g1.inventory->hasItem("ItemHandle"));
    // Picking up the handle also completes step 0, so both the bar and the step list have
    // something to lose.
    ASSERT_EQ(g1.getCurAnswerState().at(0), -1);
    auto& g2 = h.enter(2);
    EXPECT_FALSE(g2.inventory->hasItem("ItemHandle"));
    // The slots are static and shared by every bar. Without a reset, the new view would hold
    // pointers to items of the old one.
    for (auto* slot : engine::Inventory::slots)
        EXPECT_EQ(slot, nullptr);
    // The expected row takes its length from the list itself, so the check does not depend on how
    // many steps level 2 has.
    EXPECT_EQ(g2.getCurAnswerState(), std::vector<int>(g2.getCurAnswerState().size(), 0));
}

TEST(Sequence, StepStatesFollowTheirRules) {
    SequenceHarness h;
    h.start();
    auto& g = h.enter(10); // 7 steps
    // A step is 0 while open, 1 once a tip has revealed it and -1 once the player has done it. The
    // first change sticks: step 2 is revealed and then passed and stays 1, step 3 is passed and
    // then asked for and stays -1.
    g.getAnswer(2);
    g.passAnswer(2);
    g.passAnswer(3);
    g.getAnswer(3);
    // Index 9 is past the 7 steps, and -1 turns into the largest unsigned value. Both must be
    // ignored without a write.
    g.passAnswer(9);
    g.getAnswer(static_cast<unsigned>(-1));
    EXPECT_EQ(g.getCurAnswerState(), (std::vector<int>{0, 0, 1, -1, 0, 0, 0}));
}

namespace {
// Opens close-up 1, pulls its lever, waits for it to close, then uses the door.
void finishStandInRoom(Harness& h) {
    // Looked up anew on each call, so the helper can run level after level. The room is destroyed
    // during the last wait, so the reference must not be used after it. A failed ASSERT leaves
    // this helper but not the test that called it.
    auto& room = *h.main->game->room;
    h.tap(room.get<display::DisplayObject>("closeup_btn_1"));
    ASSERT_TRUE(room.backBtn);
    h.tap(room.closeup(1).get<display::DisplayObject>("lever"));
    // The lever closes the close-up after 1000 ms, and only that return to the room makes doorOpen
    // visible, so the wait has to come before the next tap.
    h.advance(1100);
    ASSERT_FALSE(room.backBtn);
    h.tap(room.get<display::DisplayObject>("doorOpen"));
    h.advance(1800); // out of this room and into the next
}
} // namespace

TEST(Sequence, CompletingTheCurrentLevelCountsItOnceAndGoesOn) {
    SequenceHarness h;
    h.start();
    h.main->gameInfo.curChapter = 3; // level 4 is the current one
    h.enter(4);
    finishStandInRoom(h);
    EXPECT_EQ(h.main->gameInfo.curChapter, 4);
    EXPECT_EQ(h.main->game->currentRoom, 5);
    EXPECT_EQ(h.savedRecord().curChapter, 4);
    EXPECT_EQ(h.args("qiv_finishLevel"), (std::vector<std::string>{"4"}));
    EXPECT_EQ(h.args("qiv_startLevel"), (std::vector<std::string>{"4", "5"}));
    EXPECT_TRUE(h.audio.last("Success"));
    // A replayed level changes nothing, but the game goes on.
    h.enter(4);
    // The current level is now 4 + 1 = 5, so finishing level 4 again does not count.
    finishStandInRoom(h);
    EXPECT_EQ(h.main->gameInfo.curChapter, 4);
    EXPECT_EQ(h.main->game->currentRoom, 5);
}

TEST(Sequence, BackButtonClosesTheCloseupAndARoomCompletedWithOneOpenClosesIt) {
    SequenceHarness h;
    h.start();
    h.enter(4);
    auto& room = *h.main->game->room;
    h.tap(room.get<display::DisplayObject>("closeup_btn_1"));
    ASSERT_TRUE(room.backBtn);
    EXPECT_TRUE(room.closeup(1).shown());
    h.tap(*room.backBtn);
    EXPECT_FALSE(room.backBtn);
    EXPECT_FALSE(room.closeup(1).shown());
    h.tap(room.get<display::DisplayObject>("closeup_btn_1"));
    // Completes the room directly while the close-up is still open, which the door could not do.
    room.roomReady();
    EXPECT_FALSE(room.backBtn);
    EXPECT_FALSE(room.closeup(1).shown());
    // The button is a child of the main view, not of the room, so it would stay on screen if the
    // room did not take it away.
    EXPECT_EQ(h.main->find("BackButton"), nullptr);
    EXPECT_EQ(room.roomState, "over");
}

TEST(Sequence, TheBackButtonGoesBeforeTheExitZoomEvenWhenTheRoomKeepsItsView) {
    Harness h; // Room 1's tutorial keeps the statue close-up open until the screwdriver is taken
    h.start();
    h.advance(2100);
    auto& g = h.enter(1);
    h.tap(*g.intro);
    auto& room = *g.room;
    h.tap(room.get<display::DisplayObject>("closeup_btn_5"));
    ASSERT_TRUE(room.backBtn);
    // Only the button is checked afterwards, not the close-up, because this room may refuse to
    // leave that view.
    room.roomReady();
    EXPECT_FALSE(room.backBtn);
    EXPECT_EQ(h.main->find("BackButton"), nullptr);
}

TEST(Sequence, ZoomKeepsTheMiddleFixedAndRunsOnASnapshot) {
    SequenceHarness h;
    h.start();
    // Entered step by step, so that no time passes before the entry zoom is looked at.
    h.main->gotoGame();
    h.main->game->gotoRoom(5);
    auto& room = *h.main->game->room;
    EXPECT_TRUE(room.zoomShot);
    h.advance(400);
    EXPECT_GT(room.scaleX, 1);
    // (425, 270) stays where it is.
    auto p = room.localToGlobal({425, 270});
    // Holding the middle at scale s takes an offset of 425 x (1 - s). At 1.2 that is -85, and 425
    // x 1.2 - 85 is 425 again.
    EXPECT_NEAR(p.x, 425, 1e-6);
    EXPECT_NEAR(p.y, 270, 1e-6);
    // 900 ms after entry the zoom is over: the room is back at its own size, fully opaque, and the
    // snapshot is gone.
    h.advance(500);
    EXPECT_DOUBLE_EQ(room.scaleX, 1);
    EXPECT_DOUBLE_EQ(room.alpha, 1);
    EXPECT_FALSE(room.zoomShot);
}

TEST(Sequence, RatingPromptNeverBeforeLevelFourAndOnlyWithTheFlag) {
    SequenceHarness h;
    // The flag is on from the start, so the missing prompt in level 3 is due to the level alone.
    h.native.answers["qiv_getRateFlag"] = "true";
    h.start();
    h.enter(2);
    finishStandInRoom(h); // 2 -> 3
    EXPECT_EQ(h.main->find("RatePanel"), nullptr);
    finishStandInRoom(h); // 3 -> 4
    EXPECT_NE(h.main->find("RatePanel"), nullptr);
}

TEST(Sequence, InterstitialIsAskedForWithTheNewLevel) {
    SequenceHarness h;
    h.native.answers["qiv_getIntersFlag"] = "true";
    h.start();
    h.enter(6);
    finishStandInRoom(h);
    // The argument is the level being entered, 7, not the finished level 6.
    EXPECT_EQ(h.args("qiv_showInters"), (std::vector<std::string>{"7"}));
}

TEST(Sequence, AfterLevelTwentyTheEndScreenShowsOverTheMenu) {
    SequenceHarness h;
    h.native.answers["qiv_getIntersFlag"] = "true";
    h.start();
    h.enter(20);
    // Puts something in the bar, so that the later check can tell it is emptied on the way to the
    // end screen.
    engine::Inventory::addItem("ItemKey");
    finishStandInRoom(h);
    EXPECT_EQ(h.main->game->currentRoom, 21);
    EXPECT_FALSE(h.main->game->inventory->hasItem("ItemKey"));
    EXPECT_TRUE(h.main->menu->visible);
    EXPECT_FALSE(h.main->game->inventory->visible);
    // The last child is drawn on top, so the end screen covers the menu.
    EXPECT_EQ(h.main->childAt(h.main->numChildren() - 1).name, "EndPanel");
    EXPECT_TRUE(h.args("qiv_finishLevel").empty());
    // The flag is on, yet no interstitial is asked for, since no further level begins.
    EXPECT_TRUE(h.args("qiv_showInters").empty());
}

TEST(Sequence, NothingOfADiscardedRoomRunsAgain) {
    SequenceHarness h;
    h.start();
    h.enter(3);
    auto& room = *h.main->game->room;
    h.tap(room.get<display::DisplayObject>("closeup_btn_1"));
    h.tap(room.closeup(1).get<display::DisplayObject>("lever")); // closes itself in 1 s
    auto alive = room.token();
    h.enter(8); // the room goes while its close timer is pending
    EXPECT_TRUE(alive.expired());
    // Well past the 1000 ms at which the discarded close-up was due to close. A timer that still
    // ran would reach into the destroyed room.
    h.advance(2000);
    EXPECT_EQ(h.main->game->currentRoom, 8);
    EXPECT_EQ(h.main->find("BackButton"), nullptr);
}

TEST(Sequence, OddLevelsDoNotWritePastTheRoomList) {
    // The values lie on both sides of the levels 1 to 20: two below, the end screen's 21, the
    // number right after it and one far beyond.
    for (int odd : {-1, 0, 21, 22, 40}) {
        SequenceHarness h;
        h.start();
        h.enter(odd);
        auto& g = *h.main->game;
        g.gotoRoom(3); // drops the odd room's entry, if it has one
        EXPECT_EQ(g.currentRoom, 3) << odd;
        // The list is indexed by the level number itself, so room 3 is at index 3.
        EXPECT_EQ(g.rooms.at(3), g.room.get()) << odd;
    }
}

TEST(Sequence, ARoomCompletedDuringItsEntryZoomStillZoomsOutOnItsShot) {
    SequenceHarness h;
    h.start();
    h.main->gotoGame();
    h.main->game->gotoRoom(5);
    auto& room = *h.main->game->room;
    // The entry zoom is still running at 300 ms, so the exit zoom starts on top of it.
    h.advance(300);
    room.roomReady();
    auto* shot = room.zoomShot;
    ASSERT_TRUE(shot);
    h.advance(600); // past the end of the entry zoom
    // 900 ms after entry, the end of the entry zoom would have dropped the snapshot. It has to
    // stay, because the exit zoom is now using it.
    ASSERT_EQ(room.zoomShot, shot);
    EXPECT_TRUE(shot->visible);
    EXPECT_GT(room.scaleX, 1); // zooming out, not back in
    h.advance(400);
    EXPECT_EQ(h.main->game->currentRoom, 6);
}

TEST(Sequence, ARoomIsCompletedOnlyOnce) {
    SequenceHarness h;
    h.start();
    h.enter(5);
    auto& room = *h.main->game->room;
    room.roomReady();
    auto* shot = room.zoomShot;
    h.advance(400);
    double scale = room.scaleX;
    // The second call must neither take a new snapshot nor play the sound again nor start the zoom
    // over.
    room.roomReady(); // a close-up's late call, say
    EXPECT_EQ(room.zoomShot, shot);
    int successes = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (auto& p : h.audio.plays())
        successes += p.name == "Success";
    EXPECT_EQ(successes, 1);
    // A short step on purpose: a zoom that had been started over would still be near scale 1 and
    // fall below the value noted before.
    h.advance(20);
    EXPECT_GE(room.scaleX, scale); // the zoom goes on where it was
    h.advance(500);
    EXPECT_EQ(h.main->game->currentRoom, 6);
    // Level 6 appears once, so the second call did not queue a second change of level.
    EXPECT_EQ(h.args("qiv_startLevel"), (std::vector<std::string>{"5", "6"}));
}

TEST(VideoReward, ATipWonInALevelShowsOnTheBarAtOnce) {
    SequenceHarness h;
    h.start();
    auto& g = h.enter(4);
    EXPECT_EQ(g.inventory->tipsNum().text, "2");
    billing::GameDispatcher::dispatcher().dispatchEvent(
        billing::GameEvent("video_result", std::string("1")));
    // No time passes and the level stays the same between the event and this check, so the bar has
    // to follow the event itself.
    EXPECT_EQ(g.inventory->tipsNum().text, "3");
    EXPECT_EQ(h.savedRecord().tipsNum, 3);
}

TEST(Sequence, AHotspotOpensItsNumberedCloseupAndTheBackButtonClosesIt) {
    Harness h; // Room 2's own art: close-ups 1 to 4
    h.start();
    auto& room = *h.enter(2).room;
    // Close-up 4 comes before 1, so the number must come from the hotspot's name and not from the
    // order of opening.
    for (int k : {4, 1}) {
        h.tap(room.get<display::DisplayObject>("closeup_btn_" + std::to_string(k)));
        EXPECT_TRUE(room.closeup(k).shown()) << k;
        int buttons = 0;
        // Counted rather than looked up by name, since a lookup would not show a second button
        // left over from the earlier round.
        for (std::size_t i = 0; i < h.main->numChildren(); ++i)
            buttons += h.main->childAt(i).name == "BackButton";
        EXPECT_EQ(buttons, 1) << k;
        ASSERT_TRUE(room.backBtn);
        h.tap(*room.backBtn);
        EXPECT_FALSE(room.closeup(k).shown()) << k;
        EXPECT_FALSE(room.backBtn) << k;
        EXPECT_EQ(h.main->find("BackButton"), nullptr) << k;
    }
}

TEST(SaveData, WritesTheStoreThenTheFileAndTracesEveryField) {
    Harness h;
    {
        platform::Storage s(h.dir);
        // The store is filled before the start with a stale tip count and an entry the game does
        // not write, to see that a save replaces the first and keeps the second.
        s.write(app::Main::kStoreName, R"({"oldEntry":7,"tipsNum":0})");
    }
    h.start();
    h.main->gameInfo.tipsNum = 5;
    // Drops the lines traced during start-up, so that the first line left belongs to the save.
    h.traces.clear();
    h.main->saveData();
    // A save may still be waiting to be written, so it is pushed to disk before the file is read.
    h.storage->flush();
    ASSERT_FALSE(h.traces.empty());
    EXPECT_EQ(h.traces.front(), "Saving data!");
    for (const char* line : {"tipsNum: 5", "curChapter: 0", "maxLevel: 1", "showed: false"})
        EXPECT_TRUE(h.traced(line)) << line;
    // A missing file is read as JSON null. The next ASSERT then fails with a clear message, where
    // parsing an empty text would throw.
    auto store = nlohmann::json::parse(h.storage->read(app::Main::kStoreName).value_or("null"));
    ASSERT_TRUE(store.is_object());
    EXPECT_EQ(store["tipsNum"], 5);
    EXPECT_EQ(store["oldEntry"], 7); // entries are never deleted
    // Kept in a variable because items() only refers to its object; a temporary could be gone
    // while the loop still runs.
    auto fields = h.main->gameInfo.toObject();
    for (auto& [k, v] : fields.items())
        EXPECT_EQ(store[k], v) << k;
    // The store is only a mirror: without it the record still comes from the save file.
    std::filesystem::remove(h.storage->path(app::Main::kStoreName));
    EXPECT_EQ(h.savedRecord().tipsNum, 5);
}

namespace {
// Objects below `o` that carry the name of the object right above them: one name, two objects.
void sameNameAsParent(const display::DisplayObject& o, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < o.numChildren(); ++i) {
        const auto& c = o.childAt(i);
        // Unnamed objects are passed over, since an unnamed child in an unnamed parent would
        // otherwise count as a match.
        if (!c.name.empty() && c.name == o.name) out.push_back(c.name);
        sameNameAsParent(c, out);
    }
}
} // namespace

// A script addresses the screens, rooms and close-ups by their names: each name is one object,
// and that object answers for its art's states.
TEST(Startup, EveryViewIsOneObjectByItsName) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        Harness h;
        h.start();
        h.advance(2100);
        h.enter(level);
        std::vector<std::string> twice;
        sameNameAsParent(h.stage, twice);
        auto& room = *h.main->game->room;
        // Each close-up is searched by itself as well, as it need not be on the stage while it is
        // closed.
        for (auto& c : room.closeups)
            sameNameAsParent(*c, twice);
        EXPECT_EQ(twice, std::vector<std::string>{});
        EXPECT_EQ(room.states(), &room.scene);
        EXPECT_EQ(h.main->menu->states()->currentFrame(), 2);
    }
}
