#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room20.h"
#include "museum/rooms/room20/CloseupRoom20_1.h"
#include "museum/rooms/room20/CloseupRoom20_6.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room20;
using museum::rooms::room20::CloseupRoom20_1;
using museum::rooms::room20::CloseupRoom20_6;

namespace {

// Level 20 entered from the level select, played through real hit testing on the real art.
struct Level20 : testing_support::RoomFixture<Room20> {
    Level20() : RoomFixture(20) {}

    CloseupRoom20_1& cage() { return dynamic_cast<CloseupRoom20_1&>(room().closeup(1)); }
    CloseupRoom20_6& radio() { return dynamic_cast<CloseupRoom20_6&>(room().closeup(6)); }

    // An item as the chain would have given it.
    void give(const std::string& type) { Inventory::addItem(type, 400, 300); }
    void hold(const std::string& type) {
        if (!item(type)) give(type);
        if (Inventory::getSelectedType() != type) select(type);
    }
    int loopingPlays(const std::string& sound) {
        int n = 0;
        for (auto& p : h.audio.plays())
            n += p.name == sound && p.loops == 9999;
        return n;
    }
    bool stillPlaying(const std::string& sound) {
        for (auto& p : h.audio.plays())
            if (p.name == sound && !p.stopped) return true;
        return false;
    }

