#include "Helpers.h"
#include "display/Library.h"
#include "display/Picture.h"
#include "display/Trace.h"
#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <memory>

using namespace sdltest;
using display::FillRect;
using display::TextField;
using platform::sdl::SdlHost;

namespace {

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

bool greenish(Rgb c) {
    return c.g > 150 && c.r < 80 && c.b < 80;
}

struct Extent {
    int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Extent extentOf(const Pixels& p, bool (*match)(Rgb)) {
    Extent e;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (match(p.at(x, y))) {
                ++e.count;
                e.x0 = std::min(e.x0, x);
                e.y0 = std::min(e.y0, y);
                e.x1 = std::max(e.x1, x);
                e.y1 = std::max(e.y1, y);
            }
    return e;
}

TextField& addText(display::Stage& stage, const std::string& text, const std::string& align) {
    auto tf = std::make_unique<TextField>("label");
    tf->text = text;
    tf->size = 40;
    tf->color = 0x00ff00;
    tf->x = 500;
    tf->y = 300;
    tf->width = 400;
    tf->height = 60;
    tf->align = align;
    return stage.addChild(std::move(tf));
}

// A picture with three states, each a 20 x 20 pixel square of a 60 x 20 atlas shown as 10 x 10
// units (the art's scale 2): red, blue, then clear on the left and green on the right.
std::shared_ptr<display::Manifest> squaresArt(const std::filesystem::path& dir) {
    writePng(dir / "Squares_0.png", 60, 20, [](int x, int) {
        return x < 20 ? 0xffff0000u : x < 40 ? 0xff0000ffu : x < 50 ? 0x00000000u : 0xff00ff00u;
    });
    auto m = std::make_shared<display::Manifest>();
    m->name = "Squares";
    m->width = m->height = 10;
    m->atlases = {"Squares_0.png"};
    for (int i = 0; i < 3; ++i) {
        display::StateArt s;
        s.atlas = 0;
        s.ax = 20 * i;
        s.aw = s.ah = 20;
        s.w = s.h = 10;
        m->root.states.push_back(s);
    }
    display::Library::main().setDirectory(dir);
    return m;
}

class Render : public ::testing::Test {
  protected:
    void SetUp() override { display::Clock::main().reset(); }
    Scratch scratch;
};

TEST_F(Render, ShotHasTheFillAndTheTextWhereTheyAreAtAnyOutputSize) {
    for (auto [w, h] : {std::pair{960, 540}, {1920, 1080}, {1280, 720}, {700, 900}}) {
        SdlHost host(headless());
        host.stage().addChild(std::make_unique<FillRect>(480, 270, 0xff0000));
        addText(host.stage(), "HHHH", "left");
        Pixels p = shot(host, w, h);
        double sx = w / 960.0, sy = h / 540.0;
        auto px = [&](double x, double y) {
            return p.at(static_cast<int>(x * sx), static_cast<int>(y * sy));
        };
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_TRUE(px(240, 135).near(kRed)) << px(240, 135);
        EXPECT_TRUE(px(1, 1).near(kRed)) << px(1, 1);
        EXPECT_TRUE(px(478, 268).near(kRed)) << px(478, 268);
        EXPECT_TRUE(px(482, 272).near(kBlack)) << px(482, 272);
        EXPECT_TRUE(px(482, 100).near(kBlack)) << px(482, 100);
        EXPECT_TRUE(px(100, 272).near(kBlack)) << px(100, 272);
        // The text: green glyphs inside its box, from its left edge, and nowhere else.
        Extent e = extentOf(p, greenish);
        EXPECT_GT(e.count, 200 * sx * sy);
        EXPECT_GE(e.x0, 500 * sx - 1);
        EXPECT_LE(e.x0, 510 * sx);
        EXPECT_LE(e.x1, 900 * sx);
        EXPECT_GE(e.y0, 300 * sy - 1);
        EXPECT_LE(e.y1, 360 * sy);
        // Rasterised at the output size: glyph height grows with the output.
        EXPECT_GT(e.y1 - e.y0, 20 * sy);
    }
}

TEST_F(Render, TextAlignsInsideItsWidth) {
    struct Case {
        const char* align;
        double expectedMid;
    };
    for (auto c : {Case{"left", -1}, Case{"center", 700}, Case{"right", -2}}) {
        SdlHost host(headless());
        addText(host.stage(), "HH", c.align);
        Extent e = extentOf(shot(host), greenish);
        ASSERT_GT(e.count, 50) << c.align;
        if (c.expectedMid == -1) {
            EXPECT_LE(e.x0, 510) << c.align;
        } else if (c.expectedMid == -2) {
            EXPECT_GE(e.x1, 890) << c.align;
        } else {
            EXPECT_NEAR((e.x0 + e.x1) / 2.0, c.expectedMid, 4) << c.align;
        }
        EXPECT_GE(e.x0, 499);
        EXPECT_LE(e.x1, 900);
    }
}

TEST_F(Render, LongTextWrapsToTheFieldWidth) {
    SdlHost host(headless());
    auto& tf = addText(host.stage(), "HHH HHH HHH HHH HHH HHH HHH HHH", "left");
    Extent wrapped = extentOf(shot(host), greenish);
    EXPECT_LE(wrapped.x1, 900);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 60); // more than one line
    tf.wrap = false;
    Extent line = extentOf(shot(host), greenish);
    EXPECT_GT(line.x1, 905); // one line, running past the width
    EXPECT_LT(line.y1 - line.y0, 50);
}

TEST_F(Render, TransformsAlphaVisibilityAndMasks) {
    SdlHost host(headless());
    auto& stage = host.stage();
    // Nested: scaled 2 and turned a quarter: local (0..10, 0..20) lands on x 60..100, y 100..120.
    auto& turned = stage.addChild(std::make_unique<display::DisplayObject>());
    turned.x = 100;
    turned.y = 100;
    turned.scaleX = turned.scaleY = 2;
    turned.rotation = 90;
    turned.addChild(std::make_unique<FillRect>(10, 20, 0x0000ff));
    // Alpha multiplies down the tree: 0.5 x 0.5 of white over black.
    auto& faded = stage.addChild(std::make_unique<display::DisplayObject>());
    faded.x = 200;
    faded.alpha = 0.5;
    faded.addChild(std::make_unique<FillRect>(50, 50, 0xffffff)).alpha = 0.5;
    // Hidden subtree.
    auto& hidden = stage.addChild(std::make_unique<display::DisplayObject>());
    hidden.visible = false;
    hidden.addChild(std::make_unique<FillRect>(50, 50, 0xff0000)).x = 300;
    // Masked: only the part inside the mask shows, and the mask itself is not painted.
    auto& content = stage.addChild(std::make_unique<FillRect>(200, 200, 0x00ff00));
    content.x = content.y = 300;
    auto& mask = stage.addChild(std::make_unique<FillRect>(100, 50, 0xff0000));
    mask.x = 450;
    mask.y = 350;
    content.setMask(&mask);

    Pixels p = shot(host);
    EXPECT_TRUE(p.at(80, 110).near(kBlue)) << p.at(80, 110);
    EXPECT_TRUE(p.at(62, 118).near(kBlue)) << p.at(62, 118);
    EXPECT_TRUE(p.at(105, 110).near(kBlack)) << p.at(105, 110);
    EXPECT_TRUE(p.at(80, 125).near(kBlack)) << p.at(80, 125);
    EXPECT_TRUE(p.at(225, 25).near({64, 64, 64}, 3)) << p.at(225, 25);
    EXPECT_TRUE(p.at(325, 25).near(kBlack)) << p.at(325, 25);
    EXPECT_TRUE(p.at(470, 370).near(kGreen)) << p.at(470, 370);
    EXPECT_TRUE(p.at(320, 320).near(kBlack)) << p.at(320, 320);
    EXPECT_TRUE(p.at(470, 420).near(kBlack)) << p.at(470, 420);
    EXPECT_TRUE(p.at(520, 370).near(kBlack)) << p.at(520, 370); // mask area, no content

    // Masks nest: an inner mask is intersected with the outer one.
    auto& inner = content.addChild(std::make_unique<FillRect>(200, 200, 0x0000ff));
    auto& innerMask = stage.addChild(std::make_unique<FillRect>(30, 30, 0xffffff));
    innerMask.x = 440;
    innerMask.y = 340;
    inner.setMask(&innerMask);
    p = shot(host);
    EXPECT_TRUE(p.at(460, 360).near(kBlue)) << p.at(460, 360);
    EXPECT_TRUE(p.at(445, 345).near(kBlack)) << p.at(445, 345); // outside the outer mask
    EXPECT_TRUE(p.at(480, 360).near(kGreen)) << p.at(480, 360);
}

TEST_F(Render, PictureShowsItsCurrentStateFromTheAtlas) {
    auto art = squaresArt(scratch.dir());
    SdlHost host(headless());
    auto& pic = host.stage().addChild(std::make_unique<display::Picture>(art, &art->root));
    pic.x = 100;
    pic.y = 50;
    pic.scaleX = pic.scaleY = 4; // 40 x 40 units
    Pixels p = shot(host);
    EXPECT_TRUE(p.at(120, 70).near(kRed)) << p.at(120, 70);
    EXPECT_TRUE(p.at(101, 51).near(kRed)) << p.at(101, 51);
    EXPECT_TRUE(p.at(145, 70).near(kBlack)) << p.at(145, 70);
    pic.gotoAndStop(2);
    p = shot(host);
    EXPECT_TRUE(p.at(120, 70).near(kBlue)) << p.at(120, 70);
    p = shot(host, 1920, 1080);
    EXPECT_TRUE(p.at(240, 140).near(kBlue));
    EXPECT_TRUE(p.at(290, 140).near(kBlack));
    // Clear parts of the art let what is below show through.
    auto& white = host.stage().addChild(std::make_unique<FillRect>(960, 540, 0xffffff));
    host.stage().addChildAt(white, 0);
    pic.gotoAndStop(3);
    p = shot(host);
    EXPECT_TRUE(p.at(105, 70).near({255, 255, 255})) << p.at(105, 70);
    EXPECT_TRUE(p.at(135, 70).near(kGreen)) << p.at(135, 70);
}

TEST_F(Render, MissingAtlasDrawsNothingAndTraces) {
    auto art = squaresArt(scratch.dir());
    art->atlases = {"Gone.png"};
    std::vector<std::string> lines;
    display::setTraceSink([&](const std::string& l) { lines.push_back(l); });
    SdlHost host(headless());
    host.stage().addChild(std::make_unique<display::Picture>(art, &art->root)).x = 10;
    Pixels p = shot(host);
    shot(host);
    display::setTraceSink({});
    EXPECT_TRUE(p.at(15, 5).near(kBlack));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("Gone.png") != std::string::npos; }),
              1);
}

