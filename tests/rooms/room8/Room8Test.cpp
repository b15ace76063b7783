/*
 * Plays level 8 headlessly by taps and checks its pictures, its bar, its sounds and its
 * walkthrough steps. The main chain leads from the chair to the shelf's handle, then through the
 * figure lock to a key, the cabinet's card and the door, with each helper starting where the one
 * before stopped. The monitors stand apart from that chain and can be used at any time. The lock
 * closes itself after a delay, so helpers and tests move the clock on before they touch the box
 * behind it. Tests of a single close-up usually add the items they need straight to the bar.
 */
#include "RoomFixture.h"

#include "museum/rooms/Room8.h"
#include "museum/rooms/room8/CloseupRoom8_3.h"
#include "museum/rooms/room8/CloseupRoom8_5.h"

#include <array>
#include <functional>

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room8;
using museum::rooms::room8::CloseupRoom8_3;
using museum::rooms::room8::CloseupRoom8_5;

namespace {

using Figures = std::array<int, 4>;
// As frames this is {1, 2, 3, 4}: the lock starts at {1, 4, 3, 2}, and two taps each on the second
// and fourth keys bring it here.
constexpr Figures kSolved = {CloseupRoom8_3::kTriangle, CloseupRoom8_3::kDiamond,
                             CloseupRoom8_3::kHexagon, CloseupRoom8_3::kCircle};

// Level 8 entered from the level select, with helpers that play it by real taps.
struct Level8 : testing_support::RoomFixture<Room8> {
    Level8() : RoomFixture(8) {}

    // An unchecked cast that depends on the room keeping this class as close-up 3.
    CloseupRoom8_3& drawer() { return static_cast<CloseupRoom8_3&>(room().closeup(3)); }
    bool shown(int k) { return room().closeup(k).shown(); }
    bool holds(const std::string& type) { return Inventory::_instance->hasItem(type); }
    // Adds an item to the bar and selects it.
    void hold(const std::string& type) {
        // Adds the item only when it is not in the bar yet, so calling this twice does not create
        // a second one. The coordinates are just a starting point for the item.
        if (!holds(type)) Inventory::addItem(type, 100, 100);
        select(type);
    }

    // The chain, each step from where the last one left the player.
    void takeChair() { tapRoom("chair"); }
    // The spot takes taps only after the chair has been taken: until then it is hidden.
    void placeChair() {
        select("ItemChair");
        tapRoom("chair_moved");
    }
    // Needs the chair in place, since the shelf's hotspot does not open its close-up without it.
    void takeHandle() {
        tapRoom("closeupbtn1");
        tapIn(1, "handle");
        tapBack();
    }
    // The first tap on the unsolved box brings up the lock, which is left open for the keys.
    void openLock() {
        tapRoom("closeup_btn_3");
        tapIn(3, "box_btn");
    }
    // Keys are numbered 1 to 4, and each tap turns one key one figure on.
    void press(int k, int times = 1) {
        for (int i = 0; i < times; ++i)
            h.tap(drawer().key(k));
    }
    // The second key goes from 4 round to 1 and on to 2, the fourth from 2 through 3 to 4; the
    // first and third already stand right. The last tap solves the lock.
    void solveLock() {
        press(2, 2);
        press(4, 2);
    }
    // Frames of the four keys in order, ready to be compared with the solved set in one go.
    Figures figures() {
        return {drawer().key(1).currentFrame(), drawer().key(2).currentFrame(),
                drawer().key(3).currentFrame(), drawer().key(4).currentFrame()};
    }
    void takeBoxKey() {
        openLock();
        solveLock();
        // While the lock is still shown it covers the box and would take the next tap. The extra
        // 20 moves the clock just past the moment it closes itself.
        h.advance(CloseupRoom8_3::kCloseMs + 20);
        tapIn(3, "box_btn");
        tapBack();
    }
    // Needs the key from the box. The first tap uses it on the closed cabinet, and only then can
    // the card behind be reached.
    void takeCard() {
        tapRoom("closeup_btn_2");
        select("ItemKeyRoom8");
        tapIn(2, "closed");
        tapIn(2, "card");
        tapBack();
    }
    // Works only while the door's close-up is open; fitting the second of the two parts closes it.
    void fit(const char* item, const char* spot) {
        select(item);
        tapIn(4, spot);
    }
    // The chain without the monitors. It stops with the handle and the card in the bar and the
    // door's close-up open.
    void toTheDoor() {
        takeChair();
        placeChair();
        takeHandle();
        takeBoxKey();
        takeCard();
        tapRoom("closeup_btn_4");
    }
    // Monitor m (1 to 4): whether its camera and its symbol are shown.
    std::pair<bool, bool> screen(int m) {
        // Monitors count from 1 and the table from 0. The first name of a row is the camera's
        // picture, the second the symbol's.
        auto& pics = CloseupRoom8_5::kScreens[static_cast<std::size_t>(m - 1)];
        return {in(5, pics[0]).visible, in(5, pics[1]).visible};
    }
};

} // namespace