    // The cage's door: one move of stick `from` to place `to` of kind `k`.
    void move(char k, int from, int to) {
        tapIn(1, std::string("doorPuzzle/r") + k + std::to_string(from));
        tapIn(1, std::string("doorPuzzle/p") + k + std::to_string(to));
    }
    void toDoor() {
        tapRoom("closeup_btn_1");
        tapIn(1, "puzzleBtn");
    }
    void openCage() {
        toDoor();
        move('v', 4, 2);
        move('v', 7, 3);
        move('v', 8, 6);
        h.advance(600);
    }
    // The cage opened and both its things taken; the pliers in the bar.
    void pliers() {
        openCage();
        tapIn(1, "lampBtn");
        tapIn(1, "pliersBtn");
        tapBack();
    }
    void useOnUnit() {
        hold("ItemPliersRoom20");
        tapIn(2, "conBtn");
    }
    void bendHook() {
        hold("ItemHook");
        h.tap(*item("ItemPliersRoom20"));
        h.advance(700);
    }
    void necklace(int n) { tapIn(5, "p" + std::to_string(n)); }
    int necklaceState(int n) {
        return room().closeup(5).get("p" + std::to_string(n)).currentFrame();
    }
    void flareDown() {
        hold("ItemTubeSulfurFire");
        tapRoom("heliPad");
    }
    // What the radio does once the stars are sent (its own tests play it by taps).
    void paperSent() {
        radio().coordsSend = true;
        if (obj("smokeOnFire").visible) room().exitRoom();
    }
    DisplayObject& ladder() { return obj("heliAnim/heliBtn"); }
};

TEST(Room20, StartsAsTheRoomIsFound) {
    Level20 l;
    auto& room = l.room();
    l.expectLayout(20, 7, 10, 22);
    EXPECT_EQ(engine::Room20Hooks::instance, &room);
    EXPECT_FALSE(room.hookReady);
    EXPECT_FALSE(room.condReady);
    l.expectFound({{0,
                    {"kuka", "rope", "komin", "boxBtn", "heliPad"},
                    {"heliAnim", "smokeOnFire", "smokeGrenade", "statueOpen", "fuse", "siara",
                     "boxOpen", "windowOpen", "windowOpenLight", "airConOpen", "airConEmpty",
                     "cageOpen", "cageLightOff"}}});
    EXPECT_FALSE(room.starMap().visible);
    for (const char* shown : {"kuka", "rope", "komin", "boxBtn", "heliPad"})
        EXPECT_TRUE(l.tappable(l.obj(shown)) || !l.obj(shown).mouseEnabled) << shown;
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(l.tappable(l.obj("closeup_btn_" + std::to_string(k)))) << k;
    for (const char* hot : {"komin", "boxBtn", "heliPad"})
        EXPECT_TRUE(l.tappable(l.obj(hot))) << hot;
    // The cage's door and the necklaces as found, never already solved.
    EXPECT_EQ(l.cage().sticksOf('h'), (std::vector<int>{4, 5, 7, 8}));
    EXPECT_EQ(l.cage().sticksOf('v'), (std::vector<int>{4, 5, 7, 8}));
    const int necklaces[] = {2, 1, 1, 3};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(l.necklaceState(n), necklaces[n - 1]) << n;
    for (const char* c : {"open/c1", "open/c2", "open/c3"})
        EXPECT_EQ(l.room().closeup(5).get(c).currentFrame(), 4) << c;
}

// Either turned figure opens the cage: the vertical sticks moved, or the horizontal ones.
TEST(Room20, EitherTurnedFigureOpensTheCage) {
    struct Case {
        char kind;
        int from[3], to[3];
    };
    for (const Case& c : {Case{'v', {4, 7, 8}, {2, 3, 6}}, Case{'h', {4, 5, 7}, {9, 11, 12}}}) {
        SCOPED_TRACE(c.kind);
        Level20 l;
        l.toDoor();
        EXPECT_TRUE(l.in(1, "doorPuzzle").visible);
        EXPECT_FALSE(l.in(1, "puzzleBtn").visible);
        for (int i = 0; i < 3; ++i)
            l.move(c.kind, c.from[i], c.to[i]);
        EXPECT_EQ(l.step(2), -1);
        EXPECT_EQ(l.plays("SFXRoom3Safe"), 3);
        // Solved, the sticks take no more moves.
        const auto before = l.cage().sticksOf(c.kind);
        l.clickOn(l.in(1, std::string("doorPuzzle/r") + c.kind + std::to_string(c.to[0])));
        l.clickOn(l.in(1, std::string("doorPuzzle/p") + c.kind + std::to_string(c.from[0])));
        EXPECT_EQ(l.cage().sticksOf(c.kind), before);
        EXPECT_FALSE(l.in(1, "open").visible);
        l.h.advance(520);
        EXPECT_FALSE(l.in(1, "doorPuzzle").visible);
        for (const char* shown : {"bulbImage", "open", "pliersBtn", "lampBtn"})
            EXPECT_TRUE(l.in(1, shown).visible) << shown;
        EXPECT_TRUE(l.obj("cageOpen").visible);
        EXPECT_EQ(l.plays("SFXRoom20Cage"), 1);
    }
}

// Three moves that draw neither figure are undone 0.3 s later, and until then the sticks take
// no taps: a move made meanwhile is not half-counted towards the next try and then wiped.
TEST(Room20, AFailedTryIsUndoneAndTheSticksWaitForIt) {
    Level20 l;
    l.toDoor();
    auto& c = l.cage();
    // A stick goes only to a place of its own kind.
    l.tapIn(1, "doorPuzzle/rv4");
    l.tapIn(1, "doorPuzzle/ph1");
    EXPECT_EQ(c.sticksOf('v'), (std::vector<int>{4, 5, 7, 8}));
    EXPECT_EQ(c.sticksOf('h'), (std::vector<int>{4, 5, 7, 8}));
    EXPECT_EQ(c.curMoves, 0);
    l.move('v', 4, 1);
    l.move('h', 4, 1);
    l.move('v', 5, 2);
    EXPECT_EQ(c.curMoves, 0);
    EXPECT_EQ(c.sticksOf('v'), (std::vector<int>{1, 2, 7, 8})); // still in view a moment
    // During the wait a stick is not selected and a place takes nothing.
    l.clickOn(l.in(1, "doorPuzzle/rv7"));
    EXPECT_EQ(c.curSelection, nullptr);
    EXPECT_EQ(l.in<display::Picture>(1, "doorPuzzle/rv7").currentFrame(), 1);
    l.clickOn(l.in(1, "doorPuzzle/pv3"));
    EXPECT_EQ(c.curMoves, 0);
    l.h.advance(320);
    EXPECT_EQ(c.sticksOf('v'), (std::vector<int>{4, 5, 7, 8}));
    EXPECT_EQ(c.sticksOf('h'), (std::vector<int>{4, 5, 7, 8}));
    for (char k : {'h', 'v'})
        for (int n = 1; n <= 12; ++n) {
            const std::string s = std::to_string(n);
            EXPECT_EQ(l.in<display::Picture>(1, std::string("doorPuzzle/r") + k + s).currentFrame(),
                      1);
            EXPECT_EQ(l.in(1, std::string("doorPuzzle/p") + k + s).visible,
                      !l.in(1, std::string("doorPuzzle/r") + k + s).visible);
        }
    // Afterwards a fresh try counts from its first move and solves.
    l.move('v', 4, 2);
    l.move('v', 7, 3);
    EXPECT_EQ(c.curMoves, 2);
    l.move('v', 8, 6);
    EXPECT_EQ(l.step(2), -1);
    EXPECT_EQ(l.step(3), 0);
}

TEST(Room20, TheLampAndThePliersInEitherOrder) {
    for (bool lampFirst : {true, false}) {
        SCOPED_TRACE(lampFirst);
        Level20 l;
        l.openCage();
        const char* first = lampFirst ? "lampBtn" : "pliersBtn";
        const char* second = lampFirst ? "pliersBtn" : "lampBtn";
        l.tapIn(1, first);
        EXPECT_EQ(l.step(3), 0);
        l.tapIn(1, second);
        EXPECT_EQ(l.step(3), -1);
        EXPECT_TRUE(l.item("ItemLamp"));
        EXPECT_TRUE(l.item("ItemPliersRoom20"));
        EXPECT_TRUE(l.in(1, "lamp").visible);
        EXPECT_TRUE(l.in(1, "pliers").visible);
        EXPECT_FALSE(l.in(1, "bulbImage").visible);
        EXPECT_TRUE(l.obj("cageLightOff").visible);
        EXPECT_EQ(l.plays("SFXRoom20Bulb"), 1);
    }
}

// The pliers stay in the bar until they have both opened the unit and bent the hook.
TEST(Room20, ThePliersGoOnlyOnceBothUsesAreDone) {
    for (bool hookFirst : {true, false}) {
        SCOPED_TRACE(hookFirst);
        Level20 l;
        l.pliers();
        l.give("ItemHook");
        if (hookFirst) l.bendHook();
        l.tapRoom("closeup_btn_2");
        // Nothing but the pliers takes the cover off.
        l.tapIn(2, "conBtn");
        EXPECT_FALSE(l.in(2, "airConOpen").visible);
        l.useOnUnit();
        EXPECT_TRUE(l.in(2, "airConOpen").visible);
        EXPECT_TRUE(l.obj("airConOpen").visible);
        EXPECT_EQ(Inventory::getSelectedType(), "na");
        // Without the pliers selected again the unit stays shut.
        l.tapIn(2, "conBtn");
        EXPECT_FALSE(l.in(2, "airConEmpty").visible);
        l.useOnUnit();
        EXPECT_TRUE(l.in(2, "airConEmpty").visible);
        EXPECT_TRUE(l.obj("airConEmpty").visible);
        EXPECT_TRUE(l.in(2, "map").visible);
        EXPECT_TRUE(l.room().condReady);
        EXPECT_EQ(Inventory::getSelectedType(), "na");
        EXPECT_EQ(l.plays("SFXRoom20AC"), 2);
        EXPECT_EQ(l.item("ItemPliersRoom20") != nullptr, !hookFirst);
        if (!hookFirst) {
            l.tapBack();
            l.bendHook();
            EXPECT_FALSE(l.item("ItemPliersRoom20"));
            l.tapRoom("closeup_btn_2");
        }
        EXPECT_TRUE(l.item("ItemHookReady"));
        EXPECT_EQ(l.step(4), 0);
        l.tapIn(2, "conBtn");
        EXPECT_TRUE(l.item("ItemMapRoom20"));
        EXPECT_FALSE(l.in(2, "map").visible);
        EXPECT_EQ(l.step(4), -1);
        EXPECT_FALSE(l.tappable(l.in(2, "conBtn")) && l.in(2, "conBtn").mouseEnabled);
    }
}

// The map opens over whatever is shown; Back closes only the map, and the back button goes
// with it only when no close-up is open.
TEST(Room20, TheStarMapOpensFromTheBarOverAnyCloseUp) {
    for (bool inCloseup : {true, false}) {
        SCOPED_TRACE(inCloseup);
        Level20 l;
        l.give("ItemMapRoom20");
        l.h.advance(700);
        if (inCloseup) l.tapRoom("closeup_btn_5");
        l.h.tap(*l.item("ItemMapRoom20"));
        auto& map = l.room().starMap();
        EXPECT_TRUE(map.onStageVisible());
        EXPECT_EQ(&l.room().childAt(l.room().numChildren() - 1), &map);
        EXPECT_EQ(Inventory::getSelectedType(), "na");
        EXPECT_TRUE(l.item("ItemMapRoom20"));
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        ASSERT_TRUE(l.room().backBtn);
        l.tapBack();
        EXPECT_FALSE(map.visible);
        EXPECT_EQ(l.room().closeup(5).shown(), inCloseup);
        EXPECT_EQ(l.room().backBtn != nullptr, inCloseup);
        if (inCloseup) {
            l.tapBack();
            EXPECT_FALSE(l.room().closeup(5).shown());
            EXPECT_FALSE(l.room().backBtn);
        }
    }
}

// The map's stars lie as the sky view's do (one scale, one offset), so its figure is found there.
TEST(Room20, TheMapsStarsMatchTheSkyViewsStarField) {
    Level20 l;
    auto& map = l.room().starMap();
    auto& sky = l.room().closeup(3).get<DisplayObject>("view/stars");
    auto at = [](const DisplayObject& o) { return display::Point{o.x, o.y}; };
    auto m = [&](int n) { return at(display::need<DisplayObject>(map, "m" + std::to_string(n))); };
    auto s = [&](int n) { return at(display::need<DisplayObject>(sky, "s" + std::to_string(n))); };
    // Stars 1 and 5 lie far apart: they fix the scale.
    const double scale =
        std::hypot(m(5).x - m(1).x, m(5).y - m(1).y) / std::hypot(s(5).x - s(1).x, s(5).y - s(1).y);
    EXPECT_GT(scale, 0.5);
    EXPECT_LT(scale, 2.0);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(m(n).x - m(1).x, (s(n).x - s(1).x) * scale, 3);
        EXPECT_NEAR(m(n).y - m(1).y, (s(n).y - s(1).y) * scale, 3);
    }
}

