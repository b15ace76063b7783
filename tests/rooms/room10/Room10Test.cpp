#include "RoomFixture.h"

#include "museum/rooms/Room10.h"
#include "museum/rooms/room10/CloseupRoom10_3.h"

#include <algorithm>
#include <functional>
#include <set>

using engine::Inventory;
using museum::rooms::Room10;
using museum::rooms::room10::CloseupRoom10_3;

namespace {

constexpr double kStep = CloseupRoom10_3::kStepMs;

// Level 10 entered from the level select, with helpers that play it by real taps.
struct Level10 : testing_support::RoomFixture<Room10> {
    Level10() : RoomFixture(10) {
        h.advance(3100); // the level's tip notice has gone
    }
    CloseupRoom10_3& stone() { return static_cast<CloseupRoom10_3&>(room().closeup(3)); }
    display::DisplayObject& rune(int n) { return stone().rune(n); }
    bool has(const std::string& type) { return Inventory::_instance->hasItem(type); }
    void give(std::initializer_list<const char*> types) {
        for (const char* t : types)
            Inventory::addItem(t, 100, 100);
    }

    // The chain, each step from where the last one left the player.
    void takeFromSkull() {
        tapRoom("closeup_btn_1");
        tapIn(1, "gem");
        tapIn(1, "bone");
        tapBack();
    }
    void takeDagger() {
        tapRoom("closeup_btn_4");
        tapIn(4, "tool");
        tapBack();
    }
    void takeFromHearth() {
        tapRoom("closeup_btn_2");
        tapIn(2, "stick");
        tapIn(2, "rock");
        tapBack();
    }
    void takeCloth() { tapRoom("cloth_btn"); }
    void makeTools() {
        select("ItemStick");
        h.tap(*item("ItemCloth"));
        select("ItemRock");
        h.tap(*item("ItemBone"));
        h.advance(700);
    }
    void placeGem() {
        tapRoom("closeup_btn_3");
        select("ItemGem");
        tapIn(3, "gem_btn");
    }
    // Waits for the chain shown to end, then taps it back as the game drew it; the last tap
    // leaves 1.5 s for the stone to accept the next.
    void repeatChain() {
        h.advance(kStep * stone().curLevel + 50);
        const auto chain = stone().tarChain;
        for (int n : chain) {
            h.tap(rune(n));
            h.advance(kStep + 50);
        }
    }
    // From a placed gem: the four chains and the fire, 4 s after the last tap.
    void winRunes() {
        for (int chain = 0; chain < 4; ++chain) {
            repeatChain();
            h.advance(CloseupRoom10_3::kNextChainMs - kStep);
        }
    }
    void lightFire() {
        takeFromSkull();
        takeFromHearth();
        takeCloth();
        makeTools();
        placeGem();
        winRunes();
    }
    void lightTorch() {
        select("ItemTorch");
        tapRoom("fire");
    }
    void toHole() {
        takeDagger();
        lightFire();
        lightTorch();
        select("ItemTorchFlame");
        tapRoom("flame1");
        tapRoom("flame2");
    }
};

} // namespace

TEST(Room10, StartsAsTheCaveIsFound) {
    Level10 l;
    l.expectLayout(10, 5, 9, 7);
    l.expectFound({
        {0,
         {"gem", "boneNew", "stick", "rock", "cutting_tool", "cloth", "cloth_btn", "hider",
          "leather", "vent", "closeup_btn_4"},
         {"closeup_btn_5", "fire"}},
        {2, {}, {"fire"}},
        {3, {"gem_btn"}, {"gemPlaced"}},
        {5, {}, {"ventBtn", "door_btn"}},
    });
    EXPECT_FALSE(l.obj("hider").mouseEnabled);
    // The cold torches' flames are unseen, yet a press on either reaches it.
    for (const char* f : {"flame1", "flame2"}) {
        EXPECT_EQ(l.obj(f).alpha, 0) << f;
        EXPECT_EQ(l.hitAtMiddleOf(l.obj(f)), f);
    }
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(l.rune(n).alpha, 0) << n;
    EXPECT_FALSE(l.stone().gameActive);
}

// An open close-up covers the whole room view: no press reaches the room's hotspots below it.
TEST(Room10, EachCloseupHotspotOpensItsCloseupOverTheWholeRoom) {
    Level10 l;
    l.toHole();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        l.tapRoom("closeup_btn_" + std::to_string(k));
        ASSERT_TRUE(l.room().closeup(k).shown());
        EXPECT_EQ(l.pointsReachingTheRoom(), 0);
        l.tapBack();
        EXPECT_EQ(l.room().backBtn, nullptr);
    }
}