TEST(Room8, StartsAsTheRoomIsFound) {
    Level8 l;
    auto& room = l.room();
    EXPECT_EQ(room.roomId, 8);
    EXPECT_EQ(room.closeups.size(), 5u);
    EXPECT_EQ(room.clickables.size(), 8u);
    EXPECT_EQ(l.h.main->game->getCurAnswerState().size(), 8u);
    for (const char* shown : {"chair", "handle", "closeupbtn1"})
        EXPECT_TRUE(l.obj(shown).visible) << shown;
    for (const char* hidden : {"door_open", "handle_placed", "locker_opened", "chair_moved"})
        EXPECT_FALSE(l.obj(hidden).visible) << hidden;
    // Two separate switches: the spot is hidden now, becomes visible but transparent when the
    // chair is taken, and gets its full alpha when the chair is put there.
    EXPECT_EQ(l.obj("chair_moved").alpha, 0);
    EXPECT_TRUE(l.in(2, "closed").visible);
    EXPECT_TRUE(l.in(3, "box_btn").visible);
    for (const char* hidden : {"box_open", "key", "puzzle_panel"})
        EXPECT_FALSE(l.in(3, hidden).visible) << hidden;
    // Transparent and not hidden, so these two spots can be tapped before anything has been
    // fitted.
    EXPECT_EQ(l.in(4, "handle").alpha, 0);
    EXPECT_EQ(l.in(4, "card").alpha, 0);
    for (int m = 1; m <= 4; ++m)
        EXPECT_EQ(l.screen(m), std::make_pair(false, false)) << "monitor " << m;
    EXPECT_EQ(l.figures(), (Figures{1, 4, 3, 2}));
    // The second and fourth keys stand wrong, so the level cannot begin with an open lock.
    EXPECT_NE(l.figures(), kSolved);
}

TEST(Room8, EachCloseupHotspotOpensItsCloseupAndCoversTheRoom) {
    Level8 l;
    // Without the chair under the shelf the first hotspot would stay shut and the loop would stop
    // there.
    l.takeChair();
    l.placeChair();
    // Written out and not built from the number, because the shelf's hotspot is spelled
    // differently from the other four.
    const std::pair<const char*, int> spots[] = {{"closeupbtn1", 1},
                                                 {"closeup_btn_2", 2},
                                                 {"closeup_btn_3", 3},
                                                 {"closeup_btn_4", 4},
                                                 {"closeup_btn_5", 5}};
    for (auto [spot, k] : spots) {
        SCOPED_TRACE(spot);
        l.tapRoom(spot);
        ASSERT_TRUE(l.shown(k));
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
        EXPECT_FALSE(l.shown(k));
        EXPECT_EQ(l.room().backBtn, nullptr);
    }
}

