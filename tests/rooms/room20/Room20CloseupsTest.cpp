#include "RoomFixture.h"

#include "app/SoundManager.h"
#include "display/Picture.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room20.h"
#include "museum/rooms/room20/CloseupRoom20_3.h"
#include "museum/rooms/room20/CloseupRoom20_4.h"
#include "museum/rooms/room20/CloseupRoom20_6.h"

#include <string>
#include <tuple>
#include <vector>

using display::DisplayObject;
using display::Picture;
using display::Point;
using engine::Inventory;
using museum::rooms::Room20;
using museum::rooms::room20::CloseupRoom20_3;
using museum::rooms::room20::CloseupRoom20_4;
using museum::rooms::room20::CloseupRoom20_6;
using museum::rooms::room20::TileRect;

namespace {

constexpr double C = 112;

// Level 20 entered from the level select; the table, the window and the radio played by real
// taps on the real art.
struct Level20 : testing_support::RoomFixture<Room20> {
    Level20() : RoomFixture(20) {}

    CloseupRoom20_3& table() { return dynamic_cast<CloseupRoom20_3&>(room().closeup(3)); }
    CloseupRoom20_4& window() { return dynamic_cast<CloseupRoom20_4&>(room().closeup(4)); }
    CloseupRoom20_6& radio() { return dynamic_cast<CloseupRoom20_6&>(room().closeup(6)); }

    // Puts an item in the bar (as the chain before would) and selects it.
    void hold(const std::string& type) {
        if (!item(type)) Inventory::addItem(type, 400, 300);
        if (Inventory::getSelectedType() != type) select(type);
    }

    // The table's number dials.
    void dial(const std::string& buttons) {
        for (std::size_t i = 0; i + 1 < buttons.size(); i += 2)
            tapIn(3, std::string("code/") + buttons[i] + buttons[i + 1]);
    }
    void setNumbers() {
        tapRoom("closeup_btn_3");
        tapIn(3, "codeBtn");
        dial("b6b7a3a5");
        tapBack();
        tapBack();
    }
    void orderLenses() {
        tapIn(3, "teleBtn");
        tapIn(3, "telescope/l2");
        tapIn(3, "telescope/l3");
        tapIn(3, "telescope/l1");
        tapIn(3, "telescope/l2");
        tapBack();
    }
    // Taps the stars in turn; once the figure is copied the stars take no more taps.
    void drawStars(const std::vector<int>& stars) {
        for (int s : stars) {
            auto& star = in(3, "view/stars/s" + std::to_string(s));
            if (step(19) == -1) {
                EXPECT_FALSE(tappable(star));
                continue;
            }
            h.tap(star);
        }
    }

    // The window's pieces, in board units.
    DisplayObject& piece(int n) { return in(4, "puzzle/pieces/p" + std::to_string(n)); }
    Point boardToStage(Point p) { return in(4, "puzzle/pieces").localToGlobal(p); }
    // Presses where a finger hits piece n, moves by (dx, dy) board units in steps, lets go.
    void drag(int n, double dx, double dy) {
        auto p = h.stage.tapPoint(piece(n));
        ASSERT_TRUE(p) << "p" << n << " cannot be touched";
        auto& pieces = in(4, "puzzle/pieces");
        const Point from = pieces.globalToLocal(*p);
        h.stage.pointerDown(p->x, p->y);
        for (int i = 1; i <= 10; ++i) {
            const Point s = pieces.localToGlobal({from.x + dx * i / 10, from.y + dy * i / 10});
            h.stage.pointerMove(s.x, s.y);
        }
        const Point to = pieces.localToGlobal({from.x + dx, from.y + dy});
        h.stage.pointerUp(to.x, to.y);
    }
    TileRect at(int n) { return window().board.rects.at(static_cast<std::size_t>(n - 1)); }
    void keyIn() {
        tapRoom("closeup_btn_4");
        hold("ItemKeyRoom20");
        tapIn(4, "puzzle/pieces/p5");
    }
    void lampIn() {
        hold("ItemLamp");
        tapIn(4, "bulbBtn");
    }