TEST(Room10, TheSecondOfGemAndBoneFinishesTheFirstStep) {
    for (bool gemFirst : {true, false}) {
        SCOPED_TRACE(gemFirst ? "gem first" : "bone first");
        Level10 l;
        l.tapRoom("closeup_btn_1");
        l.tapIn(1, gemFirst ? "gem" : "bone");
        EXPECT_TRUE(l.doneSteps().empty());
        EXPECT_FALSE(l.obj(gemFirst ? "gem" : "boneNew").visible);
        EXPECT_TRUE(l.obj(gemFirst ? "boneNew" : "gem").visible);
        l.tapIn(1, gemFirst ? "bone" : "gem");
        EXPECT_EQ(l.doneSteps(), (std::vector<int>{0}));
        EXPECT_TRUE(l.has("ItemGem"));
        EXPECT_TRUE(l.has("ItemBone"));
        EXPECT_FALSE(l.tappable(l.in(1, "gem")));
        EXPECT_FALSE(l.tappable(l.in(1, "bone")));
    }
}

TEST(Room10, PickupsGiveTheirItemsAndMarkTheirSteps) {
    Level10 l;
    l.takeDagger();
    EXPECT_TRUE(l.has("ItemTool"));
    EXPECT_FALSE(l.obj("cutting_tool").visible);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{1}));
    l.takeFromHearth();
    EXPECT_TRUE(l.has("ItemStick"));
    EXPECT_TRUE(l.has("ItemRock"));
    EXPECT_FALSE(l.obj("stick").visible);
    EXPECT_FALSE(l.obj("rock").visible);
    auto& cloth = l.obj("cloth");
    l.takeCloth();
    auto* c = Level10::item("ItemCloth");
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->x, cloth.x - Inventory::kBarX); // flies from the cloth
    EXPECT_FALSE(cloth.visible);
    EXPECT_FALSE(l.obj("cloth_btn").visible);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{1}));
    l.takeFromSkull();
    l.makeTools();
    EXPECT_TRUE(l.has("ItemTorch"));
    EXPECT_TRUE(l.has("ItemBoneTool"));
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2}));
}

TEST(Room10, OnlyTheGemStartsTheRuneGame) {
    Level10 l;
    l.give({"ItemRock", "ItemGem"});
    l.tapRoom("closeup_btn_3");
    l.tapIn(3, "gem_btn"); // nothing selected
    l.select("ItemRock");
    l.tapIn(3, "gem_btn");
    EXPECT_FALSE(l.in(3, "gemPlaced").visible);
    EXPECT_EQ(l.plays("SFXRoom10Stone"), 0);
    l.h.advance(5000);
    EXPECT_EQ(l.plays("SFXRoom10Runes"), 0);

    l.select("ItemGem");
    l.tapIn(3, "gem_btn");
    EXPECT_TRUE(l.in(3, "gemPlaced").visible);
    EXPECT_TRUE(l.obj("stoneGem").visible); // the room's stone holds it too
    EXPECT_FALSE(l.in(3, "gem_btn").visible);
    EXPECT_FALSE(l.has("ItemGem"));
    EXPECT_EQ(l.plays("SFXRoom10Stone"), 1);
    EXPECT_EQ(l.stone().curLevel, 2);
    EXPECT_EQ(l.stone().tarChain.size(), 2u);
}

// The stone lights rune i of the chain 1.5 s x i after it starts: up over 0.5 s, held 0.5 s,
// down over 0.5 s; input is accepted once the whole chain has been shown.
TEST(Room10, TheChainLightsOneRuneAtATimeThenWaitsForInput) {
    Level10 l;
    l.give({"ItemGem"});
    l.placeGem();
    const auto chain = l.stone().tarChain;
    ASSERT_EQ(chain.size(), 2u);
    auto& first = l.rune(chain[0]);
    auto& second = l.rune(chain[1]);
    struct At {
        double t;
        double first, second; // expected alphas
        bool active;
    };
    const At ats[] = {
        {250, 0.75, 0, false},  // rising (quadratic ease-out: 1 - 0.5^2)
        {750, 1, 0, false},     // held
        {1250, 0.25, 0, false}, // falling
        {1500, 0, 0, false},    // out as the second starts
        {2250, 0, 1, false},    {3020, 0, 0, true},
    };
    double now = 0;
    for (const At& a : ats) {
        SCOPED_TRACE(a.t);
        l.h.advance(a.t - now);
        now = a.t;
        EXPECT_NEAR(first.alpha, a.first, 0.02);
        EXPECT_NEAR(second.alpha, a.second, 0.02);
        EXPECT_EQ(l.stone().gameActive, a.active);
    }
    EXPECT_EQ(l.plays("SFXRoom10Runes"), 2);
}