TEST(Room8, TheChairFliesFromWhereItStoodAndLeavesAnEmptySpotUnderTheShelf) {
    Level8 l;
    // Taking the chair hides this object but does not move it, so its position can still be read
    // after the tap.
    auto& chair = l.obj("chair");
    l.takeChair();
    auto* item = Level8::item("ItemChair");
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->x, chair.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(item->y, chair.y);
    EXPECT_FALSE(chair.visible);
    EXPECT_TRUE(l.obj("chair_moved").visible);
    EXPECT_EQ(l.obj("chair_moved").alpha, 0);
    EXPECT_TRUE(l.tappable(l.obj("chair_moved"))); // shows nothing, but takes presses
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0}));
}

TEST(Room8, TheChairStandsUnderTheShelfOnlyWhenItIsTheSelectedItem) {
    struct Case {
        const char* what;
        // Run after the chair has been taken, so the chair is in the bar in each case and only the
        // selection differs.
        std::function<void(Level8&)> select;
        bool placed;
    };
    const Case cases[] = {
        {"nothing selected", [](Level8&) {}, false},
        {"another item selected", [](Level8& l) { l.hold("ItemHandleRoom8"); }, false},
        {"the chair selected", [](Level8& l) { l.select("ItemChair"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level8 l;
        l.takeChair();
        c.select(l);
        l.tapRoom("chair_moved");
        // A refused tap leaves all four signs alone: the spot stays transparent, the chair stays
        // in the bar, no sound plays and the step remains open.
        EXPECT_EQ(l.obj("chair_moved").alpha, c.placed ? 1 : 0);
        EXPECT_EQ(l.holds("ItemChair"), !c.placed);
        EXPECT_EQ(l.plays("SFXRoom6Open"), c.placed ? 1 : 0);
        EXPECT_EQ(l.step(1), c.placed ? -1 : 0);
    }
}

// The shelf is out of reach until the chair stands under it; the transparent spot of the taken
// chair does not count.
TEST(Room8, TheShelfOpensOnlyOnceTheChairStandsUnderIt) {
    struct Case {
        const char* what;
        std::function<void(Level8&)> before;
        bool opens;
    };
    const Case cases[] = {
        {"the chair at the desk", [](Level8&) {}, false},
        {"the chair taken", [](Level8& l) { l.takeChair(); }, false},
        {"the chair placed",
         [](Level8& l) {
             l.takeChair();
             l.placeChair();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level8 l;
        c.before(l);
        // Counted beforehand because the preparation may click too; only the difference belongs to
        // the shelf.
        const int clicks = l.plays("Click");
        l.tapRoom("closeupbtn1");
        EXPECT_EQ(l.shown(1), c.opens);
        // The Back button appears together with a close-up, so a refused tap must not bring it up
        // either.
        EXPECT_EQ(l.room().backBtn != nullptr, c.opens);
        EXPECT_EQ(l.plays("Click") - clicks, c.opens ? 1 : 0);
    }
}

TEST(Room8, TheHandleIsTakenFromTheShelfOnce) {
    Level8 l;
    l.takeChair();
    l.placeChair();
    l.tapRoom("closeupbtn1");
    auto& handle = l.in(1, "handle");
    l.tapIn(1, "handle");
    auto* item = Level8::item("ItemHandleRoom8");
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->x, handle.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(item->y, handle.y);
    EXPECT_FALSE(handle.visible);
    EXPECT_FALSE(l.obj("handle").visible); // the room's copy on the shelf
    // A second tap has nothing to hit, so the handle cannot be taken twice.
    EXPECT_FALSE(l.tappable(handle));
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2}));
}

// Each tap moves a monitor on: off, camera (both pictures), symbol alone, off. Only monitor 4
// marks its step, each time it is switched on; no monitor touches another.
TEST(Room8, EachMonitorCyclesOffCameraSymbolOff) {
    for (int m = 1; m <= 4; ++m) {
        SCOPED_TRACE(m);
        // A new level for each monitor, so the other three are known to be off at the start.
        Level8 l;
        l.tapRoom("closeup_btn_5");
        // Camera first, symbol second, as they stand after the first, second and third tap.
        const std::pair<bool, bool> cycle[] = {{true, true}, {false, true}, {false, false}};
        // The second round shows that the cycle really starts over. In the message the last tap is
        // 1 * 3 + 2 + 1 = 6, the same number as the sounds expected below.
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < 3; ++i) {
                l.tapIn(5, "m" + std::to_string(m));
                EXPECT_EQ(l.screen(m), cycle[i]) << "tap " << round * 3 + i + 1;
                for (int other = 1; other <= 4; ++other) {
                    if (other == m) continue;
                    EXPECT_EQ(l.screen(other), std::make_pair(false, false));
                }
            }
        EXPECT_EQ(l.plays("SFXRoom8TV"), 6);
        EXPECT_EQ(l.step(3), m == 4 ? -1 : 0);
        // Monitor 4 is switched on twice in the two rounds, yet its step is listed once.
        EXPECT_EQ(l.doneSteps().size(), m == 4 ? 1u : 0u);
    }
}

// The symbols sit under the cameras: with both shown the camera is what the player sees, and
// the monitors' hotspots lie above every picture.
TEST(Room8, TheMonitorsTakeTheTapsWhateverTheyShow) {
    Level8 l;
    l.tapRoom("closeup_btn_5");
    for (int m = 1; m <= 4; ++m) {
        const std::string name = "m" + std::to_string(m);
        // Three taps cover the states off, both pictures and symbol alone, and leave the monitor
        // off again.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(l.hitAtMiddleOf(l.in(5, name)), name) << "after " << i << " taps";
            l.tapIn(5, name);
        }
        auto& pics = CloseupRoom8_5::kScreens[static_cast<std::size_t>(m - 1)];
        auto* scene = l.in(5, pics[0]).parent();
        // Children with a higher index are drawn later, so the camera's picture covers the symbol
        // while both are visible.
        EXPECT_GT(scene->childIndex(l.in(5, pics[0])), scene->childIndex(l.in(5, pics[1])));
    }
}