TEST_F(Render, SnapshotCapturesTheSubtreeAtItsNaturalSize) {
    SdlHost host(headless());
    auto& stage = host.stage();
    auto& source = stage.addChild(std::make_unique<display::DisplayObject>("room"));
    source.x = 200;
    source.scaleX = source.scaleY = 3; // left out of the snapshot
    source.alpha = 0.2;
    source.addChild(std::make_unique<FillRect>(50, 100, 0xff0000));
    source.addChild(std::make_unique<FillRect>(50, 100, 0x00ff00)).x = 50;
    auto snap = std::make_unique<display::Snapshot>(source, 100, 100, 0x0000ff);
    ASSERT_TRUE(snap->image);
    // Changing the source afterwards does not change the picture.
    source.removeChildren();
    source.visible = false;
    auto& shown = stage.addChild(std::move(snap));
    shown.x = 600;
    shown.y = 300;
    auto& piece = stage.addChild(std::make_unique<display::Snapshot>(
        static_cast<display::Snapshot&>(shown), display::Rect{50, 0, 50, 50}));
    piece.y = 400;
    // A snapshot that is not opaque keeps the clear parts clear.
    auto& clearSrc = stage.addChild(std::make_unique<display::DisplayObject>());
    clearSrc.addChild(std::make_unique<FillRect>(10, 10, 0xffffff));
    auto& clearSnap =
        stage.addChild(std::make_unique<display::Snapshot>(clearSrc, 40, 40, 0xff0000, false));
    clearSrc.visible = false;
    clearSnap.x = 800;

    Pixels p = shot(host);
    EXPECT_TRUE(p.at(625, 350).near(kRed)) << p.at(625, 350);
    EXPECT_TRUE(p.at(675, 350).near(kGreen)) << p.at(675, 350);
    EXPECT_TRUE(p.at(705, 350).near(kBlack)) << p.at(705, 350);
    EXPECT_TRUE(p.at(25, 425).near(kGreen)) << p.at(25, 425);
    EXPECT_TRUE(p.at(60, 425).near(kBlack)) << p.at(60, 425);
    EXPECT_TRUE(p.at(805, 5).near({255, 255, 255})) << p.at(805, 5);
    EXPECT_TRUE(p.at(830, 30).near(kBlack)) << p.at(830, 30);
}