    void turnCircuit(const std::array<int, 11>& to) {
        for (int n = 1; n <= 11; ++n) {
            auto& s = in<Picture>(6, "puzzle/s" + std::to_string(n));
            for (int k = 0; k < 4 && s.currentFrame() != to[static_cast<std::size_t>(n - 1)]; ++k)
                tapIn(6, "puzzle/s" + std::to_string(n));
        }
    }
    void mendRadio() {
        tapRoom("closeup_btn_6");
        tapIn(6, "radioBtn");
        turnCircuit(CloseupRoom20_6::kJoined);
        h.advance(500);
    }
};

} // namespace

TEST(Room20Closeups, TheRopeAndTheDialsKeepTheLastTwoDigitsOfEachRow) {
    Level20 l;
    l.tapRoom("closeup_btn_3");
    l.tapIn(3, "rope");
    EXPECT_FALSE(l.obj("rope").visible);
    EXPECT_EQ(l.step(0), -1);
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemRopeRoom20"));

    struct Case {
        std::string taps;
        bool done;
    };
    const Case cases[] = {
        {"b6b7a3a5", true},    {"a5a3b7b6", true},
        {"b6b6b7a3a5", true},  // the third tap replaces the first place: 7 and 6
        {"b6b7b7a3a5", false}, // 7 and 7
        {"b7b6a5a4", false},   {"b0b0a0a0", false}, // as found: never the solution
    };
    for (auto& c : cases) {
        Level20 t;
        t.tapRoom("closeup_btn_3");
        t.tapIn(3, "codeBtn");
        EXPECT_TRUE(t.in(3, "code").visible);
        t.dial(c.taps);
        EXPECT_EQ(t.table().codeDone, c.done) << c.taps;
        EXPECT_EQ(t.step(15), c.done ? -1 : 0) << c.taps;
        EXPECT_EQ(t.plays("SFXRoom16Statue"), c.done ? 1 : 0) << c.taps;
        if (!c.done) continue;
        // Set, the dials lock: a further tap lands on nothing that reacts.
        const int clicks = t.plays("SFXRoom3BoxClick");
        EXPECT_FALSE(t.tappable(t.in(3, "code/a4")));
        t.clickOn(t.in(3, "code/a4"));
        EXPECT_EQ(t.plays("SFXRoom3BoxClick"), clicks);
        EXPECT_TRUE(t.table().codeDone);
    }
    // Each row's two markers stand on its two values.
    Level20 m;
    m.tapRoom("closeup_btn_3");
    m.tapIn(3, "codeBtn");
    m.dial("b6b6b7a3");
    EXPECT_EQ(m.table().curCode, (std::array<int, 4>{7, 6, 3, 0}));
    EXPECT_EQ(m.in(3, "code/selector1").x, m.in(3, "code/b7").x);
    EXPECT_EQ(m.in(3, "code/selector2").x, m.in(3, "code/b6").x);
    EXPECT_EQ(m.in(3, "code/selector3").x, m.in(3, "code/a3").x);
    EXPECT_EQ(m.in(3, "code/selector4").x, m.in(3, "code/a0").x);
    // Back hides the number view first, then closes the table.
    m.tapBack();
    EXPECT_FALSE(m.in(3, "code").visible);
    EXPECT_TRUE(m.table().shown());
    m.tapBack();
    EXPECT_FALSE(m.table().shown());
}