// Taps while the stone shows the chain, or while a tapped rune still glows, do not count: they
// are neither right nor wrong.
TEST(Room10, TapsBeforeInputIsAcceptedAreIgnored) {
    Level10 l;
    l.give({"ItemGem"});
    l.placeGem();
    const auto chain = l.stone().tarChain;
    int wrong = 1;
    while (std::count(chain.begin(), chain.end(), wrong))
        ++wrong;
    l.h.advance(100);
    l.h.tap(l.rune(chain[0])); // glowing, and the chain is still shown
    l.h.tap(l.rune(wrong));    // dark, but the chain is still shown
    EXPECT_TRUE(l.in(3, "gemPlaced").visible);
    EXPECT_EQ(l.stone().tarChain, chain);
    l.h.advance(2950);
    ASSERT_TRUE(l.stone().gameActive);
    l.h.tap(l.rune(chain[0]));
    EXPECT_FALSE(l.stone().gameActive);
    l.h.tap(l.rune(wrong)); // within the 1.5 s after a right tap
    l.h.advance(700);
    l.h.tap(l.rune(chain[0])); // again, still glowing
    EXPECT_TRUE(l.in(3, "gemPlaced").visible);
    EXPECT_EQ(l.stone().tarChain, std::vector<int>{chain[1]});
    l.h.advance(850);
    EXPECT_TRUE(l.stone().gameActive);
    EXPECT_EQ(l.rune(chain[0]).alpha, 0);
}

TEST(Room10, FourChainsOfDistinctRunesWinTheGameAndLightTheHearth) {
    Level10 l;
    l.give({"ItemGem"});
    l.placeGem();
    std::vector<std::size_t> lengths;
    for (int chain = 0; chain < 4; ++chain) {
        const auto runes = l.stone().tarChain;
        lengths.push_back(runes.size());
        EXPECT_EQ(std::set<int>(runes.begin(), runes.end()).size(), runes.size());
        for (int n : runes)
            EXPECT_TRUE(n >= 1 && n <= 5) << n;
        EXPECT_FALSE(l.obj("fire").visible);
        l.repeatChain();
        EXPECT_EQ(l.stone().curChain, runes);
        if (chain < 3) {
            // Shown once more, all together (50 ms into their rise), and then a longer chain.
            for (int n : runes)
                EXPECT_NEAR(l.rune(n).alpha, 0.19, 0.03) << n;
            l.h.advance(CloseupRoom10_3::kNextChainMs - kStep);
        }
    }
    EXPECT_EQ(lengths, (std::vector<std::size_t>{2, 3, 4, 5}));
    EXPECT_FALSE(l.obj("fire").visible);
    EXPECT_TRUE(l.stone().shown());
    l.h.advance(CloseupRoom10_3::kNextChainMs - kStep);
    EXPECT_TRUE(l.obj("fire").visible);
    EXPECT_TRUE(l.in(2, "fire").visible);
    EXPECT_FALSE(l.stone().shown());
    EXPECT_EQ(l.room().backBtn, nullptr);
    EXPECT_EQ(l.plays("SFXRoom10Fire"), 1);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{3}));
    // The stone takes no more taps.
    l.tapRoom("closeup_btn_3");
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(l.tappable(l.rune(n))) << n;
    EXPECT_FALSE(l.tappable(l.in(3, "gem_btn")));
    l.h.advance(10000);
    EXPECT_EQ(l.plays("SFXRoom10Fire"), 1);
}