TEST(Room8, TheBoxShowsItsLockUntilItIsSolved) {
    Level8 l;
    l.openLock();
    EXPECT_TRUE(l.in(3, "puzzle_panel").visible);
    EXPECT_EQ(l.hitAtMiddleOf(l.in(3, "box_btn")), "puzzle_panel"); // the lock covers the box
    // Looking at the lock is not yet a step.
    EXPECT_TRUE(l.doneSteps().empty());
}

TEST(Room8, TheLockSolvesOnTheTapThatSetsTriangleDiamondHexagonCircle) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        bool solved;
    };
    // Most orders work because each key turns on its own. In the fourth case key 3 goes 4, 1, 2
    // and back to 3 on its last tap, key 2 has reached 2 by then, and the final tap puts key 4 on
    // 4.
    const Case cases[] = {
        {"shortest: two on the second, two on the fourth", {2, 2, 4, 4}, true},
        {"the fourth first, interleaved", {4, 2, 4, 2}, true},
        {"a full round of the first on the way", {1, 1, 1, 1, 2, 2, 4, 4}, true},
        {"the third round and back", {3, 2, 3, 2, 3, 4, 3, 4}, true},
        {"one short", {2, 2, 4}, false},
        {"the second one past the diamond", {2, 2, 2, 4, 4}, false},
        {"the first moved off the triangle", {1, 2, 2, 4, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level8 l;
        l.openLock();
        Figures expect{1, 4, 3, 2};
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // Looked at before each tap, so the lock may turn solved on the last tap of a case but
            // on none before it.
            ASSERT_FALSE(l.drawer().solved) << "solved early, at press " << i;
            const int k = c.presses[i];
            l.press(k);
            auto& f = expect[static_cast<std::size_t>(k - 1)];
            // Four figures with wrap-around: 1 becomes 2, while 4 gives 4 % 4 + 1 = 1.
            f = f % 4 + 1;
            EXPECT_EQ(l.figures(), expect) << "after press " << i;
        }
        EXPECT_EQ(l.plays("SFXRoom8Figures"), static_cast<int>(c.presses.size()));
        EXPECT_EQ(l.drawer().solved, c.solved);
        // The solving tap itself opens the box and shows the key, still behind the lock that has
        // yet to close.
        EXPECT_EQ(l.in(3, "box_open").visible, c.solved);
        EXPECT_EQ(l.in(3, "key").visible, c.solved);
        EXPECT_EQ(l.plays("SFXRoom7Door"), c.solved ? 1 : 0);
        EXPECT_EQ(l.step(4), c.solved ? -1 : 0);
    }
}