TEST(Room20Closeups, TheSkyClearsWithTheLensesInOrderAndShowsTheStarsOnceTheNumbersAreSet) {
    Level20 l;
    auto& t = l.table();
    l.tapRoom("closeup_btn_3");
    // The lenses change places before they are put in; an empty slot alone does nothing.
    l.tapIn(3, "teleBtn");
    l.tapIn(3, "telescope/l3");
    EXPECT_FALSE(t.oldLens);
    l.tapIn(3, "telescope/l1");
    EXPECT_TRUE(l.in(3, "telescope/selector0").visible);
    l.tapIn(3, "telescope/l1"); // the selected slot again: only unselected
    EXPECT_FALSE(l.in(3, "telescope/selector0").visible);
    EXPECT_EQ(t.lens, (std::array<int, 3>{2, 1, 0}));
    l.tapIn(3, "telescope/l2");
    l.tapIn(3, "telescope/l3");
    EXPECT_EQ(t.lens, (std::array<int, 3>{2, 0, 1}));
    l.hold("ItemLupas");
    l.tapIn(3, "telescope/lensBtn");
    EXPECT_FALSE(l.item("ItemLupas"));
    EXPECT_TRUE(l.in(3, "telescope/lens1").visible);
    // Each lens stands in the middle of its slot.
    const auto mid = [&](const std::string& name) {
        const auto b = l.in(3, name).bounds();
        return b.x + b.w / 2;
    };
    EXPECT_NEAR(mid("telescope/lens1"), mid("telescope/l3"), 0.5);
    EXPECT_NEAR(mid("telescope/lens2"), mid("telescope/l1"), 0.5);
    l.tapBack();
    // Lens 2 not yet in the middle: still blurred, and no stars before the numbers.
    l.tapIn(3, "viewBtn");
    EXPECT_TRUE(l.in(3, "view/blur").visible);
    EXPECT_FALSE(l.in(3, "view/stars").visible);
    l.tapBack();
    l.tapIn(3, "teleBtn");
    l.tapIn(3, "telescope/l1");
    l.tapIn(3, "telescope/l2");
    EXPECT_EQ(t.lens, (std::array<int, 3>{0, 2, 1}));
    EXPECT_NEAR(mid("telescope/lens2"), mid("telescope/l2"), 0.5);
    l.tapBack();
    l.tapIn(3, "viewBtn");
    EXPECT_FALSE(l.in(3, "view/blur").visible);
    EXPECT_EQ(l.step(18), -1);
    EXPECT_FALSE(l.in(3, "view/stars").visible);
    l.tapBack();
    // The slots hold the lenses from now on.
    l.tapIn(3, "teleBtn");
    EXPECT_FALSE(l.tappable(l.in(3, "telescope/l1")));
    l.tapBack();
    l.tapBack();
    l.setNumbers();
    l.tapRoom("closeup_btn_3");
    l.tapIn(3, "viewBtn");
    EXPECT_TRUE(l.in(3, "view/stars").visible);
    EXPECT_TRUE(l.tappable(l.in(3, "view/stars/s1")));
}

TEST(Room20Closeups, TheFigureIsCopiedWithoutLiftingThePenAndAnythingMoreSpoilsIt) {
    struct Case {
        std::vector<int> stars;
        bool copies;
    };
    const Case cases[] = {
        {{1, 2, 4, 5, 6, 7, 2}, true},
        {{2, 7, 6, 5, 4, 2, 1}, true},
        {{1, 1, 2, 2, 4, 5, 6, 7, 2}, true}, // the same star twice in a row joins nothing
        {{3, 1, 2, 4, 5, 6, 7, 2}, false},
        {{1, 2, 4, 5, 6, 7, 2, 1}, true}, // copied at the seventh; the stars then stop reacting
        {{1, 4, 2, 4, 5, 6, 7, 2}, false},
        {{1, 2, 4, 5, 6, 7}, false},
        {{1, 2, 7, 6, 5, 4, 2, 3}, true},
    };
    for (auto& c : cases) {
        Level20 l;
        l.setNumbers();
        l.tapRoom("closeup_btn_3");
        l.orderLenses();
        l.tapIn(3, "viewBtn");
        // Without the pen a star is only looked at.
        l.tapIn(3, "view/stars/s1");
        EXPECT_TRUE(l.table().curStarPath.empty());
        l.hold("ItemPenPaper");
        l.drawStars(c.stars);
        EXPECT_EQ(l.step(19), c.copies ? -1 : 0) << c.stars.size() << " stars from " << c.stars[0];
        EXPECT_EQ(!l.item("ItemPenPaper"), c.copies);
        l.h.advance(700);
        EXPECT_EQ(l.item("ItemPaper") != nullptr, c.copies);
        EXPECT_FALSE(l.table().lines->segments().empty());
    }
    // A spoiled attempt lasts until the view is opened again, which starts afresh.
    Level20 l;
    l.setNumbers();
    l.tapRoom("closeup_btn_3");
    l.orderLenses();
    l.tapIn(3, "viewBtn");
    l.hold("ItemPenPaper");
    l.drawStars({1, 3, 2});
    EXPECT_TRUE(l.table().wrongStar);
    l.drawStars({4, 5, 6, 7, 2});
    EXPECT_EQ(l.step(19), 0);
    l.tapBack();
    EXPECT_FALSE(l.in(3, "view").visible);
    l.tapIn(3, "viewBtn");
    EXPECT_TRUE(l.table().lines->segments().empty());
    EXPECT_FALSE(l.table().wrongStar);
    l.drawStars({1, 2, 4, 5, 6, 7, 2});
    EXPECT_EQ(l.step(19), -1);
}