// A copy of part of a subtree at the size it is shown (a room's copy of a close-up's puzzle): its
// image has only the pixels it shows, is drawn at once, and a redraw lets the old image go.
TEST_F(Render, SnapshotOfAnAreaIsDrawnAtItsShownSize) {
    SdlHost host(headless());
    auto& stage = host.stage();
    auto& source = stage.addChild(std::make_unique<display::DisplayObject>("zone"));
    source.x = 300; // left out, like its own scale
    source.scaleX = 2;
    source.addChild(std::make_unique<FillRect>(100, 100, 0xff0000));
    auto& right = source.addChild(std::make_unique<FillRect>(100, 100, 0x00ff00));
    right.x = 100;
    auto& copy = stage.addChild(
        std::make_unique<display::Snapshot>(source, display::Rect{100, 0, 100, 100}, 50, 25));
    auto* img = dynamic_cast<const platform::sdl::SdlImage*>(copy.image.get());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixelWidth, 50 * platform::sdl::Renderer::kSnapshotScale);
    EXPECT_EQ(img->pixelHeight, 25 * platform::sdl::Renderer::kSnapshotScale);
    source.visible = false;
    copy.x = 10;
    copy.y = 10;
    Pixels p = shot(host);
    EXPECT_TRUE(p.at(12, 12).near(kGreen)) << p.at(12, 12);
    EXPECT_TRUE(p.at(58, 33).near(kGreen)) << p.at(58, 33);
    EXPECT_TRUE(p.at(62, 20).near(kBlack)) << p.at(62, 20);

    // Redrawn from the whole zone: red on the left half now, and the old image is gone.
    std::weak_ptr<const display::Image> old = copy.image;
    source.visible = true;
    copy.redraw(source, {0, 0, 200, 100});
    source.visible = false;
    EXPECT_TRUE(old.expired());
    p = shot(host);
    EXPECT_TRUE(p.at(20, 20).near(kRed)) << p.at(20, 20);
    EXPECT_TRUE(p.at(50, 20).near(kGreen)) << p.at(50, 20);
    copy.redraw(source, {});
    EXPECT_FALSE(copy.image);
}