TEST(Room8, TheSolvedLockNoLongerTurnsAndClosesItsViewButNotTheDrawer) {
    Level8 l;
    l.openLock();
    l.solveLock();
    ASSERT_TRUE(l.drawer().solved);
    // The keys stop taking taps at once, while their panel stays up a little longer.
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(l.tappable(l.drawer().key(k))) << k;
    l.h.advance(CloseupRoom8_3::kCloseMs - 100);
    EXPECT_TRUE(l.in(3, "puzzle_panel").visible);
    // The two steps add up to 20 past the closing time: minus 100, plus 120. The lock is thus seen
    // on both sides of the moment it closes.
    l.h.advance(120);
    EXPECT_FALSE(l.in(3, "puzzle_panel").visible);
    EXPECT_TRUE(l.shown(3));
    EXPECT_TRUE(l.room().backBtn);
    EXPECT_EQ(l.figures(), kSolved);
    // Just the four taps of the solution; closing makes no such sound.
    EXPECT_EQ(l.plays("SFXRoom8Figures"), 4);
}

TEST(Room8, TheKeyComesWithTheNextTapOnTheBoxWhichThenNoLongerReacts) {
    Level8 l;
    l.openLock();
    l.solveLock();
    l.h.advance(CloseupRoom8_3::kCloseMs + 20);
    auto& key = l.in(3, "key");
    l.tapIn(3, "box_btn");
    auto* item = Level8::item("ItemKeyRoom8");
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->x, key.x - Inventory::kBarX);
    EXPECT_DOUBLE_EQ(item->y, key.y);
    EXPECT_FALSE(key.visible);
    // With the key taken the box is finished, so its hotspot is switched off and the lock cannot
    // be brought up again.
    EXPECT_FALSE(l.tappable(l.in(3, "box_btn")));
    EXPECT_FALSE(l.in(3, "puzzle_panel").visible);
    EXPECT_TRUE(l.in(3, "box_open").visible);
    // Solving the lock is step 4 and taking the key is step 5.
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{4, 5}));
    EXPECT_EQ(l.plays("Collect"), 1);
}