TEST(Room10, AWrongRuneGivesTheGemBackAndTheGameStartsOver) {
    enum Wrong { Later, Earlier, Outside }; // a rune due later, one tapped already, or another
    struct Case {
        int chain;      // 0 for the chain of 2, 3 for the chain of 5
        std::size_t at; // taps right before the wrong one
        Wrong wrong;
    };
    const Case cases[] = {{0, 0, Later},   {0, 0, Outside}, {0, 1, Earlier},
                          {1, 2, Outside}, {2, 1, Later},   {3, 4, Earlier}};
    for (const Case& c : cases) {
        SCOPED_TRACE("chain " + std::to_string(c.chain) + ", tap " + std::to_string(c.at) +
                     ", wrong " + std::to_string(c.wrong));
        Level10 l;
        l.give({"ItemGem"});
        l.placeGem();
        for (int i = 0; i < c.chain; ++i) {
            l.repeatChain();
            l.h.advance(CloseupRoom10_3::kNextChainMs - kStep);
        }
        l.h.advance(kStep * l.stone().curLevel + 50);
        const auto chain = l.stone().tarChain;
        for (std::size_t i = 0; i < c.at; ++i) {
            l.h.tap(l.rune(chain[i]));
            l.h.advance(kStep + 50);
        }
        int wrong = c.wrong == Later ? chain.at(c.at + 1) : chain[0];
        if (c.wrong == Outside)
            for (wrong = 1; std::count(chain.begin(), chain.end(), wrong);)
                ++wrong;
        ASSERT_EQ(l.rune(wrong).alpha, 0);
        l.h.tap(l.rune(wrong));
        EXPECT_FALSE(l.in(3, "gemPlaced").visible);
        EXPECT_FALSE(l.obj("stoneGem").visible);
        EXPECT_TRUE(l.in(3, "gem_btn").visible);
        EXPECT_FALSE(l.stone().gameActive);
        auto* gem = Level10::item("ItemGem");
        ASSERT_TRUE(gem);
        EXPECT_DOUBLE_EQ(gem->x, 400 - Inventory::kBarX);
        EXPECT_DOUBLE_EQ(gem->y, 230);
        // Nothing of the lost game goes on.
        const int lit = l.plays("SFXRoom10Runes");
        l.h.advance(10000);
        EXPECT_EQ(l.plays("SFXRoom10Runes"), lit);
        EXPECT_FALSE(l.stone().gameActive);
        EXPECT_FALSE(l.obj("fire").visible);
        // The gem again: a chain of 2, which plays as ever.
        l.select("ItemGem");
        l.tapIn(3, "gem_btn");
        EXPECT_EQ(l.stone().curLevel, 2);
        EXPECT_EQ(l.stone().tarChain.size(), 2u);
        if (c.chain < 3) continue;
        l.winRunes();
        EXPECT_TRUE(l.obj("fire").visible);
        EXPECT_EQ(l.doneSteps(), (std::vector<int>{3}));
    }
}

// The won game's self-close closes only the stone, and only if it stayed open: the fire is lit
// either way.
TEST(Room10, TheWinLeavesAloneWhatThePlayerOpenedMeanwhile) {
    Level10 l;
    l.give({"ItemGem"});
    l.placeGem();
    for (int chain = 0; chain < 3; ++chain) {
        l.repeatChain();
        l.h.advance(CloseupRoom10_3::kNextChainMs - kStep);
    }
    l.repeatChain();
    l.tapBack();
    l.tapRoom("closeup_btn_1");
    l.h.advance(CloseupRoom10_3::kNextChainMs);
    EXPECT_TRUE(l.obj("fire").visible);
    EXPECT_TRUE(l.room().closeup(1).shown());
    EXPECT_TRUE(l.room().backBtn);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{3}));
}

TEST(Room10, OnlyTheTorchCatchesFireAtTheHearth) {
    struct Case {
        const char* selected; // nullptr: nothing
        bool lit;
    };
    const Case cases[] = {
        {nullptr, false}, {"ItemStick", false}, {"ItemBoneTool", false}, {"ItemTorch", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected ? c.selected : "nothing");
        Level10 l;
        l.lightFire();
        l.give({"ItemStick"});
        const int fire = l.plays("SFXRoom10Fire");
        if (c.selected) l.select(c.selected);
        l.tapRoom("fire");
        l.h.advance(700);
        EXPECT_EQ(l.has("ItemTorchFlame"), c.lit);
        EXPECT_EQ(l.has("ItemTorch"), !c.lit);
        EXPECT_EQ(l.plays("SFXRoom10Fire"), fire + (c.lit ? 1 : 0));
        EXPECT_TRUE(l.obj("fire").visible);
    }
}

