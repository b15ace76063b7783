/*
 * Checks how the stage decides which object a point belongs to, and what events a pointer then
 * sends. A point is tested from the top object down, passing over what is hidden, masked away or
 * closed to the mouse. Press, release and click go to the object found and bubble up through its
 * parents, while the stage-wide events need no object under the pointer. tapPoint works the other
 * way round, from an object to a point that would hit it, and fingerprint tells whether the
 * visible scene has changed.
 */
#include "display/Stage.h"
#include "display/Picture.h"

#include <gtest/gtest.h>

using namespace display;

namespace {

// The parent owns the rectangle, so the returned reference is good while it stays in the tree.
// Calls made later put their rectangles on top of earlier ones, which the tests rely on for
// overlap.
FillRect& rect(DisplayObject& parent, const std::string& name, double x, double y, double w,
               double h) {
    auto& r = parent.addChild(std::make_unique<FillRect>(w, h, 0xffffff, name));
    r.x = x;
    r.y = y;
    return r;
}

// A picture whose painted shape is a disc of radius r around its origin.
std::shared_ptr<Manifest> disc(int r) {
    auto m = std::make_shared<Manifest>();
    m->root.name = "disc";
    StateArt s;
    s.ox = s.oy = -r;
    s.w = s.h = 2 * r;
    s.mask = {-r, -r, 2 * r, 2 * r, {}};
    // One bit per pixel, with rows padded to whole bytes: a radius of 40 gives 80 pixels, 10 bytes
    // a row and 800 bytes in all. The leftmost pixel is the highest bit, so pixel 10 is bit 0x20
    // of byte 1.
    int rowBytes = (2 * r + 7) / 8;
    s.mask.bits.assign(static_cast<std::size_t>(rowBytes * 2 * r), 0);
    for (int yy = 0; yy < 2 * r; ++yy)
        for (int xx = 0; xx < 2 * r; ++xx) {
            // Measured at pixel centres, which keeps the disc symmetric: for a radius of 40, the
            // first and last columns lie at -39.5 and 39.5.
            double dx = xx - r + 0.5, dy = yy - r + 0.5;
            if (dx * dx + dy * dy <= r * r)
                s.mask.bits[static_cast<std::size_t>(yy * rowBytes + xx / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (xx % 8));
        }
    m->root.states.push_back(s);
    return m;
}

// Logs events as type:target@currentTarget, so a bubbling event shows both where it began and
// which object is hearing it. The listeners keep a pointer to the recorder, so no event may be
// sent once it is gone.
struct Recorder {
    std::vector<std::string> log;
    void on(DisplayObject& o, const std::string& type) {
        o.addEventListener(type, [this, type](Event& e) {
            log.push_back(type + ":" + e.target->name + "@" + e.currentTarget->name);
        });
    }
};

} // namespace

TEST(HitTest, VisibilityAlphaAndMouseFlags) {
    Stage stage;
    auto& below = rect(stage, "below", 0, 0, 100, 100);
    auto& hidden = rect(stage, "hidden", 0, 0, 100, 100);
    hidden.visible = false;
    auto& ghost = rect(stage, "ghost", 200, 0, 100, 100);
    ghost.alpha = 0; // an invisible hotspot still takes taps
    rect(stage, "underPass", 400, 0, 100, 100);
    auto& pass = rect(stage, "pass", 400, 0, 100, 100);
    pass.mouseEnabled = false;
    auto& hiddenGroup = stage.addChild(std::make_unique<DisplayObject>("hiddenGroup"));
    rect(hiddenGroup, "inHiddenGroup", 600, 0, 100, 100);
    hiddenGroup.visible = false;

    struct Case {
        double x, y;
        const char* expect;
    };
    // At 50 the hidden rectangle lies on top but is skipped, and at 450 the one with the mouse
    // turned off lets the tap through. At 650 the child is visible itself, yet its hidden parent
    // rules it out. The last point is over nothing.
    for (Case c : {Case{50, 50, "below"}, Case{250, 50, "ghost"}, Case{450, 50, "underPass"},
                   Case{650, 50, nullptr}, Case{900, 500, nullptr}}) {
        DisplayObject* t = stage.hitTest(c.x, c.y);
        if (!c.expect)
            EXPECT_EQ(t, nullptr) << c.x;
        else
            EXPECT_EQ(t ? t->name : "(none)", c.expect) << c.x;
    }
    (void)below;
}

TEST(HitTest, InnermostNamedObjectAndMouseChildren) {
    Stage stage;
    auto& box = stage.addChild(std::make_unique<DisplayObject>("box"));
    box.x = 100;
    rect(box, "lid", 0, 0, 50, 50);
    rect(box, "", 50, 0, 50, 50); // anonymous paint belongs to the box
    auto& sealed = stage.addChild(std::make_unique<DisplayObject>("sealed"));
    sealed.mouseChildren = false;
    rect(sealed, "part", 300, 0, 50, 50);

    // The box starts at x 100, so 110 is 10 inside the lid and 160 falls on the unnamed rectangle,
    // which answers as its parent. The part at 310 is named, but its parent has mouseChildren off
    // and takes the hit itself.
    EXPECT_EQ(stage.hitTest(110, 10)->name, "lid");
    EXPECT_EQ(stage.hitTest(160, 10)->name, "box");
    EXPECT_EQ(stage.hitTest(310, 10)->name, "sealed");
}

TEST(HitTest, PaintedShapeNotBox) {
    Stage stage;
    auto asset = disc(40);
    auto& p = stage.addChild(std::make_unique<Picture>(asset, &asset->root));
    p.x = 400;
    p.y = 300;
    p.scaleX = p.scaleY = 2; // shape scales with the object
    EXPECT_EQ(stage.hitTest(400, 300), &p);
    // Scaled by 2, an offset of 70 is 35 in the picture's own units, inside the radius of 40. With
    // 35 on both axes the distance is about 49.5, outside the disc but still within the 80 by 80
    // box.
    EXPECT_EQ(stage.hitTest(400 + 70, 300), &p);
    EXPECT_EQ(stage.hitTest(400 + 70, 300 + 70), nullptr); // inside the box, outside the disc
}

TEST(HitTest, MaskClipsTapsAndTakesNone) {
    Stage stage;
    auto& below = rect(stage, "below", 0, 0, 400, 400);
    auto& big = rect(stage, "big", 0, 0, 300, 300);
    auto& m = rect(stage, "mask", 0, 0, 100, 100); // on top, but a mask is never tapped
    auto before = stage.fingerprint();
    big.setMask(&m);
    EXPECT_NE(stage.fingerprint(), before); // clipping changes what is seen
    EXPECT_EQ(stage.hitTest(50, 50), &big);
    // The mask reaches only to 100, so at 150 the big rectangle is clipped away and the tap falls
    // through to the one below.
    EXPECT_EQ(stage.hitTest(150, 150), &below);
}

TEST(Pointer, ClickNeedsPressAndReleaseOnTheSameObject) {
    Stage stage;
    auto& a = rect(stage, "a", 0, 0, 100, 100);
    auto& b = rect(stage, "b", 200, 0, 100, 100);
    Recorder r;
    r.on(a, ev::click);
    r.on(b, ev::click);
    r.on(b, ev::release);
    stage.pointerDown(10, 10);
    stage.pointerUp(210, 10); // released elsewhere: no click
    stage.pointerDown(210, 10);
    stage.pointerMove(220, 20);
    stage.pointerUp(220, 20);
    // The first release is heard by b although the press was on a, but it brings no click. In the
    // second round the press and release both land on b; the small move between them does not
    // spoil the click, which comes after the release.
    EXPECT_EQ(r.log, (std::vector<std::string>{"release:b@b", "release:b@b", "click:b@b"}));
}

TEST(Pointer, EventsBubbleToTheRootUntilStopped) {
    Stage stage;
    auto& group = stage.addChild(std::make_unique<DisplayObject>("group"));
    auto& item = rect(group, "item", 0, 0, 100, 100);
    Recorder r;
    r.on(item, ev::press);
    r.on(group, ev::press);
    r.on(stage, ev::press);
    stage.pointerDown(10, 10);
    EXPECT_EQ(r.log, (std::vector<std::string>{"press:item@item", "press:item@group",
                                               "press:item@stage"}));
    r.log.clear();
    // Stopping here keeps the event from climbing on to the stage; the recorder's earlier listener
    // on the same group still hears it.
    group.addEventListener(ev::press, [](Event& e) { e.stopPropagation(); });
    stage.pointerDown(10, 10);
    EXPECT_EQ(r.log, (std::vector<std::string>{"press:item@item", "press:item@group"}));
}

TEST(Pointer, StageListenersSeeMovesReleasesAndLeaveAnywhere) {
    Stage stage;
    std::vector<std::string> log;
    // Never added to the tree: it serves only as the last argument of the listeners. The stage has
    // no children, so no point below lands on one.
    DisplayObject dragger;
    stage.addEventListener(
        ev::stageMove, [&](Event& e) { log.push_back("move " + std::to_string(int(e.stageX))); },
        &dragger);
    stage.addEventListener(
        ev::stageRelease, [&](Event&) { log.push_back("up"); }, &dragger);
    stage.addEventListener(
        ev::stageLeave, [&](Event&) { log.push_back("leave"); }, &dragger);
    stage.pointerMove(5, 5);
    stage.pointerUp(900, 500);
    stage.pointerLeave();
    EXPECT_EQ(log, (std::vector<std::string>{"move 5", "up", "leave"}));
}

TEST(Pointer, TapPointFindsTheUncoveredPartOfAnObject) {
    Stage stage;
    auto& door = rect(stage, "door", 100, 100, 100, 100);
    auto& cover = rect(stage, "cover", 100, 100, 60, 100);
    auto p = stage.tapPoint(door);
    ASSERT_TRUE(p);
    // The cover hides x 100 to 160, including the door's middle at 150, so a usable point has to
    // come from the strip between 160 and 200.
    EXPECT_GE(p->x, 160);
    EXPECT_EQ(stage.hitTest(p->x, p->y), &door);
    cover.x = 0;
    // The cover is 60 wide, so it now spans 0 to 600 and leaves no free strip.
    cover.scaleX = 10; // now covers it all
    EXPECT_FALSE(stage.tapPoint(door));
}

TEST(Pointer, FingerprintChangesWithWhatIsSeen) {
    Stage stage;
    auto& a = rect(stage, "a", 0, 0, 10, 10);
    auto f0 = stage.fingerprint();
    // An unchanged scene must give the same value again, or a difference would prove nothing.
    EXPECT_EQ(stage.fingerprint(), f0);
    a.x = 1;
    auto f1 = stage.fingerprint();
    EXPECT_NE(f1, f0);
    a.visible = false;
    EXPECT_NE(stage.fingerprint(), f1);
}
