// The swap puzzle on its own, laid in a stand-in room's close-up: the rules both ways a click on
// the selected piece may go, the deal, and the solution it gives scripts.
#include "Harness.h"

#include "StandInRoom.h"
#include "display/Random.h"
#include "engine/Game.h"
#include "engine/SwapPuzzle.h"

#include <algorithm>
#include <set>

using display::DisplayObject;
using engine::SwapPuzzle;

namespace {

struct Board {
    // Entry s - 1 of the deal is the piece lying in slot s, both counted from 1. In the default
    // deal only pieces 3 and 5 are already in place.
    explicit Board(bool selfSwap, std::vector<int> deal = {2, 1, 3, 6, 5, 4}) {
        testing_support::useStandIns(true);
        h.start(1);
        h.advance(2100);
        h.enter(20);
        auto& c = room().closeup(1);
        zone = &c.scene.addChild(std::make_unique<DisplayObject>("zone"));
        zone->x = 100;
        zone->y = 50;
        auto& picture = zone->addChild(std::make_unique<display::FillRect>(301, 200, 0x336699));
        puzzle = std::make_unique<SwapPuzzle>(
            c, *zone, picture,
            SwapPuzzle::Options{.cols = 3, .rows = 2, .origin = {5, 0}, .selfSwap = selfSwap},
            std::move(deal));
        puzzle->onSwap = [this] { ++swaps; };
        h.tap(room().get<DisplayObject>("closeup_btn_1"));
    }
    ~Board() { testing_support::useStandIns(false); }
    engine::Room& room() { return *h.main->game->room; }
    void tap(int piece) { h.tap(puzzle->piece(piece)); }
    std::vector<int> deal() {
        std::vector<int> d;
        for (int s = 1; s <= puzzle->count(); ++s)
            d.push_back(puzzle->pieceAt(s));
        return d;
    }
    testing_support::Harness h;
    DisplayObject* zone = nullptr;
    // Declared after the harness and so destroyed before it, while the scene it was laid in still
    // exists.
    std::unique_ptr<SwapPuzzle> puzzle;
    int swaps = 0;
};

} // namespace

TEST(SwapPuzzle, PiecesAreCutColumnByColumnAndLaidByTheDeal) {
    Board b(false);
    auto& p = *b.puzzle;
    EXPECT_EQ(p.count(), 6);
    EXPECT_DOUBLE_EQ(p.piece(1).width, 100); // 301 / 3, rounded down
    EXPECT_DOUBLE_EQ(p.piece(1).height, 100);
    EXPECT_EQ(p.piece(3).source.x, 100); // piece 3 heads the second column
    EXPECT_EQ(p.piece(3).source.y, 0);
    EXPECT_EQ(p.piece(2).source.x, 0);
    EXPECT_EQ(p.piece(2).source.y, 100);
    for (int s = 1; s <= 6; ++s) {
        auto& piece = p.piece(p.pieceAt(s));
        // Slots run down each column, and the integer division picks the column: slot 4 gives 3 /
        // 2 = 1 and 3 % 2 = 1, so x is 105 and y 100.
        EXPECT_DOUBLE_EQ(piece.x, 5 + ((s - 1) / 2) * 100) << s;
        EXPECT_DOUBLE_EQ(piece.y, ((s - 1) % 2) * 100) << s;
    }
    EXPECT_FALSE(b.zone->childAt(0).visible); // the picture itself
    const auto a = p.area();
    EXPECT_DOUBLE_EQ(a.x, 5);
    // Three whole pieces of 100; the odd pixel of the 301 wide picture is left out.
    EXPECT_DOUBLE_EQ(a.w, 300);
    EXPECT_DOUBLE_EQ(a.h, 200);
}

TEST(SwapPuzzle, TheSelectedPieceClickedAgainSwapsWithItselfOrOnlyLetsGo) {
    for (bool selfSwap : {false, true}) {
        SCOPED_TRACE(selfSwap);
        Board b(selfSwap);
        const auto start = b.deal();
        b.tap(2);
        EXPECT_EQ(b.puzzle->selected(), 2);
        EXPECT_TRUE(b.puzzle->frame().visible);
        b.tap(2);
        EXPECT_EQ(b.puzzle->selected(), 0);
        EXPECT_FALSE(b.puzzle->frame().visible);
        // The order stays the same in both modes. They differ only in whether the second click
        // counts as a swap and calls onSwap.
        EXPECT_EQ(b.deal(), start);
        EXPECT_EQ(b.swaps, selfSwap ? 1 : 0);
    }
}

TEST(SwapPuzzle, TwoClicksSwapAndTheSolutionPutsAnyStateRight) {
    Board b(false);
    b.tap(6);
    b.tap(3);
    // Pieces 6 and 3 lay in slots 4 and 3 and have changed places; the other four have not moved.
    EXPECT_EQ(b.deal(), (std::vector<int>{2, 1, 6, 3, 5, 4}));
    EXPECT_EQ(b.swaps, 1);
    EXPECT_FALSE(b.puzzle->solved());
    b.tap(5); // a selection left open: the solution ends it first
    for (auto& m : b.puzzle->solution())
        b.h.tap(*m.target);
    EXPECT_TRUE(b.puzzle->solved());
    EXPECT_EQ(b.puzzle->selected(), 0);
    b.puzzle->freeze();
    EXPECT_TRUE(b.puzzle->solution().empty());
    EXPECT_FALSE(b.h.stage.tapPoint(b.puzzle->piece(1))); // frozen pieces take no clicks
    display::Event click{display::ev::click};
    // Sent straight to the piece, past the hit test, so a frozen puzzle has to ignore the click
    // itself.
    display::bubble(b.puzzle->piece(1), click);
    EXPECT_EQ(b.puzzle->selected(), 0);
}

TEST(SwapPuzzle, ADealHoldsEveryPieceOnceAndIsNeverSolved) {
    display::Random r;
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        auto d = SwapPuzzle::randomDeal(3, r);
        EXPECT_FALSE(std::is_sorted(d.begin(), d.end()));
        std::sort(d.begin(), d.end());
        EXPECT_EQ(d, (std::vector<int>{1, 2, 3}));
        seen.insert(SwapPuzzle::randomDeal(3, r));
    }
    // Three pieces have 3! = 6 orders, less the solved one. With 200 rounds, missing one of the
    // five is next to impossible if they are about equally likely.
    EXPECT_EQ(seen.size(), 5u); // every unsolved order of three comes up
    EXPECT_EQ(SwapPuzzle::randomDeal(2, r), (std::vector<int>{2, 1}));
    // A single piece has no unsolved order, so here the deal comes back solved instead of being
    // drawn again without end.
    EXPECT_EQ(SwapPuzzle::randomDeal(1, r), (std::vector<int>{1}));
}