// The burning hearth leaves room to open its close-up beside the flames.
TEST(Room10, TheHearthOpensBesideItsFire) {
    Level10 l;
    l.lightFire();
    l.tapRoom("closeup_btn_2");
    EXPECT_TRUE(l.room().closeup(2).shown());
}

TEST(Room10, BothWallTorchesInEitherOrderShowTheHole) {
    for (bool firstOne : {true, false}) {
        SCOPED_TRACE(firstOne ? "flame1 first" : "flame2 first");
        Level10 l;
        l.takeDagger();
        l.lightFire();
        l.lightTorch();
        const char* a = firstOne ? "flame1" : "flame2";
        const char* b = firstOne ? "flame2" : "flame1";
        l.tapRoom(a); // the unlit torch does nothing
        EXPECT_EQ(l.obj(a).alpha, 0);
        l.select("ItemTorchFlame");
        const int fire = l.plays("SFXRoom10Fire");
        l.tapRoom(a);
        EXPECT_EQ(l.obj(a).alpha, 1);
        EXPECT_EQ(l.obj(b).alpha, 0);
        EXPECT_EQ(l.plays("SFXRoom10Fire"), fire + 1);
        EXPECT_TRUE(l.has("ItemTorchFlame")); // carried on to the other one
        EXPECT_FALSE(l.obj("closeup_btn_5").visible);
        EXPECT_TRUE(l.obj("hider").visible);
        l.tapRoom(a); // burns already
        EXPECT_EQ(l.plays("SFXRoom10Fire"), fire + 1);
        EXPECT_TRUE(l.has("ItemTorchFlame"));
        l.tapRoom(b);
        EXPECT_EQ(l.obj(b).alpha, 1);
        EXPECT_EQ(l.plays("SFXRoom10Fire"), fire + 2);
        EXPECT_FALSE(l.has("ItemTorchFlame"));
        EXPECT_FALSE(l.obj("hider").visible);
        EXPECT_TRUE(l.obj("closeup_btn_5").visible);
        EXPECT_EQ(l.hitAtMiddleOf(l.obj("closeup_btn_5")), "closeup_btn_5");
        EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2, 3, 4}));
    }
}

TEST(Room10, TheHoleIsAbsentUntilBothTorchesBurn) {
    Level10 l;
    auto& hole = l.obj("closeup_btn_5");
    EXPECT_NE(l.hitAtMiddleOf(hole), "closeup_btn_5");
    l.pressAt({hole.bounds().x + hole.bounds().w / 2, hole.bounds().y + hole.bounds().h / 2});
    EXPECT_FALSE(l.room().closeup(5).shown());
}

TEST(Room10, TheDaggerCutsTheHideAndTheHammerBreaksTheGrate) {
    Level10 l;
    l.toHole();
    l.tapRoom("closeup_btn_5");
    EXPECT_FALSE(l.tappable(l.in(5, "door_btn")));
    l.select("ItemBoneTool");
    l.tapIn(5, "leather"); // the wrong tool
    EXPECT_TRUE(l.in(5, "leather").visible);
    EXPECT_EQ(l.plays("SFXRoom9Wires"), 0);

    l.select("ItemTool");
    l.tapIn(5, "leather");
    EXPECT_FALSE(l.in(5, "leather").visible);
    EXPECT_FALSE(l.obj("leather").visible);
    EXPECT_FALSE(l.has("ItemTool"));
    EXPECT_EQ(l.plays("SFXRoom9Wires"), 1);
    EXPECT_EQ(l.step(5), -1);
    EXPECT_TRUE(l.tappable(l.in(5, "ventBtn")));

    l.h.tap(l.in(5, "ventBtn")); // nothing selected
    EXPECT_TRUE(l.in(5, "vent").visible);
    l.select("ItemBoneTool");
    l.tapIn(5, "ventBtn");
    EXPECT_FALSE(l.in(5, "vent").visible);
    EXPECT_FALSE(l.obj("vent").visible);
    EXPECT_FALSE(l.has("ItemBoneTool"));
    EXPECT_EQ(l.plays("SFXRoom10Vent"), 1);
    EXPECT_FALSE(l.in(5, "ventBtn").mouseEnabled);

    l.tapIn(5, "door_btn");
    EXPECT_FALSE(l.room().closeup(5).shown());
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.plays("Success"), 1);
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(l.h.main->gameInfo.curChapter, 10);
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 11);
    EXPECT_EQ(Room10::_instance, nullptr);
}