TEST(Room20Closeups, NoPieceMovesBeforeTheKeyTileAndAPieceStopsAtPiecesAndEdges) {
    Level20 l;
    auto& w = l.window();
    l.tapRoom("closeup_btn_4");
    const auto start = w.board.rects;
    EXPECT_EQ(l.piece(5).alpha, 0);
    l.drag(7, -2 * C, 0); // free to the left, but the key tile is not in
    EXPECT_EQ(w.board.rects, start);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 0);
    l.hold("ItemKeyRoom20");
    l.tapIn(4, "puzzle/pieces/p5");
    EXPECT_EQ(l.piece(5).alpha, 1);
    EXPECT_EQ(l.step(6), -1);
    EXPECT_FALSE(l.item("ItemKeyRoom20"));
    const int opened = l.plays("SFXRoom6Open");

    // 20 units or less moves nothing; the release sounds all the same.
    l.drag(7, -20, 0);
    EXPECT_EQ(l.at(7), start[6]);
    EXPECT_EQ(l.plays("SFXRoom6Open"), opened + 1);
    // Less than half a cell comes back; half a cell or more goes on to the next cell.
    l.drag(7, -55, 0);
    EXPECT_EQ(l.at(7).x, 2 * C);
    l.drag(7, -56, 0);
    EXPECT_EQ(l.at(7).x, 1 * C);
    // Past the edge and over the pieces it stops: at the board's left edge, at piece 4 below.
    l.drag(7, -5 * C, 0);
    EXPECT_EQ(l.at(7).x, 0);
    l.drag(7, 0, 3 * C);
    EXPECT_EQ(l.at(7).y, 1 * C);
    l.drag(7, 0, -3 * C);
    EXPECT_EQ(l.at(7).y, 0);
    // Along one axis at a time: a drag across goes the way it first went far enough.
    l.drag(7, 3 * C, 2 * C);
    EXPECT_EQ(l.at(7), (TileRect{2 * C, 0, C, C}));
    EXPECT_EQ(l.plays("SFXRoom6Open"), opened + 7);
    for (int n = 1; n <= 8; ++n)
        for (int k = n + 1; k <= 8; ++k) {
            const auto a = l.at(n), b = l.at(k);
            EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                         b.y < a.y + a.height)
                << n << " overlaps " << k;
        }
    // Reset puts the pieces back where they were; the key tile stays in.
    l.drag(7, -C, 0);
    l.tapIn(4, "puzzle/reset");
    EXPECT_EQ(w.board.rects, start);
    EXPECT_EQ(l.piece(7).x, start[6].x);
    EXPECT_EQ(l.piece(5).alpha, 1);
}

