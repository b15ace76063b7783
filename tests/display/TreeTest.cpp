/*
 * Checks the object tree: child order, ownership, lookup by name, coordinates and picture
 * playback. A child handed over as a unique_ptr belongs to its parent and moves with it, while one
 * added by reference is borrowed and stays with the caller. Either side of a borrowed link may be
 * destroyed first, and the other is then detached.
 */
#include "display/DisplayObject.h"
#include "display/Picture.h"

#include <gtest/gtest.h>

using namespace display;

namespace {
// Lists children from bottom to top, so the last name is the one in front.
std::vector<std::string> names(const DisplayObject& o) {
    std::vector<std::string> n;
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        n.push_back(o.childAt(i).name);
    return n;
}
} // namespace

TEST(Tree, AddingAChildAlreadyPresentMovesItToTheTop) {
    DisplayObject root;
    auto& a = root.addChild(std::make_unique<DisplayObject>("a"));
    root.addChild(std::make_unique<DisplayObject>("b"));
    // Declared after the root, so it is destroyed first and takes itself off the tree.
    DisplayObject borrowed("c");
    root.addChild(borrowed);
    EXPECT_EQ(names(root), (std::vector<std::string>{"a", "b", "c"}));
    root.addChild(a);
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "c", "a"}));
    root.addChild(borrowed);
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "a", "c"}));
    // Index 0 is the bottom; moving a child within its parent shifts the others without adding a
    // second entry.
    root.addChildAt(borrowed, 0);
    EXPECT_EQ(names(root), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(Tree, OwnershipTravelsWithTheChildAndBorrowedObjectsLeaveWhenDestroyed) {
    DisplayObject root, other;
    auto& a = root.addChild(std::make_unique<DisplayObject>("a"));
    other.addChild(a); // re-parented: `other` owns it now
    EXPECT_EQ(root.numChildren(), 0u);
    EXPECT_EQ(a.parent(), &other);
    // An owned child comes back as a unique_ptr to the same object, so the reference a stays
    // usable while `owned` holds it.
    auto owned = other.removeChild(a);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned.get(), &a);
    {
        DisplayObject borrowed("b");
        root.addChild(borrowed);
        EXPECT_EQ(root.numChildren(), 1u);
        EXPECT_EQ(root.removeChild(borrowed), nullptr); // not owned by the tree
        // Put back so that the end of the block destroys it while it is still a child.
        root.addChild(borrowed);
    }
    EXPECT_EQ(root.numChildren(), 0u); // destroyed while on the tree: it left
}

TEST(Tree, DestroyingAParentDetachesBorrowedChildren) {
    DisplayObject borrowed("kept");
    {
        DisplayObject parent;
        parent.addChild(borrowed);
    }
    EXPECT_EQ(borrowed.parent(), nullptr);
}

TEST(Tree, FindWalksPathsAndDepth) {
    DisplayObject root("root");
    auto& shelf = root.addChild(std::make_unique<DisplayObject>("shelf"));
    auto& inner = shelf.addChild(std::make_unique<DisplayObject>("inner"));
    auto& book = inner.addChild(std::make_unique<DisplayObject>("book"));
    EXPECT_EQ(root.find("book"), &book);
    EXPECT_EQ(root.find("shelf/inner/book"), &book);
    EXPECT_EQ(root.find("shelf/book"), &book); // deeper levels are searched when not direct
    EXPECT_EQ(root.find("nothing"), nullptr);
    EXPECT_EQ(root.find(""), nullptr);
}

TEST(Tree, GlobalAndLocalPointsRoundTripThroughTransforms) {
    DisplayObject root;
    auto& a = root.addChild(std::make_unique<DisplayObject>("a"));
    a.x = 100;
    a.y = 50;
    a.scaleX = 2;
    a.rotation = 90;
    auto& b = a.addChild(std::make_unique<DisplayObject>("b"));
    b.x = 10;
    // Scaling comes before rotation: b's x of 10 becomes 20, the quarter turn makes that (0, 20),
    // and adding a's place gives (100, 70). In the other order y would be 60.
    Point g = b.localToGlobal({0, 0});
    EXPECT_NEAR(g.x, 100, 1e-9); // rotated 90 degrees: x becomes y
    EXPECT_NEAR(g.y, 70, 1e-9);
    Point l = b.globalToLocal(g);
    EXPECT_NEAR(l.x, 0, 1e-9);
    EXPECT_NEAR(l.y, 0, 1e-9);
}

TEST(Tree, PictureStatesClampAndPlaybackLoopsInItsRange) {
    Clock::main().reset();
    Manifest m;
    m.root.name = "anim";
    // Ten empty states are enough, since playback depends on their number and not on any art.
    m.root.states.resize(10);
    auto asset = std::make_shared<Manifest>(m);
    // The root pointer must point into the shared manifest that the picture is given, not into the
    // local m it was copied from.
    Picture p(asset, &asset->root);
    EXPECT_EQ(p.totalFrames(), 10);
    p.gotoAndStop(99);
    EXPECT_EQ(p.currentFrame(), 10);
    p.gotoAndStop(0);
    EXPECT_EQ(p.currentFrame(), 1);
    // Both ends belong to the loop: starting at 6, the next frames are 7, then back to 5, 6 and 7.
    // Each advance below lasts exactly one frame.
    p.setLoop(5, 7);
    p.gotoAndPlay(6);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Clock::main().advance(1000.0 / Picture::kFrameRate);
        seen.push_back(p.currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{7, 5, 6, 7}));
    p.stop();
    Clock::main().advance(1000);
    EXPECT_EQ(p.currentFrame(), 7);
    Clock::main().reset();
}