TEST_F(Render, DeviceOrTargetResetRestoresEveryTexture) {
    for (Uint32 type : {SDL_RENDER_DEVICE_RESET, SDL_RENDER_TARGETS_RESET}) {
        auto art = squaresArt(scratch.dir());
        SdlHost host(headless(1280, 720));
        auto& stage = host.stage();
        stage.addChild(std::make_unique<display::Picture>(art, &art->root)).scaleX = 8;
        addText(stage, "Hello", "center");
        auto& src = stage.addChild(std::make_unique<display::DisplayObject>());
        src.addChild(std::make_unique<FillRect>(30, 30, 0x00ff00));
        auto& snap = stage.addChild(std::make_unique<display::Snapshot>(src, 60, 60, 0x0000ff));
        snap.x = 200;
        snap.y = 200;
        auto& lines = stage.addChild(std::make_unique<display::LineLayer>());
        lines.lineStyle(6, 0xffff00);
        lines.moveTo(300, 100);
        lines.lineTo(400, 150);

        onePass(host);
        Pixels before = shot(host);
        ASSERT_GE(host.textureCount(), 3u);
        std::uint64_t resets = host.textureResets();
        SDL_Event e{};
        e.type = type;
        push(e);
        onePass(host);
        EXPECT_EQ(host.textureResets(), resets + 1);
        EXPECT_EQ(host.framesPresented(), 2u);
        Pixels after = shot(host);
        EXPECT_TRUE(before.rgba == after.rgba) << "event " << type;
        EXPECT_TRUE(after.at(215, 215).near(kGreen));
    }
}