TEST(Room20Closeups, TheKeyTileAtTheKeyholeOpensTheWindow) {
    Level20 l;
    l.keyIn();
    // p7 left 2, p4 up 1, p5 left 3, p3 down 1, p4 right 1, p6 up 2, p2 right 1, p5 down 1.
    const struct {
        int piece;
        double dx, dy;
    } moves[] = {{7, -2, 0}, {4, 0, -1}, {5, -3, 0}, {3, 0, 1},
                 {4, 1, 0},  {6, 0, -2}, {2, 1, 0},  {5, 0, 1}};
    for (auto& m : moves)
        l.drag(m.piece, m.dx * C, m.dy * C);
    EXPECT_EQ(l.at(5), (TileRect{0, 2 * C, C, C}));
    EXPECT_TRUE(l.window().solved);
    EXPECT_EQ(l.step(7), -1);
    EXPECT_TRUE(l.in(4, "puzzle").visible);
    // The pieces no longer react: a press on one lets the board's back take it.
    EXPECT_FALSE(l.tappable(l.piece(3)));
    const Point p3 = l.boardToStage({3.5 * C, 1.5 * C});
    l.h.stage.pointerDown(p3.x, p3.y);
    l.h.stage.pointerMove(p3.x, p3.y - C);
    l.h.stage.pointerUp(p3.x, p3.y - C);
    EXPECT_EQ(l.at(3).y, C);
    l.h.advance(600);
    EXPECT_FALSE(l.in(4, "puzzle").visible);
    EXPECT_TRUE(l.obj("windowOpen").visible);
    EXPECT_EQ(l.plays("SFXRoom3Safe"), 1);
}

TEST(Room20Closeups, TheLampLightsThePickupsAndDarkShowsTheNumbers) {
    Level20 l;
    l.tapRoom("closeup_btn_4");
    // The pickups lie under the darkness; the switch only sounds before the lamp is in.
    for (const char* p : {"goatLeg", "tube", "penPaper"})
        EXPECT_FALSE(l.tappable(l.in(4, p))) << p;
    l.tapIn(4, "switchBtn");
    EXPECT_EQ(l.plays("SFXRoom20Switch"), 1);
    EXPECT_TRUE(l.in(4, "dark").visible);
    EXPECT_FALSE(l.in(4, "code").visible);
    l.tapIn(4, "bulbBtn"); // nothing in hand
    EXPECT_FALSE(l.in(4, "bulbOff").visible);
    l.lampIn();
    EXPECT_TRUE(l.in(4, "bulbOff").visible);
    EXPECT_FALSE(l.item("ItemLamp"));
    l.tapIn(4, "switchBtn");
    EXPECT_TRUE(l.obj("windowOpenLight").visible);
    for (const char* dark : {"dark", "dark2", "bulb", "bulbOff", "code"})
        EXPECT_FALSE(l.in(4, dark).visible) << dark;
    l.tapIn(4, "goatLeg");
    EXPECT_EQ(l.in(4, "goatLeg").alpha, 1);
    l.tapIn(4, "tube");
    EXPECT_EQ(l.step(8), 0);
    l.tapIn(4, "penPaper");
    EXPECT_EQ(l.step(8), -1);
    l.h.advance(700);
    for (const char* i : {"ItemGoatLeg", "ItemTube", "ItemPenPaper"})
        EXPECT_TRUE(l.item(i)) << i;
    // Off: the luminous numbers; on again; off again.
    l.tapIn(4, "switchBtn");
    for (const char* dark : {"dark2", "bulb", "bulbOff", "code"})
        EXPECT_TRUE(l.in(4, dark).visible) << dark;
    EXPECT_EQ(l.step(9), -1);
    l.tapIn(4, "switchBtn");
    EXPECT_FALSE(l.in(4, "code").visible);
    l.tapIn(4, "switchBtn");
    EXPECT_TRUE(l.in(4, "code").visible);
    EXPECT_EQ(l.plays("SFXRoom20Switch"), 5);
}

