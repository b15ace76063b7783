/*
 * Checks dragging with the pointer: angleTo, RotateDrag and the plain Drag beneath the same kinds
 * of handlers, and the stage's watchLeave. Input goes in through the stage's pointer calls, as a
 * press, then moves, then a release or a leave. The tests read the outcome from the object's
 * rotation and from what the handlers recorded. The main rule is that a drag ends once, with a
 * reason, however it ends, and is deaf to the pointer afterwards.
 */
#include "display/Drag.h"
#include "display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace display;

namespace {

// A dial face on the stage with a hand: a 100 x 20 bar pointing right from its origin at
// (400, 300); a press at (450, 310) lands on it.
struct Dial {
    // The stage takes ownership of the face and the face of the hand; the raw pointers kept here
    // are for the tests to reach them.
    Dial() {
        face = &stage.addChild(std::make_unique<DisplayObject>("face"));
        auto& h = face->addChild(std::make_unique<FillRect>(100, 20, 0xffffff, "hand"));
        h.x = 400;
        h.y = 300;
        h.rotation = 0;
        hand = &h;
    }
    // Asks the tree rather than the hand pointer, which dangles once a case has destroyed the
    // hand.
    bool handThere() const { return face->childByName("hand") != nullptr; }

    // Puts back what a case took off.
    void restore() {
        // Has to come before the parent check: when the face itself was taken, this puts it back
        // on the stage and the next line then has nothing to do.
        if (taken) takenFrom->addChild(std::move(taken));
        if (face->parent() != &stage) stage.addChild(*face);
        face->visible = true;
    }

    DisplayObject elsewhere; // a tree that is not on the stage
    Stage stage;
    // Owns what a case removed, so the object stays alive off the stage and restore can return it
    // to takenFrom.
    std::unique_ptr<DisplayObject> taken;
    DisplayObject* takenFrom = nullptr;
    DisplayObject* face = nullptr;
    FillRect* hand = nullptr;
};

// Records what a drag reports. The handlers keep a pointer to this object, and destroying an
// active drag still calls end, so an Ends must be declared before the drag that uses it.
struct Ends {
    std::vector<Drag::End> seen;
    int begins = 0, turns = 0;
    // With no flag, each press is allowed. Otherwise the flag is read again at each question, so a
    // test can flip it after the drag is built.
    RotateDrag::Handlers handlers(bool* allowed = nullptr) {
        return {.allowed = [allowed] { return !allowed || *allowed; },
                .begin = [this](DisplayObject&) { ++begins; },
                .turn = [this](DisplayObject&) { ++turns; },
                .end = [this](Drag::End e) { seen.push_back(e); }};
    }
};

} // namespace

TEST(Drag, AngleToPointsTheXAxisAtTheStagePoint) {
    Stage stage;
    auto& parent = stage.addChild(std::make_unique<DisplayObject>("parent"));
    auto& o = parent.addChild(std::make_unique<DisplayObject>("o"));
    o.x = 100;
    o.y = 100;
    struct Case {
        Point at;
        double angle;
    };
    // Clockwise on screen: y grows downwards.
    for (Case c : {Case{{200, 100}, 0}, Case{{100, 200}, 90}, Case{{100, 0}, -90},
                   Case{{0, 100}, 180}, Case{{0, 0}, -135}, Case{{200, 200}, 45}})
        EXPECT_NEAR(angleTo(o, c.at), c.angle, 1e-9) << c.at.x << "," << c.at.y;
    // In the parent's frame: a parent turned by 90 degrees and scaled.
    parent.rotation = 90;
    // The scale is the same on both axes, so it changes distances but not the angle.
    parent.scaleX = parent.scaleY = 2;
    parent.x = 500;
    // Turning and doubling (100, 100) gives (-200, 200), and the parent's x of 500 makes that
    // (300, 200) on the stage. A step to the right on the stage is a step towards negative y
    // inside the turned parent, hence -90.
    Point origin = o.localToGlobal({0, 0});
    EXPECT_NEAR(angleTo(o, {origin.x + 10, origin.y}), -90, 1e-9);
    // A point on the origin keeps the angle there is.
    o.rotation = 33;
    // There is no direction from a point to itself. The origin worked out above still holds, since
    // turning o does not move its own origin.
    EXPECT_EQ(angleTo(o, origin), 33);
}

