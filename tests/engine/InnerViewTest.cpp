// Inner views of a close-up (a zoomed panel, a map): Back hides them before it closes the
// close-up. Played on a plain stand-in room of the tests.
#include "Harness.h"

#include "StandInRoom.h"
#include "engine/Game.h"

using display::DisplayObject;

namespace {

struct StandIn {
    StandIn() {
        testing_support::useStandIns(true);
        h.start(1);
        h.advance(2100);
        h.enter(6);
        auto& c = room().closeup(1);
        for (const char* n : {"panel", "map"}) {
            auto& v = c.scene.addChild(std::make_unique<display::Picture>(n));
            v.addChild(std::make_unique<display::FillRect>(850, 540, 0x202020));
            v.visible = false;
            c.addInnerView(n);
        }
    }
    engine::Room& room() { return *h.main->game->room; }
    DisplayObject& view(const char* n) { return room().closeup(1).get<DisplayObject>(n); }
    void open() { h.tap(room().get<DisplayObject>("closeup_btn_1")); }
    void back() {
        // A failed ASSERT leaves only this helper, which keeps the missing button from being
        // dereferenced; the calling test runs on.
        ASSERT_TRUE(room().backBtn) << "no back button";
        h.tap(*room().backBtn);
    }
    testing_support::Harness h;
};

} // namespace

TEST(InnerView, BackHidesOneViewAtATimeInTheOrderAddedThenClosesTheCloseup) {
    StandIn s;
    s.open();
    // The views are shown in the reverse of the order they were added, so the checks below tell
    // registration order from the order of showing.
    s.view("map").visible = true;
    s.view("panel").visible = true;
    s.back();
    EXPECT_FALSE(s.view("panel").visible);
    EXPECT_TRUE(s.view("map").visible);
    EXPECT_TRUE(s.room().closeup(1).shown());
    s.back();
    EXPECT_FALSE(s.view("map").visible);
    EXPECT_TRUE(s.room().closeup(1).shown());
    EXPECT_TRUE(s.room().backBtn);
    // Both views are hidden by now, so this third Back reaches the close-up itself and takes the
    // button away with it.
    s.back();
    EXPECT_FALSE(s.room().closeup(1).shown());
    EXPECT_FALSE(s.room().backBtn);
}

TEST(InnerView, CompletingTheRoomHidesTheViewsAndClosesTheCloseup) {
    StandIn s;
    s.open();
    s.view("panel").visible = true;
    s.view("map").visible = true;
    s.room().roomReady();
    EXPECT_FALSE(s.view("panel").visible);
    EXPECT_FALSE(s.view("map").visible);
    EXPECT_FALSE(s.room().closeup(1).shown());
    EXPECT_FALSE(s.room().backBtn);
    // Completing the room leads on to the next level, 6 + 1 = 7, once the zoom has run.
    s.h.advance(900);
    EXPECT_EQ(s.h.main->game->currentRoom, 7);
}

// A close-up that closes itself after a success closes, inner view and all.
TEST(InnerView, ASelfCloseClosesTheCloseupWithItsViewShown) {
    StandIn s;
    s.open();
    s.h.tap(s.room().closeup(1).get<DisplayObject>("lever"));
    // Shown only after the lever is pressed, so the view is up while the pending close runs out.
    // No Back is pressed here: the close has to hide the view itself.
    s.view("map").visible = true;
    s.h.advance(1100);
    EXPECT_FALSE(s.view("map").visible);
    EXPECT_FALSE(s.room().closeup(1).shown());
    EXPECT_FALSE(s.room().backBtn);
}