TEST_F(Render, SaveShotWritesAPngOfTheAskedSize) {
    SdlHost host(headless());
    host.stage().addChild(std::make_unique<FillRect>(960, 540, 0x336699));
    auto file = scratch.dir() / "shot.png";
    ASSERT_TRUE(host.saveShot(file, 320, 180));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 180);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto* px = static_cast<std::uint8_t*>(rgb->pixels) + 90 * rgb->pitch + 160 * 4;
    EXPECT_TRUE((Rgb{px[0], px[1], px[2]}.near({0x33, 0x66, 0x99}, 2)));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
    EXPECT_FALSE(host.saveShot(scratch.dir() / "no" / "such" / "dir.png"));
}

} // namespace

namespace {

using display::DisplayObject;

// The frame the loop drew, as pixels.
Pixels frame(SdlHost& host) {
    Pixels p;
    EXPECT_TRUE(host.readFrame(p.w, p.h, p.rgba));
    return p;
}

struct Fade {
    DisplayObject* group;
    DisplayObject* clue;
};

// White ground; a group at half strength holding a red clue and, over it, an opaque blue door
// drawn as `door` says: a fill, a picture, or a snapshot covering the clue.
Fade fadeScene(display::Stage& stage, const std::string& door, const std::filesystem::path& dir) {
    stage.addChild(std::make_unique<FillRect>(960, 540, 0xffffff));
    auto& group = stage.addChild(std::make_unique<DisplayObject>("group"));
    group.x = 100;
    group.y = 100;
    group.alpha = 0.5;
    auto& clue = group.addChild(std::make_unique<FillRect>(40, 40, 0xff0000, "clue"));
    clue.x = clue.y = 30;
    if (door == "fill") {
        group.addChild(std::make_unique<FillRect>(100, 100, 0x0000ff));
    } else if (door == "picture") {
        // The squares' blue state, stretched over the clue: opaque, resampled.
        static std::shared_ptr<display::Manifest> art;
        art = squaresArt(dir);
        auto& pic = group.addChild(std::make_unique<display::Picture>(art, &art->root));
        pic.gotoAndStop(2);
        pic.scaleX = pic.scaleY = 10;
    } else {
        auto& src = stage.addChild(std::make_unique<DisplayObject>());
        src.addChild(std::make_unique<FillRect>(100, 100, 0x0000ff));
        auto snap = std::make_unique<display::Snapshot>(src, 100, 100, 0x0000ff);
        src.visible = false;
        group.addChild(std::move(snap));
    }
    // Something beside the door, so the group is more than one picture.
    group.addChild(std::make_unique<FillRect>(50, 50, 0x00ff00)).x = 150;
    return {&group, &clue};
}

TEST_F(Render, ATranslucentGroupFadesAsOneAndHidesWhatItsOwnPicturesCover) {
    const Rgb halfBlue{128, 128, 255}, halfGreen{128, 255, 128};
    for (const char* door : {"fill", "picture", "snapshot"}) {
        SCOPED_TRACE(door);
        SdlHost host(headless());
        auto f = fadeScene(host.stage(), door, scratch.dir());
        onePass(host);
        for (const Pixels& p : {shot(host), frame(host)}) {
            EXPECT_TRUE(p.at(150, 150).near(halfBlue)) << p.at(150, 150); // the clue hidden
            EXPECT_TRUE(p.at(190, 190).near(halfBlue)) << p.at(190, 190);
            EXPECT_TRUE(p.at(270, 120).near(halfGreen)) << p.at(270, 120);
            EXPECT_TRUE(p.at(50, 50).near({255, 255, 255})) << p.at(50, 50);
        }
        // Half the door moved off the clue: its uncovered half shows, faded like the rest.
        f.clue->x = -20;
        onePass(host);
        for (const Pixels& p : {shot(host), frame(host)}) {
            EXPECT_TRUE(p.at(90, 150).near({255, 128, 128})) << p.at(90, 150);
            EXPECT_TRUE(p.at(110, 150).near(halfBlue)) << p.at(110, 150);
        }
    }
}

TEST_F(Render, AFadedLayerKeepsSoftEdgesAndNests) {
    // Soft-edged art in an overlapping group keeps its clear parts clear; a faded group inside a
    // faded group fades by both.
    auto art = squaresArt(scratch.dir());
    SdlHost host(headless());
    auto& stage = host.stage();
    stage.addChild(std::make_unique<FillRect>(960, 540, 0xffffff));
    auto& outer = stage.addChild(std::make_unique<DisplayObject>());
    outer.alpha = 0.5;
    auto& pic = outer.addChild(std::make_unique<display::Picture>(art, &art->root));
    pic.gotoAndStop(3); // clear left half, green right half
    pic.scaleX = pic.scaleY = 10;
    auto& inner = outer.addChild(std::make_unique<DisplayObject>());
    inner.alpha = 0.5;
    inner.addChild(std::make_unique<FillRect>(40, 40, 0x000000)).x = 60;
    inner.addChild(std::make_unique<FillRect>(40, 40, 0x000000)).x = 80;
    onePass(host);
    for (const Pixels& p : {shot(host), frame(host)}) {
        EXPECT_TRUE(p.at(20, 50).near({255, 255, 255}, 2)) << p.at(20, 50);
        EXPECT_TRUE(p.at(55, 50).near({128, 255, 128})) << p.at(55, 50);
        // Black at a quarter over white.
        EXPECT_TRUE(p.at(110, 20).near({191, 191, 191})) << p.at(110, 20);
        // Where the two black squares overlap the inner group is no darker than elsewhere.
        EXPECT_TRUE(p.at(90, 20).near({128, 191, 128})) << p.at(90, 20);
        EXPECT_TRUE(p.at(70, 20).near({128, 191, 128})) << p.at(70, 20);
    }
    // Fading on draws the same layers, only fainter.
    std::uint64_t layers = host.renderStats().layers;
    outer.alpha = 0.25;
    onePass(host);
    EXPECT_EQ(host.renderStats().layers, layers);
    EXPECT_TRUE(frame(host).at(55, 50).near({191, 255, 191})) << frame(host).at(55, 50);
}

TEST_F(Render, AFrameRepaintsOnlyWhatChangedAndMatchesAFullShot) {
    auto art = squaresArt(scratch.dir());
    SdlHost host(headless(1280, 720));
    auto& stage = host.stage();
    auto& back = stage.addChild(std::make_unique<display::Picture>(art, &art->root));
    back.scaleX = 96; // the blue square stretched over the screen
    back.scaleY = 54;
    back.gotoAndStop(2);
    auto& item = stage.addChild(std::make_unique<display::Picture>(art, &art->root));
    item.x = 300.3;
    item.y = 200.7;
    item.scaleX = item.scaleY = 3;
    item.gotoAndStop(3);
    addText(stage, "Tips: 2", "left");
    onePass(host);
    const auto& st = host.renderStats();
    std::uint64_t painted = st.paintedPixels, resampled = st.resamples;
    EXPECT_EQ(frame(host).rgba, shot(host, 1280, 720).rgba);

    // A small move repaints a small area, with no new resampling.
    item.x += 7;
    onePass(host);
    EXPECT_LT(st.paintedPixels - painted, 1280u * 720 / 50);
    EXPECT_EQ(st.resamples, resampled);
    EXPECT_EQ(frame(host).rgba, shot(host, 1280, 720).rgba);

    // While it grows frame by frame it is resampled as drawn; at rest, once more to keep.
    for (int i = 1; i <= 5; ++i) {
        item.scaleX = item.scaleY = 3 + 0.3 * i;
        onePass(host);
    }
    EXPECT_LE(st.resamples, resampled + 1);
    onePass(host);
    item.y += 1;
    onePass(host);
    EXPECT_LE(st.resamples, resampled + 2);
    EXPECT_EQ(frame(host).rgba, shot(host, 1280, 720).rgba);

    // Changed order repaints too: the item goes below the backdrop.
    stage.addChildAt(item, 0);
    onePass(host);
    EXPECT_EQ(frame(host).rgba, shot(host, 1280, 720).rgba);
    std::uint64_t frames = host.framesPresented();
    item.x += 5; // hidden under the opaque backdrop: nothing to show
    onePass(host);
    EXPECT_EQ(host.framesPresented(), frames);
}

} // namespace