TEST(Room20Closeups, TheRadioSparksOnceMendedAndPluggedInAndSendsThePaper) {
    struct Case {
        bool cablesFirst;
        std::vector<const char*> cables;
        bool step13;
    };
    const Case cases[] = {
        {false, {"c1", "c2"}, false}, // cable 2 last: a spark, no step
        {false, {"c2", "c1"}, true},
        {true, {"c1", "c2"}, false}, // both in before the circuit: the circuit sparks it
    };
    for (auto& c : cases) {
        Level20 l;
        l.tapRoom("closeup_btn_6");
        if (c.cablesFirst)
            for (auto* cable : c.cables)
                l.tapIn(6, cable);
        EXPECT_FALSE(l.in(6, "electricity").visible);
        l.tapIn(6, "radioBtn");
        EXPECT_TRUE(l.in(6, "puzzle").visible);
        l.turnCircuit(CloseupRoom20_6::kJoined);
        EXPECT_TRUE(l.in(6, "g5").visible);
        EXPECT_EQ(l.step(12), -1);
        EXPECT_FALSE(l.tappable(l.in(6, "puzzle/s1")));
        l.h.advance(500);
        EXPECT_FALSE(l.in(6, "puzzle").visible);
        EXPECT_EQ(l.in(6, "electricity").visible, c.cablesFirst);
        if (!c.cablesFirst) {
            l.tapIn(6, c.cables[0]);
            EXPECT_FALSE(l.in(6, "electricity").visible);
            l.tapIn(6, c.cables[1]);
        }
        EXPECT_TRUE(l.in(6, "electricity").visible);
        EXPECT_EQ(l.step(13), c.step13 ? -1 : 0);
        const auto* spark = l.h.audio.last("SFXRoom20Electricity");
        ASSERT_TRUE(spark);
        EXPECT_EQ(spark->loops, 1);
        EXPECT_EQ(app::SoundManager::sounds.at("SFXRoom20Electricity").v, 0.5); // half volume
    }
    // The paper is refused until the circuit is mended and both cables are in.
    Level20 l;
    l.tapRoom("closeup_btn_6");
    l.hold("ItemPaper");
    l.tapIn(6, "radioBtn");
    EXPECT_TRUE(l.in(6, "puzzle").visible);
    l.turnCircuit(CloseupRoom20_6::kJoined);
    l.h.advance(500);
    l.tapIn(6, "c1");
    l.hold("ItemPaper");
    l.tapIn(6, "radioBtn");
    EXPECT_TRUE(l.item("ItemPaper"));
    EXPECT_FALSE(l.radio().coordsSend);
    l.tapIn(6, "c2");
    // The flare is lit at the spark.
    l.hold("ItemTubeSulfurFuse");
    l.tapIn(6, "electricity");
    EXPECT_EQ(l.step(14), -1);
    l.h.advance(700);
    EXPECT_TRUE(l.item("ItemTubeSulfurFire"));
    EXPECT_FALSE(l.item("ItemTubeSulfurFuse"));
    // Sent with the flare already burning on the floor: the helicopter comes at once.
    l.room().show({"smokeOnFire"});
    l.hold("ItemPaper");
    l.tapIn(6, "radioBtn");
    EXPECT_TRUE(l.radio().coordsSend);
    EXPECT_FALSE(l.item("ItemPaper"));
    EXPECT_EQ(l.plays("SFXRoom20Paper"), 1);
    EXPECT_EQ(l.step(20), -1);
    EXPECT_TRUE(l.room().helicopterCalled());
    EXPECT_FALSE(l.radio().shown());
}

TEST(Room20Closeups, SentBeforeTheFlareIsDownTheRadioCallsNoHelicopter) {
    Level20 l;
    l.mendRadio();
    l.tapIn(6, "c1");
    l.tapIn(6, "c2");
    l.hold("ItemPaper");
    l.tapIn(6, "radioBtn");
    EXPECT_TRUE(l.radio().coordsSend);
    EXPECT_EQ(l.step(20), 0);
    EXPECT_FALSE(l.room().helicopterCalled());
    EXPECT_TRUE(l.radio().shown());
}

