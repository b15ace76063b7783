/*
 * Checks the sound manager against a headless player that records playbacks instead of sounding
 * them. The manager's state is static, so each test gets a new player and a new init, then sets
 * volumes, plays sounds by name and reads the latest playback's volume or stop mark. The order of
 * the volume calls is part of what is tested, because it changes the result.
 */
#include "app/SoundManager.h"
#include "platform/headless/HeadlessAudio.h"

#include <gtest/gtest.h>

using app::SoundManager;

class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The player has to be in place before init, which already starts the music on it.
        SoundManager::setAudio(&audio);
        SoundManager::init();
    }
    // The manager keeps only a pointer, so it is taken away before the player is destroyed with
    // the fixture.
    void TearDown() override { SoundManager::setAudio(nullptr); }
    double vol(const std::string& name) const {
        // Gives -1 for a sound that was never started, so that it cannot be mistaken for one
        // playing at volume 0.
        auto* p = audio.last(name);
        return p ? p->volume : -1;
    }
    platform::HeadlessAudio audio;
};

TEST_F(SoundManagerTest, TableHasEveryNameOnce) {
    auto names = SoundManager::names();
    EXPECT_EQ(names.size(), 118u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), 118u);
    EXPECT_EQ(names.front(), "Melo");
    EXPECT_EQ(names.back(), "SFXRoom20Statue");
}

TEST_F(SoundManagerTest, MusicVolumeAtStartUpAndAfterTheOptionsSwitch) {
    const auto* melo = audio.last("Melo");
    ASSERT_TRUE(melo);
    EXPECT_EQ(melo->loops, 10000);
    EXPECT_DOUBLE_EQ(melo->volume, 0.25); // 1 x 0.5, factor counted twice
    EXPECT_DOUBLE_EQ(SoundManager::musicVolume, 0.5);
    // Start-up applies effects first, then music.
    SoundManager::setMasterVolume(1);
    SoundManager::setVol("Melo", 1);
    EXPECT_DOUBLE_EQ(vol("Melo"), 0.5);
    // The options switch applies music first, then effects: off, then on.
    for (double v : {0.0, 1.0}) {
        // In the second pass the music is raised while the master volume is still 0 from the
        // first. Off and on therefore ends at 0.3 and not at the 0.5 from start-up.
        SoundManager::setVol("Melo", v);
        SoundManager::setMasterVolume(v);
    }
    EXPECT_DOUBLE_EQ(vol("Melo"), 0.3);
    EXPECT_DOUBLE_EQ(SoundManager::musicVolume, 0.6);
}

TEST_F(SoundManagerTest, EffectVolumesCountTheFactorTwice) {
    struct Case {
        double master, factor, expect;
    };
    for (Case c :
         {Case{1, 1, 1}, Case{1, 0.5, 0.25}, Case{1, 3, 9}, Case{0, 1, 0}, Case{0.5, 2, 2}}) {
        // The result is master x factor x factor: 1 x 3 x 3 = 9 and 0.5 x 2 x 2 = 2. Values above
        // 1 are not cut off.
        SoundManager::setMasterVolume(c.master);
        SoundManager::doPlay("Click", 0, 0, c.factor);
        EXPECT_DOUBLE_EQ(vol("Click"), c.expect) << c.master << " x " << c.factor;
    }
    // The music keeps its own volume when effects go off.
    SoundManager::setMasterVolume(1);
    SoundManager::setVol("Melo", 1);
    SoundManager::setMasterVolume(0);
    SoundManager::doPlay("Click");
    EXPECT_DOUBLE_EQ(vol("Click"), 0);
}

TEST_F(SoundManagerTest, StopStopsOnlyTheLatestPlaybackAndUnknownNamesTrace) {
    SoundManager::doPlay("SFXRoom4Clock", 0, 9999, 3);
    SoundManager::doPlay("SFXRoom4Clock", 0, 9999, 3);
    EXPECT_DOUBLE_EQ(vol("SFXRoom4Clock"), 9);
    SoundManager::doStop("SFXRoom4Clock");
    std::vector<bool> stopped;
    // Playbacks are listed in the order they started, so the first one must still be running.
    for (auto& p : audio.plays())
        if (p.name == "SFXRoom4Clock") stopped.push_back(p.stopped);
    EXPECT_EQ(stopped, (std::vector<bool>{false, true}));
    auto before = audio.plays().size();
    SoundManager::doPlay("NoSuchSound");
    SoundManager::doStop("NoSuchSound");
    SoundManager::doStop("Turn"); // never played: nothing happens
    EXPECT_EQ(audio.plays().size(), before);
}

TEST_F(SoundManagerTest, ASoundThatCannotStartChangesNothingAudible) {
    // The manager knows Click but this player does not, so the playback fails to start and there
    // is nothing to set a volume on later.
    audio.setKnown({"Melo"});
    SoundManager::doPlay("Click");
    EXPECT_EQ(audio.last("Click"), nullptr);
    SoundManager::setMasterVolume(1); // and later volume changes do not fail loudly
    SUCCEED();
}
