// Compiled art on the SDL host: images decode once, ahead of need when asked, never under a
// picture that covers the screen, and their textures stay within the budget.
#include "Helpers.h"
#include "display/Library.h"
#include "display/Picture.h"
#include "display/Prefetch.h"
#include "platform/sdl/ImageStore.h"

#include <algorithm>

#include <memory>

using namespace sdltest;
using platform::sdl::SdlHost;

namespace {

class Load : public ::testing::Test {
  protected:
    void SetUp() override {
        display::Clock::main().reset();
        display::Library::main().setDirectory(MR_ASSET_DIR "/art");
    }
    // A compiled picture on the stage, in state `state`.
    static display::Picture& show(SdlHost& host, const std::string& name, int state = 1) {
        auto& p = host.stage().addChild(display::Library::main().create(name));
        p.gotoAndStop(state);
        return p;
    }
};

TEST_F(Load, CompiledArtDrawsItsOwnPixels) {
    SdlHost host(headless());
    show(host, "GameAdvice");
    Pixels p = shot(host);
    // The notice's dark background and its brass frame (at 130..830 x 70..470 units).
    EXPECT_LT(p.at(20, 520).r, 40);
    Rgb frame = p.at(480, 71);
    EXPECT_GT(frame.r, 120) << frame;
    EXPECT_GT(frame.r, frame.b + 50) << "brass is warm: " << frame;
    EXPECT_EQ(host.imagesDecoded(), host.imagesDecodedOnMainThread());
    EXPECT_GE(host.imagesDecoded(), 1u);
    // Drawn again, nothing is decoded again.
    auto before = host.imagesDecoded();
    shot(host);
    EXPECT_EQ(host.imagesDecoded(), before);
}

TEST_F(Load, PrefetchedImagesDecodeOffTheMainThread) {
    SdlHost host(headless());
    display::prefetchPicture("SampleScene");
    host.waitForDecodes();
    EXPECT_GT(host.imagesDecoded(), 0u);
    show(host, "SampleScene");
    Pixels ahead = shot(host);
    EXPECT_EQ(host.imagesDecodedOnMainThread(), 0u);

    // The same picture without prefetching looks the same.
    SdlHost cold(headless());
    show(cold, "SampleScene");
    Pixels now = shot(cold);
    EXPECT_GT(cold.imagesDecodedOnMainThread(), 0u);
    EXPECT_EQ(ahead.rgba, now.rgba);
}

TEST_F(Load, NothingUnderAFullScreenOpaquePictureIsDecoded) {
    SdlHost alone(headless());
    show(alone, "GameAdvice");
    Pixels expected = shot(alone);

    SdlHost host(headless());
    show(host, "SampleScene");
    show(host, "GameAdvice");
    Pixels p = shot(host);
    EXPECT_EQ(host.imagesDecoded(), alone.imagesDecoded());
    EXPECT_EQ(p.rgba, expected.rgba);
    // Once the cover goes, what was under it is drawn.
    host.stage().removeChild(host.stage().childAt(1));
    shot(host);
    EXPECT_GT(host.imagesDecoded(), alone.imagesDecoded());
}

TEST_F(Load, TexturesNotDrawnLatelyGoBeyondTheBudget) {
    SdlHost host(headless());
    const std::size_t budget = std::size_t(4) << 20;
    host.setTextureBudget(budget);
    // Two full-screen states of 1920 x 1080 pixels, each over the budget on its own.
    auto& advice = show(host, "GameAdvice");
    Pixels first = shot(host);
    std::size_t one = host.textureBytes();
    EXPECT_GT(one, budget);
    advice.gotoAndStop(2);
    shot(host);
    // The first state's texture went; the one drawn stays whatever the budget.
    EXPECT_LE(host.textureBytes(), one * 3 / 2);
    advice.gotoAndStop(1);
    auto decoded = host.imagesDecoded();
    EXPECT_EQ(shot(host).rgba, first.rgba);
    EXPECT_GT(host.imagesDecoded(), decoded) << "made again from its file";
}

} // namespace

namespace {

TEST_F(Load, PicturesHiddenUnderAnOpaqueOneAreNotDecoded) {
    // The notice, shrunk so it no longer covers the whole screen, over a smaller scene.
    auto scene = [](SdlHost& host, bool under) {
        if (under) {
            auto& s = show(host, "SampleScene");
            s.scaleX = s.scaleY = 0.5;
            s.x = 240;
            s.y = 135;
        }
        auto& cover = show(host, "GameAdvice");
        cover.scaleX = cover.scaleY = 0.9;
        cover.x = 48;
        cover.y = 27;
    };
    SdlHost alone(headless());
    scene(alone, false);
    Pixels expected = shot(alone);
    SdlHost host(headless());
    scene(host, true);
    Pixels p = shot(host);
    EXPECT_EQ(host.imagesDecoded(), alone.imagesDecoded());
    EXPECT_EQ(p.rgba, expected.rgba);

    // Textures made before the cover came are not held by it: past the budget they go.
    SdlHost later(headless());
    later.setTextureBudget(1);
    auto& s = show(later, "SampleScene");
    s.scaleX = s.scaleY = 0.5;
    s.x = 240;
    s.y = 135;
    shot(later);
    later.stage().removeChild(s);
    scene(later, true);
    EXPECT_EQ(shot(later).rgba, expected.rgba);
    EXPECT_EQ(later.textureBytes(), alone.textureBytes());
}

TEST_F(Load, PrefetchesPastTheBudgetWaitForRoom) {
    const std::string file = MR_ASSET_DIR "/art/SampleScene.mra";
    platform::sdl::ImageStore sizes(0);
    std::vector<int> images;
    std::size_t largest = 0;
    for (int i = 0; auto info = sizes.info(file, i); ++i)
        if (info->w > 0) {
            images.push_back(i);
            largest = std::max(largest, std::size_t(info->w) * std::size_t(info->h) * 4);
        }
    ASSERT_GE(images.size(), 3u);
    // Room for one image at a time.
    platform::sdl::ImageStore store(2, largest);
    for (int i : images)
        store.prefetch(file, i, largest);
    store.settle();
    EXPECT_EQ(store.decodes(), 1u);
    EXPECT_EQ(store.pending(), images.size() - 1);
    for (std::size_t k = 0; k < images.size(); ++k) {
        store.settle();
        EXPECT_TRUE(store.take(file, images[k])) << images[k];
        EXPECT_LE(store.aheadBytes(), largest);
    }
    EXPECT_EQ(store.decodesOnCall(), 0u) << "each one decoded ahead once there was room";
    EXPECT_EQ(store.pending(), 0u);
}

} // namespace