TEST(Room20, TheFinishedHookFishesTheKeyFromTheChimney) {
    Level20 l;
    l.hold("ItemHookReady");
    l.tapRoom("komin");
    EXPECT_TRUE(l.obj("komin").visible);
    EXPECT_FALSE(l.item("ItemKeyRoom20"));
    // The rope tied to the bent hook in the bar finishes it.
    l.give("ItemRopeRoom20");
    l.hold("ItemHookReady");
    l.h.tap(*l.item("ItemRopeRoom20"));
    EXPECT_FALSE(l.item("ItemHookReady"));
    EXPECT_FALSE(l.item("ItemRopeRoom20"));
    l.hold("ItemHookComplete");
    l.tapRoom("komin");
    EXPECT_FALSE(l.obj("komin").visible);
    EXPECT_FALSE(l.item("ItemHookComplete"));
    EXPECT_TRUE(l.item("ItemKeyRoom20"));
    EXPECT_EQ(l.step(5), -1);
}

TEST(Room20, OnlyTheCaneOpensTheBoxWhoseFuseAndSulfurMakeTheFlare) {
    Level20 l;
    l.tapRoom("boxBtn");
    l.hold("ItemHook");
    l.tapRoom("boxBtn");
    EXPECT_FALSE(l.obj("boxOpen").visible);
    l.hold("ItemGoatLeg");
    l.tapRoom("boxBtn");
    EXPECT_TRUE(l.obj("boxOpen").visible);
    EXPECT_TRUE(l.obj("fuse").visible);
    EXPECT_TRUE(l.obj("siara").visible);
    EXPECT_FALSE(l.item("ItemGoatLeg"));
    EXPECT_EQ(l.plays("SFXRoom20Crate"), 1);
    EXPECT_EQ(l.step(10), 0);
    l.tapRoom("boxBtn");
    EXPECT_TRUE(l.item("ItemFuseRoom20"));
    EXPECT_TRUE(l.item("ItemSulfur"));
    for (const char* gone : {"fuse", "siara", "boxBtn"})
        EXPECT_FALSE(l.obj(gone).visible) << gone;
    EXPECT_TRUE(l.obj("boxOpen").visible);
    EXPECT_EQ(l.step(10), -1);
    // With the tube they make the flare.
    l.hold("ItemTube");
    l.h.tap(*l.item("ItemSulfur"));
    l.hold("ItemTubeSulfur");
    l.h.tap(*l.item("ItemFuseRoom20"));
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemTubeSulfurFuse"));
    for (const char* gone : {"ItemTube", "ItemSulfur", "ItemTubeSulfur", "ItemFuseRoom20"})
        EXPECT_FALSE(l.item(gone)) << gone;
}

