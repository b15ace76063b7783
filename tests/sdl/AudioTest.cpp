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

TEST_F(Audio, LoadedSoundsStayWithinTheBudgetButNeverOneThatPlays) {
    for (const char* n : {"A", "B", "C", "D"})
        writeWav(scratch.dir() / (std::string(n) + ".wav"), 0.5);
    SdlAudio audio(scratch.dir());
    ASSERT_FALSE(audio.silent());
    auto music = audio.play("Music", 100, -1); // a loop, from a part of its samples
    ASSERT_NE(music, 0u);
    std::size_t one = audio.loadedBytes();
    ASSERT_GT(one, 0u);
    // Room for two sounds: each new one lets the least lately played idle one go.
    audio.setLoadedBudget(2 * one);
    for (const char* n : {"A", "B", "C"}) {
        auto h = audio.play(n, 0, 0);
        ASSERT_NE(h, 0u) << n;
        audio.stop(h);
    }
    EXPECT_TRUE(audio.loaded("Music"));
    EXPECT_TRUE(audio.loaded("C"));
    EXPECT_FALSE(audio.loaded("A"));
    EXPECT_FALSE(audio.loaded("B"));
    EXPECT_LE(audio.loadedBytes(), 2 * one);
    EXPECT_TRUE(audio.playing(music));
    // D lets C go, not the music that plays.
    auto d = audio.play("D", 0, -1);
    EXPECT_TRUE(audio.playing(d));
    EXPECT_TRUE(audio.playing(music));
    EXPECT_FALSE(audio.loaded("C"));
    // With every loaded sound playing, the budget gives way rather than cut one off.
    auto c = audio.play("C", 0, -1);
    EXPECT_TRUE(audio.playing(c));
    EXPECT_EQ(audio.loadedBytes(), 3 * one);
    audio.stop(c);
    // A sound let go loads again when played.
    audio.stop(music);
    auto a = audio.play("A", 50, 0);
    EXPECT_TRUE(audio.playing(a));
    EXPECT_TRUE(audio.loaded("A"));
    EXPECT_FALSE(audio.loaded("Music"));
    EXPECT_TRUE(audio.playing(d));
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