// Back while the lock is shown closes only the lock; the next Back closes the drawer.
TEST(Room8, BackFromTheLockReturnsToTheDrawerThenToTheRoom) {
    struct Case {
        const char* what;
        // What happens between showing the lock and the first Back.
        std::function<void(Level8&)> meanwhile;
    };
    const Case cases[] = {
        {"the lock unsolved", [](Level8&) {}},
        {"the lock solved, before it closes itself", [](Level8& l) { l.solveLock(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level8 l;
        l.openLock();
        c.meanwhile(l);
        l.tapBack();
        EXPECT_FALSE(l.in(3, "puzzle_panel").visible);
        EXPECT_TRUE(l.shown(3));
        // An assertion, because the next tap on Back needs the button to be there.
        ASSERT_TRUE(l.room().backBtn);
        l.tapBack();
        EXPECT_FALSE(l.shown(3));
        EXPECT_EQ(l.room().backBtn, nullptr);
        l.h.advance(CloseupRoom8_3::kCloseMs + 20); // a pending self-close changes nothing now
        EXPECT_FALSE(l.shown(3));
        // Going back to the drawer must not show the lock by itself; that takes a tap on the box.
        l.tapRoom("closeup_btn_3");
        EXPECT_FALSE(l.in(3, "puzzle_panel").visible);
    }
}

// The lock's self-close belongs to the drawer: leaving the level before it fires is safe.
TEST(Room8, LeavingTheLevelBeforeTheLockClosesIsSafe) {
    Level8 l;
    l.openLock();
    l.solveLock();
    // Leaves while the self-close is still pending. The check that follows confirms that the room
    // is already gone.
    l.h.main->game->gotoRoom(5);
    EXPECT_EQ(Room8::_instance, nullptr);
    // Runs to twice the delay, past the moment the lock was due to close. A timer left behind
    // would go off here, on a room that no longer exists.
    l.h.advance(2 * CloseupRoom8_3::kCloseMs);
}

TEST(Room8, TheCabinetOpensOnlyWithItsKeyAndGivesTheCardOnce) {
    for (const char* wrong : {"", "ItemHandleRoom8", "ItemCardRoom8"}) {
        SCOPED_TRACE(wrong);
        Level8 l;
        l.tapRoom("closeup_btn_2");
        if (*wrong) l.hold(wrong);
        l.tapIn(2, "closed");
        EXPECT_TRUE(l.in(2, "closed").visible);
        EXPECT_FALSE(l.obj("locker_opened").visible);
        // While the cabinet is shut the card behind it cannot be tapped.
        EXPECT_FALSE(l.tappable(l.in(2, "card")));
        EXPECT_EQ(l.plays("SFXRoom8Drawer"), 0);
    }
    Level8 l;
    l.tapRoom("closeup_btn_2");
    l.hold("ItemKeyRoom8");
    l.tapIn(2, "closed");
    EXPECT_FALSE(l.in(2, "closed").visible);
    EXPECT_TRUE(l.obj("locker_opened").visible);
    // The key is used up by the cabinet.
    EXPECT_FALSE(l.holds("ItemKeyRoom8"));
    EXPECT_EQ(l.plays("SFXRoom8Drawer"), 1);
    auto& card = l.in(2, "card");
    l.tapIn(2, "card");
    auto* item = Level8::item("ItemCardRoom8");
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->x, card.x - Inventory::kBarX);
    EXPECT_FALSE(card.visible);
    EXPECT_FALSE(l.tappable(card));
    // Step 6 alone: the key was put straight into the bar, so the lock's steps 4 and 5 were never
    // done.
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{6}));
}