TEST(Drag, TheGrabbedObjectFollowsThePointerAnywhereUntilReleased) {
    Dial d;
    Ends ends;
    RotateDrag turn(ends.handlers());
    turn.add(*d.hand);
    d.hand->rotation = 0;
    d.stage.pointerDown(450, 310); // on the hand, a little below its axis
    EXPECT_EQ(turn.held(), d.hand);
    // The press itself already turns the hand towards the pointer: 50 right and 10 down of the
    // origin is about 11.3 degrees.
    EXPECT_NEAR(d.hand->rotation, std::atan2(10, 50) * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(ends.begins, 1);
    // Far from the hand, off its shape and across the stage.
    for (Point p : {Point{400, 20}, Point{10, 300}, Point{950, 530}, Point{400, 500}}) {
        d.stage.pointerMove(p.x, p.y);
        // angleTo works in the parent's frame, so the hand's own rotation does not feed back into
        // the expected value.
        EXPECT_NEAR(d.hand->rotation, angleTo(*d.hand, p), 1e-9);
    }
    // The last point of the loop, (400, 500), lies straight below the origin.
    EXPECT_NEAR(d.hand->rotation, 90, 1e-9);
    // Releasing does not turn the hand towards the release point, as the check for 90 after the
    // next move shows.
    d.stage.pointerUp(10, 10); // released anywhere
    EXPECT_EQ(ends.seen, std::vector<Drag::End>{Drag::End::Release});
    EXPECT_EQ(turn.held(), nullptr);
    d.stage.pointerMove(800, 300);
    EXPECT_NEAR(d.hand->rotation, 90, 1e-9);
    // Moves without a press turn nothing; a press elsewhere grabs nothing.
    d.stage.pointerDown(100, 100);
    d.stage.pointerMove(800, 300);
    d.stage.pointerUp(800, 300);
    EXPECT_NEAR(d.hand->rotation, 90, 1e-9);
    EXPECT_EQ(ends.begins, 1);
    EXPECT_EQ(ends.seen.size(), 1u);
}

// Every way a drag can end ends it once, with its reason, and no later move turns the hand.
TEST(Drag, EndsOnReleaseLeaveRemovalHidingAndDestruction) {
    using End = Drag::End;
    struct Case {
        const char* what;
        // Takes the drag's unique_ptr by reference so that a case can destroy the drag itself.
        std::function<void(Dial&, std::unique_ptr<RotateDrag>&)> act;
        End why;
    };
    const Case cases[] = {
        {"release far away", [](Dial& d, auto&) { d.stage.pointerUp(900, 10); }, End::Release},
        {"the pointer leaves the window", [](Dial& d, auto&) { d.stage.pointerLeave(); },
         End::Leave},
        {"the hand's parent taken off the stage",
         [](Dial& d, auto&) {
             d.takenFrom = &d.stage;
             d.taken = d.stage.removeChild(*d.face);
         },
         End::Removed},
        {"the hand itself taken off",
         [](Dial& d, auto&) {
             d.takenFrom = d.face;
             d.taken = d.face->removeChild(*d.hand);
         },
         End::Removed},
        {"the parent moved under a parent off the stage",
         [](Dial& d, auto&) { d.elsewhere.addChild(*d.face); }, End::Removed},
        {"the hand destroyed", [](Dial& d, auto&) { d.face->removeChildren(); }, End::Removed},
        {"the parent hidden, seen at the next move",
         [](Dial& d, auto&) {
             // Hiding alone is not what ends the drag here; the move that follows is what notices
             // it.
             d.face->visible = false;
             d.stage.pointerMove(400, 100);
         },
         End::Removed},
        {"the drag destroyed", [](Dial&, auto& drag) { drag.reset(); }, End::Destroyed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dial d;
        Ends ends;
        auto drag = std::make_unique<RotateDrag>(ends.handlers());
        drag->add(*d.hand);
        // Each case starts from a fresh dial with the hand already held.
        d.stage.pointerDown(450, 310);
        ASSERT_EQ(ends.begins, 1);
        c.act(d, drag);
        EXPECT_EQ(ends.seen, std::vector<End>{c.why});
        if (drag) {
            EXPECT_EQ(drag->held(), nullptr);
        }
        // Nothing more: not on the next release, nor on a leave.
        d.restore();
        double was = d.handThere() ? d.hand->rotation : 0;
        // A drag that was still active would turn the hand to 90 degrees here.
        d.stage.pointerMove(400, 500);
        d.stage.pointerUp(400, 500);
        d.stage.pointerLeave();
        EXPECT_EQ(ends.seen.size(), 1u);
        if (d.handThere()) {
            EXPECT_EQ(d.hand->rotation, was);
        }
    }
}

TEST(Drag, OnlyAllowedPressesOnTappableObjectsGrab) {
    Dial d;
    Ends ends;
    bool allowed = false;
    RotateDrag turn(ends.handlers(&allowed));
    turn.add(*d.hand);
    d.stage.pointerDown(450, 310);
    d.stage.pointerMove(400, 100);
    // The release closes the refused press, so that the next pointerDown counts as a new one.
    d.stage.pointerUp(400, 100);
    EXPECT_EQ(d.hand->rotation, 0);
    EXPECT_EQ(ends.begins, 0);
    EXPECT_TRUE(ends.seen.empty());
    allowed = true;
    // Now the handler would agree, but the hand no longer takes part in hit testing, so the press
    // never reaches it.
    d.hand->mouseEnabled = false;
    d.stage.pointerDown(450, 310);
    d.stage.pointerMove(400, 100);
    EXPECT_EQ(d.hand->rotation, 0);
    d.stage.pointerUp(400, 100);
    d.hand->mouseEnabled = true;
    d.stage.pointerDown(450, 310);
    EXPECT_EQ(ends.begins, 1);
    EXPECT_NE(d.hand->rotation, 0);
}

TEST(Drag, AnEndHandlerMayBeginTheNextDrag) {
    Stage stage;
    auto& a = stage.addChild(std::make_unique<FillRect>(50, 50, 0xffffff, "a"));
    int ends = 0, moves = 0;
    // Declared empty and filled below, because the end handler needs to refer to the drag that
    // holds it.
    std::unique_ptr<Drag> drag;
    drag = std::make_unique<Drag>(Drag::Handlers{.move = [&](Point) { ++moves; },
                                                 .end =
                                                     [&](Drag::End) {
                                                         // Begins again just after the first end; without the
                                                         // count, each release would start another drag.
                                                         if (++ends == 1) drag->begin(a, {1, 1});
                                                     }});
    drag->begin(a, {1, 1});
    // This one release ends the first drag but must not also end the one its handler begins.
    stage.pointerUp(5, 5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(drag->active());
    stage.pointerMove(6, 6);
    // One move from each of the two begins, which report their starting point, and one from
    // pointerMove. The release adds none.
    EXPECT_EQ(moves, 3);
    stage.pointerUp(6, 6);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(drag->active());
}

TEST(Drag, LeaveWatchesFireOnlyWhenTheObjectLeavesTheStage) {
    Stage stage;
    auto& group = stage.addChild(std::make_unique<DisplayObject>("group"));
    auto& other = stage.addChild(std::make_unique<DisplayObject>("other"));
    auto& item = group.addChild(std::make_unique<DisplayObject>("item"));
    Lifetime owner;
    int fired = 0;
    // The watch is on item, but it is item's ancestor that gets moved about below, so the stage
    // has to notice a whole subtree leaving.
    stage.watchLeave(
        item, [&] { ++fired; }, owner);
    stage.addChild(group); // to the top: still on the stage
    other.addChild(group); // under another parent on the stage
    group.addChild(std::make_unique<DisplayObject>("x"));
    group.removeChild(*group.childByName("x"));
    EXPECT_EQ(fired, 0);
    auto taken = other.removeChild(group);
    EXPECT_EQ(fired, 1);
    stage.addChild(std::move(taken));
    // The returned object is dropped, so group and item are destroyed here; the watch has been
    // used up and stays silent.
    stage.removeChild(*stage.childByName("group"));
    EXPECT_EQ(fired, 1); // once only
    {
        // This lifetime ends with the block, while g2 is still on the stage, and takes its watch
        // along.
        Lifetime gone;
        auto& g2 = stage.addChild(std::make_unique<DisplayObject>("g2"));
        stage.watchLeave(
            g2, [&] { ++fired; }, gone);
    }
    stage.removeChildren();
    EXPECT_EQ(fired, 1); // its owner went first
}