// The necklaces' turns add up: any order of the same five taps lines the pendants up.
TEST(Room20, TheNecklacesLineUpInAnyOrderOfTheSameTaps) {
    const std::vector<std::vector<int>> orders = {
        {2, 2, 3, 4, 4}, {4, 3, 2, 4, 2}, {3, 4, 2, 2, 4}};
    for (auto& order : orders) {
        Level20 l;
        l.tapRoom("closeup_btn_5");
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(l.step(16), 0);
            l.necklace(order[i]);
        }
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(l.necklaceState(n), 4) << n;
        EXPECT_EQ(l.step(16), -1);
        EXPECT_EQ(l.plays("SFXRoom20Statue"), 5);
        // Aligned, they turn no more.
        l.clickOn(l.in(5, "p1"));
        EXPECT_EQ(l.necklaceState(1), 4);
        EXPECT_FALSE(l.in(5, "lupi").visible);
        l.h.advance(520);
        EXPECT_TRUE(l.in(5, "open").visible);
        EXPECT_TRUE(l.obj("statueOpen").visible);
        l.tapIn(5, "lupi");
        EXPECT_TRUE(l.item("ItemLupas"));
        EXPECT_EQ(l.step(17), -1);
    }
}

TEST(Room20, TheHookIsTakenOnce) {
    Level20 l;
    l.tapRoom("closeup_btn_7");
    l.tapIn(7, "hook");
    EXPECT_TRUE(l.item("ItemHook"));
    EXPECT_FALSE(l.obj("kuka").visible);
    EXPECT_FALSE(l.in(7, "hook").visible);
    EXPECT_EQ(l.step(1), -1);
}