// Handle and card go in either order; a spot tapped with a wrong item changes nothing. With
// both in place the door opens and its close-up closes, once.
TEST(Room8, HandleAndCardOpenTheDoorInEitherOrder) {
    struct Tap {
        const char* item; // nullptr: nothing selected
        const char* spot;
    };
    struct Case {
        const char* what;
        std::vector<Tap> taps;
    };
    const Case cases[] = {
        {"handle, then card", {{"ItemHandleRoom8", "handle"}, {"ItemCardRoom8", "card"}}},
        {"card, then handle", {{"ItemCardRoom8", "card"}, {"ItemHandleRoom8", "handle"}}},
        {"wrong items first",
         {{nullptr, "card"},
          {"ItemHandleRoom8", "card"},
          {"ItemCardRoom8", "handle"},
          {"ItemCardRoom8", "card"},
          {"ItemHandleRoom8", "handle"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level8 l;
        // Both parts are handed over directly, which is enough because the door's close-up opens
        // without any earlier step.
        for (const char* t : {"ItemHandleRoom8", "ItemCardRoom8"})
            Inventory::addItem(t, 100, 100);
        l.tapRoom("closeup_btn_4");
        // The test's own account of what has been fitted so far, against which the door is checked
        // after each tap.
        bool handleIn = false, cardIn = false;
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            SCOPED_TRACE(i);
            const Tap& t = c.taps[i];
            if (!t.item) {
                if (Inventory::selectedItem) l.h.tap(*Inventory::selectedItem); // deselects it
            } else if (Inventory::getSelectedType() != t.item) {
                l.select(t.item);
            }
            l.tapIn(4, t.spot);
            const std::string spot = t.spot, item = t.item ? t.item : "";
            // Once set, a flag stays set, just as a fitted part stays in the door. It changes only
            // when the right item meets its own spot, so the three wrong taps of the last case
            // leave both false.
            handleIn |= spot == "handle" && item == "ItemHandleRoom8";
            cardIn |= spot == "card" && item == "ItemCardRoom8";
            EXPECT_EQ(l.in(4, "handle").alpha, handleIn ? 1 : 0);
            EXPECT_EQ(l.in(4, "card").alpha, cardIn ? 1 : 0);
            EXPECT_EQ(l.holds("ItemHandleRoom8"), !handleIn);
            EXPECT_EQ(l.holds("ItemCardRoom8"), !cardIn);
            EXPECT_EQ(l.obj("handle_placed").visible, handleIn);
            EXPECT_EQ(l.obj("door_open").visible, handleIn && cardIn);
            // The close-up goes away on the very tap that fits the second part. That is the last
            // tap in each case, so none is aimed at a closed view.
            EXPECT_EQ(l.shown(4), !(handleIn && cardIn));
        }
        EXPECT_TRUE(l.obj("handle_placed").visible);
        EXPECT_TRUE(l.obj("door_open").visible);
        EXPECT_FALSE(l.shown(4));
        EXPECT_EQ(l.room().backBtn, nullptr);
        EXPECT_FALSE(l.holds("ItemHandleRoom8"));
        EXPECT_FALSE(l.holds("ItemCardRoom8"));
        // Counted over all taps of a case: wrong items are silent, and each part and the door are
        // heard once.
        EXPECT_EQ(l.plays("SFXRoom8Handle"), 1);
        EXPECT_EQ(l.plays("SFXRoom3Button"), 1);
        EXPECT_EQ(l.plays("SFXRoom8Door"), 1);
        // An open door does not end the room; it still has to be tapped.
        EXPECT_EQ(l.room().roomState, "play");
    }
}

TEST(Room8, TheOpenDoorCompletesTheRoomOnce) {
    Level8 l;
    l.toTheDoor();
    l.fit("ItemHandleRoom8", "handle");
    l.fit("ItemCardRoom8", "card");
    auto& door = l.obj("door_open");
    ASSERT_TRUE(door.visible);
    l.tapRoom("door_open");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(7), -1);
    // A second press given directly to the door, without a hit test, must not complete the room
    // again.
    display::Event again{display::ev::press};
    display::bubble(door, again);
    EXPECT_EQ(l.plays("Success"), 1);
    EXPECT_EQ(l.h.main->gameInfo.curChapter, 8);
    l.h.advance(900); // zoomed away
    // Completing level 8 leads on to room 9 once the clock has run far enough.
    EXPECT_EQ(l.h.main->game->currentRoom, 9);
}

TEST(Room8, EachActionMarksItsWalkthroughStep) {
    Level8 l;
    // Each list holds all steps done so far in ascending order, not in the order they were done.
    // Step 3 comes first here, and later steps are sorted in around it.
    l.expectSteps({
        {"the monitors, any time",
         [&] {
             l.tapRoom("closeup_btn_5");
             l.tapIn(5, "m4");
             l.tapBack();
         },
         {3}},
        {"the chair taken", [&] { l.takeChair(); }, {0, 3}},
        {"the chair placed", [&] { l.placeChair(); }, {0, 1, 3}},
        {"the handle", [&] { l.takeHandle(); }, {0, 1, 2, 3}},
        {"the lock",
         [&] {
             // The close-up is left open on purpose: the next entry waits for the lock to close
             // and takes the key from the same view.
             l.openLock();
             l.solveLock();
         },
         {0, 1, 2, 3, 4}},
        {"the box's key",
         [&] {
             l.h.advance(CloseupRoom8_3::kCloseMs + 20);
             l.tapIn(3, "box_btn");
             l.tapBack();
         },
         {0, 1, 2, 3, 4, 5}},
        {"the card", [&] { l.takeCard(); }, {0, 1, 2, 3, 4, 5, 6}},
        {"handle and card in the door (no step)",
         [&] {
             // Fitting both parts marks no step. It closes the view, so the last entry can tap the
             // open door in the room.
             l.tapRoom("closeup_btn_4");
             l.fit("ItemHandleRoom8", "handle");
             l.fit("ItemCardRoom8", "card");
         },
         {0, 1, 2, 3, 4, 5, 6}},
        {"the open door", [&] { l.tapRoom("door_open"); }, {0, 1, 2, 3, 4, 5, 6, 7}},
    });
}