namespace {

// Pixels that differ in colour (a window's surface may have no alpha channel).
long colourDiffs(const Pixels& a, const Pixels& b) {
    if (a.w != b.w || a.h != b.h) return -1;
    long n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] ||
             a.rgba[i + 2] != b.rgba[i + 2];
    return n;
}

// A real window (the offscreen video driver's; without a GPU drawn in software into the window's
// own pixels): in full again at its new size after a resize, each picture resampled for it.
TEST_F(Render, AWindowFollowsAResize) {
    auto art = squaresArt(scratch.dir());
    platform::sdl::Options o;
    o.windowWidth = 640;
    o.windowHeight = 360;
    SdlHost host(o);
    auto& stage = host.stage();
    auto& back = stage.addChild(std::make_unique<display::Picture>(art, &art->root));
    back.scaleX = 96;
    back.scaleY = 54;
    back.gotoAndStop(2);
    auto& item = stage.addChild(std::make_unique<display::Picture>(art, &art->root));
    item.x = item.y = 100;
    item.scaleX = item.scaleY = 5;
    item.gotoAndStop(3);
    onePass(host);
    Pixels p = frame(host);
    ASSERT_EQ(p.w, 640);
    EXPECT_EQ(colourDiffs(p, shot(host, 640, 360)), 0);

    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 800, 450);
    std::uint64_t resampled = host.renderStats().resamples;
    onePass(host);
    p = frame(host);
    ASSERT_EQ(p.w, 800);
    EXPECT_EQ(colourDiffs(p, shot(host, 800, 450)), 0);
    EXPECT_GT(host.renderStats().resamples, resampled);
    EXPECT_TRUE(p.at(20, 20).near(kBlue)) << p.at(20, 20);
}

} // namespace