// The helicopter comes once the flare is down and the stars are sent, in either order; calling
// it again or tapping the ladder twice neither brings it twice nor restarts its sound, and the
// room completes once.
TEST(Room20, TheHelicopterComesOnceWhicheverWayItIsCalled) {
    for (bool paperFirst : {true, false}) {
        SCOPED_TRACE(paperFirst);
        Level20 l;
        if (paperFirst) l.paperSent();
        l.flareDown();
        EXPECT_FALSE(l.obj("heliPad").visible);
        EXPECT_FALSE(l.item("ItemTubeSulfurFire"));
        EXPECT_EQ(l.plays("SFXRoom14FireMatch"), 1);
        EXPECT_TRUE(l.obj("smokeOnFire").visible);
        if (paperFirst) {
            EXPECT_EQ(l.step(20), -1);
            l.h.advance(3900);
            EXPECT_FALSE(l.room().helicopterCalled());
            // The radio calling meanwhile brings the same helicopter.
            l.room().exitRoom();
        } else {
            EXPECT_EQ(l.step(20), 0);
            l.h.advance(5000);
            EXPECT_FALSE(l.room().helicopterCalled());
            l.paperSent();
        }
        EXPECT_TRUE(l.room().helicopterCalled());
        EXPECT_FALSE(l.obj("smokeOnFire").visible);
        EXPECT_TRUE(l.obj("smokeGrenade").visible);
        EXPECT_TRUE(l.obj("heliAnim").visible);
        l.h.advance(1000);
        EXPECT_FALSE(l.tappable(l.ladder())); // still flying in
        l.h.advance(4200);                    // past the 4 s call as well
        l.room().exitRoom();
        EXPECT_EQ(l.loopingPlays("SFXRoom20Heli"), 1);
        EXPECT_TRUE(l.stillPlaying("SFXRoom20Heli"));
        ASSERT_TRUE(l.tappable(l.ladder()));
        l.h.tap(l.ladder());
        EXPECT_EQ(l.room().roomState, "over");
        EXPECT_FALSE(l.stillPlaying("SFXRoom20Heli"));
        EXPECT_EQ(l.step(21), -1);
        l.clickOn(l.ladder());
        l.room().exitRoom();
        EXPECT_EQ(l.plays("Success"), 1);
        EXPECT_EQ(l.loopingPlays("SFXRoom20Heli"), 1);
        EXPECT_EQ(l.h.main->gameInfo.curChapter, 20);
    }
}

