#include "Helpers.h"
#include "platform/sdl/SdlAudio.h"

#include <cstdlib>

using namespace sdltest;
using platform::sdl::SdlAudio;

namespace {

class Audio : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        writeWav(scratch.dir() / "Click.wav", 0.5);
        writeWav(scratch.dir() / "Music.wav", 0.5);
    }
    void TearDown() override { SDL_Quit(); }
    Scratch scratch;
};

TEST_F(Audio, VolumeIsClampedToFullScale) {
    struct Case {
        double v;
        int mixer;
    };
    for (auto c : {Case{1, 128}, Case{0.5, 64}, Case{0.25, 32}, Case{0, 0}, Case{3, 128},
                   Case{1.01, 128}, Case{-1, 0}})
        EXPECT_EQ(SdlAudio::toMixer(c.v), c.mixer) << c.v;

    SdlAudio audio(scratch.dir());
    ASSERT_FALSE(audio.silent());
    auto h = audio.play("Click", 0, -1);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(audio.mixerVolume(h), 128); // a playback starts at full volume
    for (auto c : {Case{0.5, 64}, Case{7, 128}, Case{-2, 0}, Case{0.75, 96}}) {
        EXPECT_TRUE(audio.setVolume(h, c.v));
        EXPECT_EQ(audio.mixerVolume(h), c.mixer) << c.v;
    }
    audio.setGlobalVolume(0.5);
    EXPECT_EQ(audio.masterVolume(), 64);
    EXPECT_DOUBLE_EQ(audio.globalVolume(), 0.5);
    audio.setGlobalVolume(4);
    EXPECT_EQ(audio.masterVolume(), 128);
    audio.setGlobalVolume(0);
    EXPECT_EQ(audio.masterVolume(), 0);
}

TEST_F(Audio, AHandleWhosePlaybackEndedDoesNothing) {
    SdlAudio audio(scratch.dir());
    auto first = audio.play("Click", 0, -1);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(audio.playing(first));
    audio.stop(first);
    EXPECT_FALSE(audio.playing(first));
    EXPECT_FALSE(audio.setVolume(first, 0.5));
    EXPECT_EQ(audio.mixerVolume(first), -1);

    // The next playback takes the freed channel; the old handle must not reach it.
    auto second = audio.play("Music", 0, -1);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    audio.setVolume(second, 0.5);
    EXPECT_FALSE(audio.setVolume(first, 0.1));
    audio.stop(first);
    EXPECT_TRUE(audio.playing(second));
    EXPECT_EQ(audio.mixerVolume(second), 64);
    EXPECT_FALSE(audio.playing(0));
}

TEST_F(Audio, NamesOffsetsAndManyAtOnce) {
    SdlAudio audio(scratch.dir());
    EXPECT_TRUE(audio.has("Click"));
    EXPECT_FALSE(audio.has("Nothing"));
    EXPECT_FALSE(audio.has("../Click"));
    EXPECT_EQ(audio.play("Nothing", 0, 0), 0u);
    EXPECT_NE(audio.play("Music", 250, -1), 0u); // from the middle
    EXPECT_EQ(audio.play("Music", 900, 0), 0u);  // past the end
    // More at once than the channels first allocated: every one plays.
    std::vector<SdlAudio::Playback> all;
    for (int i = 0; i < SdlAudio::kChannels + 8; ++i)
        all.push_back(audio.play("Click", 10.0 * i, -1));
    for (auto h : all)
        EXPECT_TRUE(audio.playing(h));
}

TEST_F(Audio, FallsBackToTheDummyDriverWithoutADevice) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio(scratch.dir());
        // While the fallback opens, plays wait with what was asked of them.
        auto early = audio.play("Music", 0, -1);
        auto dropped = audio.play("Click", 0, -1);
        ASSERT_NE(early, 0u);
        EXPECT_TRUE(audio.setVolume(early, 0.5));
        audio.stop(dropped);
        audio.settle(true);
        EXPECT_FALSE(audio.opening());
        EXPECT_FALSE(audio.silent());
        EXPECT_TRUE(audio.playing(early));
        EXPECT_EQ(audio.mixerVolume(early), 64);
        EXPECT_FALSE(audio.playing(dropped));
        auto later = audio.play("Click", 0, -1);
        EXPECT_TRUE(audio.playing(later));
        EXPECT_EQ(audio.mixerVolume(later), 128);
    }
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