namespace {

TEST_F(Render, ASoftwareSnapshotIsItsTextureAloneAndFadesAsOne) {
    SdlHost host(headless());
    ASSERT_TRUE(host.softwareRenderer());
    auto& stage = host.stage();
    stage.addChild(std::make_unique<FillRect>(960, 540, 0xffffff));
    auto& src = stage.addChild(std::make_unique<display::DisplayObject>());
    src.addChild(std::make_unique<FillRect>(100, 100, 0x0000ff));
    auto& snap = stage.addChild(std::make_unique<display::Snapshot>(src, 100, 100, 0x000000));
    src.visible = false;
    auto* img = dynamic_cast<const platform::sdl::SdlImage*>(snap.image.get());
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->pixels.empty()) << "no copy on the processor";
    // Zoomed and faded, as a room's shot on entry.
    snap.scaleX = snap.scaleY = 1.5;
    snap.alpha = 0.5;
    onePass(host);
    for (const Pixels& p : {shot(host), frame(host)}) {
        Rgb c = p.at(p.w * 70 / 960, p.h * 70 / 540);
        EXPECT_TRUE(c.near({128, 128, 255}, 2)) << c;
    }
    // Once its image is gone, its texture makes the next shot of that size.
    auto textures = host.textureCount();
    stage.removeChild(snap);
    src.visible = true;
    auto& again = stage.addChild(std::make_unique<display::Snapshot>(src, 100, 100, 0x000000));
    src.visible = false;
    EXPECT_LE(host.textureCount(), textures);
    Pixels p = shot(host);
    EXPECT_TRUE(p.at(50, 50).near({0, 0, 255}, 0)) << p.at(50, 50);
    (void)again;
}

} // namespace