// Leaving the level while the helicopter is on its way fires nothing into the gone room, and
// its engine does not follow the player out.
TEST(Room20, LeavingWhileTheHelicopterComesFiresNothing) {
    for (bool arrived : {false, true}) {
        SCOPED_TRACE(arrived);
        Level20 l;
        l.paperSent();
        l.flareDown();
        if (arrived) l.h.advance(4500);
        l.h.main->game->gotoRoom(3);
        l.h.advance(9000);
        EXPECT_FALSE(l.stillPlaying("SFXRoom20Heli"));
        EXPECT_EQ(l.loopingPlays("SFXRoom20Heli"), arrived ? 1 : 0);
    }
}

// Back hides the table's number, telescope and sky views and the radio's circuit, one at a
// time, before it closes their close-up.
TEST(Room20, BackHidesTheInnerViewsOneAtATime) {
    Level20 l;
    l.tapRoom("closeup_btn_3");
    for (const char* v : {"code", "telescope", "view"})
        l.in(3, v).visible = true;
    for (const char* v : {"code", "telescope", "view"}) {
        l.tapBack();
        EXPECT_FALSE(l.in(3, v).visible) << v;
        EXPECT_TRUE(l.room().closeup(3).shown()) << v;
    }
    l.tapBack();
    EXPECT_FALSE(l.room().closeup(3).shown());
    l.tapRoom("closeup_btn_6");
    l.in(6, "puzzle").visible = true;
    l.tapBack();
    EXPECT_FALSE(l.in(6, "puzzle").visible);
    EXPECT_TRUE(l.room().closeup(6).shown());
    l.tapBack();
    EXPECT_FALSE(l.room().backBtn);
}

} // namespace