TEST(Room20Closeups, APieceHeldWhenTheWindowClosesLandsOnTheGridAndLeavingFiresNothing) {
    {
        // Back (the system key) while a piece is held half way: it lands on its nearest cell.
        Level20 l;
        l.keyIn();
        const auto p = *l.h.stage.tapPoint(l.piece(7));
        const double cell = l.boardToStage({C, 0}).x - l.boardToStage({0, 0}).x;
        l.h.stage.pointerDown(p.x, p.y);
        for (int i = 1; i <= 10; ++i)
            l.h.stage.pointerMove(p.x - 1.4 * cell * i / 10, p.y); // 1.4 cells to the left
        l.room().goBack();
        EXPECT_FALSE(l.window().shown());
        EXPECT_EQ(l.at(7).x, 1 * C);
        EXPECT_EQ(l.piece(7).x, 1 * C);
        l.h.stage.pointerUp(p.x, p.y);
        EXPECT_EQ(l.at(7).x, 1 * C);
    }
    // The window's half second and the radio's view closing: the level left meanwhile, nothing
    // fires into the gone room.
    for (bool window : {true, false}) {
        SCOPED_TRACE(window ? "window" : "radio");
        Level20 l;
        if (window) {
            l.keyIn();
            for (auto [n, dx, dy] : {std::tuple{7, -2, 0},
                                     {4, 0, -1},
                                     {5, -3, 0},
                                     {3, 0, 1},
                                     {4, 1, 0},
                                     {6, 0, -2},
                                     {2, 1, 0},
                                     {5, 0, 1}})
                l.drag(n, dx * C, dy * C);
            ASSERT_TRUE(l.window().solved);
        } else {
            l.tapRoom("closeup_btn_6");
            l.tapIn(6, "radioBtn");
            l.turnCircuit(CloseupRoom20_6::kJoined);
        }
        const int safe = l.plays("SFXRoom3Safe");
        l.h.main->game->gotoRoom(3);
        l.h.advance(1000);
        EXPECT_EQ(Room20::_instance, nullptr);
        EXPECT_EQ(l.plays("SFXRoom3Safe"), safe);
    }
}

TEST(Room20Closeups, NothingToTapLiesUnderTheBarsButtonsOrTheBackButton) {
    Level20 l;
    // Measured shown, as they will be when they count.
    auto clear = [](DisplayObject& o) {
        std::vector<std::pair<DisplayObject*, bool>> shown;
        for (DisplayObject* p = &o; p; p = p->parent()) {
            shown.emplace_back(p, p->visible);
            p->visible = true;
        }
        const auto b = o.bounds();
        for (auto& [p, was] : shown)
            p->visible = was;
        EXPECT_GT(b.w, 0) << o.name;
        const bool bar = b.x + b.w <= 796 || b.y >= 272;
        const bool back = b.x >= 110 || b.y + b.h <= 434;
        return bar && back;
    };
    using S = std::vector<std::string>;
    const std::vector<std::pair<int, S>> hotspots = {
        {3,
         {"rope", "codeBtn", "teleBtn", "viewBtn", "code/b0", "code/b9", "code/a0", "code/a9",
          "telescope/lensBtn", "telescope/l1", "telescope/l3"}},
        {4,
         {"puzzle/pieces/p3", "puzzle/pieces/p8", "puzzle/pieces/p2", "puzzle/reset", "bulbBtn",
          "switchBtn", "goatLeg", "tube", "penPaper"}},
        {6, {"radioBtn", "c1", "c2", "electricity", "puzzle/s1", "puzzle/s4", "puzzle/s11"}},
    };
    for (auto& [k, names] : hotspots)
        for (auto& name : names)
            EXPECT_TRUE(clear(l.in(k, name))) << k << " " << name;
    for (int s = 1; s <= CloseupRoom20_3::kStars; ++s)
        EXPECT_TRUE(clear(l.in(3, "view/stars/s" + std::to_string(s)))) << "s" << s;
}
