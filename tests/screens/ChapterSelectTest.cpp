/*
 * Drives the level select with taps and a clock advanced by hand, and checks which card is in
 * focus, where the strip rests, and the cards' scale, state and visibility. Two numbers must be
 * kept apart: gameInfo.curChapter is the record and decides the cards' states, while cs.curChapter
 * is the focus, which previous and next move. Cards keep fixed places inside the strip, so
 * scrolling changes strip.x and leaves card.x alone. The record has to be set before the screen
 * opens, because opening takes the focus from it.
 */
#include "ScreensHarness.h"

#include <set>

using namespace testing_support;

namespace {
// Scale of a card out of focus; the focused card stands at 1.
constexpr double kSmall = 0.75;

// Goes through localToGlobal because card.x is relative to the strip and stays the same however
// far the strip has scrolled.
double centreX(const screens::ChapterCard& card) {
    return card.localToGlobal({0, 0}).x;
}
std::set<int> shownCards(const screens::ChapterSelect& cs) {
    std::set<int> shown;
    for (int i = 0; i < 20; ++i)
        if (cs.chapters[static_cast<std::size_t>(i)]->visible) shown.insert(i);
    return shown;
}
// The record says `record` levels are completed; the level select is opened on it.
screens::ChapterSelect& openAt(ScreensHarness& h, int record) {
    // Must come before the tap on play: that tap reads the record to choose the focus. The main
    // menu must already take taps, so call started() first.
    h.main->gameInfo.curChapter = record;
    return h.openChapters();
}
} // namespace

TEST(ChapterSelect, CardsAreBuiltInOrderOneStepApart) {
    ScreensHarness h;
    h.started();
    auto& cs = h.chapters();
    ASSERT_EQ(cs.chapters.size(), 20u);
    double w = cs.cardWidth;
    EXPECT_GT(w, 150);
    EXPECT_EQ(cs.strip.y, 270);
    for (int i = 0; i < 20; ++i) {
        auto& card = *cs.chapters[static_cast<std::size_t>(i)];
        // Frames count from 1 and cards from 0, so card 0 shows frame 1 and card 19 frame 20.
        EXPECT_EQ(card.level.currentFrame(), i + 1);
        // Card 0 lies at w + 227 and each later one a card width plus a gap of 30 further on, so
        // card 2 is at 3w + 287.
        EXPECT_DOUBLE_EQ(card.x, w + 227 + i * (w + 30));
        EXPECT_EQ(card.y, 0);
        EXPECT_EQ(card.parent(), &cs.strip);
    }
    EXPECT_EQ(&cs.childAt(cs.numChildren() - 1), &cs.strip) << "the cards lie above the art";
}

TEST(ChapterSelect, InitChapterFocusesAndGivesEveryCardItsStateScaleAndVisibility) {
    struct Case {
        // Doubles as the index of the current card, since levels done and cards both count from 0.
        // At 20 it is one past the last card, so no card is current.
        int record;
        int strippedTo; // the card the strip is placed for
        std::set<int> shown;
    };
    const std::vector<Case> cases = {
        {0, 0, {0, 1, 2}},
        {5, 5, {3, 4, 5, 6, 7}},
        {20, 19, {17, 18, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("record " + std::to_string(c.record));
        ScreensHarness h;
        h.started();
        // Set as well as passed to initChapter, so that the record and the focus agree.
        h.main->gameInfo.curChapter = c.record;
        auto& cs = h.chapters();
        cs.initChapter(c.record);
        double w = cs.cardWidth;
        EXPECT_EQ(cs.curChapter, c.record) << "the focus is not clamped";
        // Moving the strip left by n steps cancels card n's own offset of n steps, which is why
        // the card in focus always comes to rest at w + 227. For record 20 the strip stops at card
        // 19 although the focus stays 20.
        EXPECT_DOUBLE_EQ(cs.strip.x, -(w + 30) * c.strippedTo);
        EXPECT_DOUBLE_EQ(centreX(*cs.chapters[static_cast<std::size_t>(c.strippedTo)]), w + 227);
        for (int i = 0; i < 20; ++i) {
            auto& card = *cs.chapters[static_cast<std::size_t>(i)];
            // 1 is locked, 2 current and 3 completed. With record 5, cards 0 to 4 get 3, card 5
            // gets 2 and cards 6 to 19 get 1.
            int state = i > c.record ? 1 : i == c.record ? 2 : 3;
            EXPECT_EQ(card.state.currentFrame(), state) << "card " << i;
            double scale = i == c.record ? 1 : kSmall;
            EXPECT_DOUBLE_EQ(card.scaleX, scale) << "card " << i;
            EXPECT_DOUBLE_EQ(card.scaleY, scale) << "card " << i;
        }
        EXPECT_EQ(shownCards(cs), c.shown);
    }
}

// The width that counts is the card's as drawn now: its scale and its state's paint (the current
// card's glow reaches beyond the card itself).
TEST(ChapterSelect, VisibilityUsesThePresentWidthAndTheScreensRightEdge) {
    ScreensHarness h;
    h.started();
    auto& cs = openAt(h, 2);
    struct Card {
        int index;
        double scale;
    };
    // With record 2, card 3 is small and locked while card 2 is full size and current, so the two
    // differ in both scale and paint.
    for (const auto& c : std::vector<Card>{{3, kSmall}, {2, 1}}) {
        auto& card = *cs.chapters[static_cast<std::size_t>(c.index)];
        SCOPED_TRACE("card " + std::to_string(c.index));
        ASSERT_DOUBLE_EQ(card.scaleX, c.scale);
        // Measured from the drawn bounds, not from cardWidth, because the edge positions below
        // must match what is on screen to within half a unit.
        double half = card.bounds().w / 2;
        if (c.index == 2) {
            EXPECT_GT(half, cs.cardWidth / 2) << "the current card glows";
        }
        struct Case {
            double centre;
            bool shown;
        };
        // Wholly left of 0 or wholly right of 960 hides it; touching either edge keeps it.
        const std::vector<Case> cases = {{-half - 0.5, false},
                                         {-half + 0.5, true},
                                         {960 + half - 0.5, true},
                                         {960 + half + 0.5, false}};
        for (const auto& k : cases) {
            // card.x is an offset inside the strip, so subtracting it puts the card's centre at
            // k.centre on the screen. With the strip moved by hand and no tween running, the
            // visibility update has to be called directly.
            cs.strip.x = k.centre - card.x;
            cs.onChapterUpdate();
            EXPECT_EQ(card.visible, k.shown) << "centre " << k.centre;
        }
    }
}

TEST(ChapterSelect, PreviousAndNextScrollOneStepWithTheirScales) {
    ScreensHarness h;
    h.started();
    auto& cs = openAt(h, 5);
    double step = cs.cardWidth + 30;
    // Read after opening, because the tap on play has already clicked.
    int clicks = h.clicks();

    h.tap(cs.next);
    EXPECT_EQ(cs.curChapter, 6);
    EXPECT_EQ(h.clicks(), clicks + 1);
    // Half of the 500 ms scroll. The ease gives 1 - (1 - 0.5)² = 0.75, so card 6 has grown to
    // 0.9375 and card 5 has shrunk to 0.8125.
    display::Clock::main().advance(250);
    // Quadratic ease-out: three quarters of the way at half time.
    EXPECT_DOUBLE_EQ(cs.strip.x, -5 * step - 0.75 * step);
    EXPECT_DOUBLE_EQ(cs.chapters[6]->scaleX, kSmall + 0.75 * (1 - kSmall));
    EXPECT_DOUBLE_EQ(cs.chapters[5]->scaleX, 1 - 0.75 * (1 - kSmall));
    EXPECT_EQ(shownCards(cs), (std::set<int>{4, 5, 6, 7})) << "card 3 has just left the screen";
    display::Clock::main().advance(250);
    EXPECT_DOUBLE_EQ(cs.strip.x, -6 * step);
    EXPECT_DOUBLE_EQ(cs.chapters[6]->scaleX, 1);
    EXPECT_DOUBLE_EQ(cs.chapters[5]->scaleX, kSmall);
    EXPECT_EQ(shownCards(cs), (std::set<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(display::Clock::main().runningTweens(), 0u);

    // Two presses with no time between them: focus goes 6, 5, 4, and one scroll's length
    // afterwards is enough because the second press finishes the first scroll.
    h.tap(cs.prev);
    h.tap(cs.prev);
    display::Clock::main().advance(500);
    EXPECT_EQ(cs.curChapter, 4);
    EXPECT_DOUBLE_EQ(cs.strip.x, -4 * step);
    EXPECT_DOUBLE_EQ(cs.chapters[4]->scaleX, 1);
    EXPECT_DOUBLE_EQ(cs.chapters[5]->scaleX, kSmall);
    EXPECT_DOUBLE_EQ(cs.chapters[6]->scaleX, kSmall);
    EXPECT_EQ(shownCards(cs), (std::set<int>{2, 3, 4, 5, 6}));
    // Scrolling never changes the cards' states.
    EXPECT_EQ(cs.chapters[5]->state.currentFrame(), 2);
}

// A second press while the strip moves ends the first scroll at once, so the strip always
// rests on a whole step; a card's new scale tween starts from where it is.
TEST(ChapterSelect, APressDuringAScrollEndsItFirst) {
    struct Case {
        const char* button;
        int by;
    };
    for (const auto& c : std::vector<Case>{{"next", 1}, {"prev", -1}}) {
        SCOPED_TRACE(c.button);
        ScreensHarness h;
        h.started();
        auto& cs = openAt(h, 10);
        double step = cs.cardWidth + 30;
        auto& btn = display::need<display::Picture>(cs, c.button);
        h.tap(btn);
        // A fifth of the way in time, where the ease gives 1 - 0.8² = 0.36 and the growing card is
        // at about 0.84. The second press must therefore shrink it from there, not from 1.
        display::Clock::main().advance(100);
        double between = cs.chapters[static_cast<std::size_t>(10 + c.by)]->scaleX;
        EXPECT_GT(between, kSmall);
        EXPECT_LT(between, 1);
        h.tap(btn);
        // The first scroll jumped to its end; the second starts from there.
        EXPECT_DOUBLE_EQ(cs.strip.x, -(10 + c.by) * step);
        EXPECT_EQ(cs.curChapter, 10 + 2 * c.by);
        // Uneven slices that add up to the full 500 ms, so the end must not depend on how time is
        // cut up.
        display::Clock::main().advance(200);
        display::Clock::main().advance(300);
        EXPECT_DOUBLE_EQ(cs.strip.x, -(10 + 2 * c.by) * step);
        // Spans both directions: two presses end on card 12 for next and on card 8 for prev.
        for (int i = 8; i <= 12; ++i)
            EXPECT_DOUBLE_EQ(cs.chapters[static_cast<std::size_t>(i)]->scaleX,
                             i == 10 + 2 * c.by ? 1 : kSmall)
                << "card " << i;
        auto shown = shownCards(cs);
        EXPECT_EQ(shown.size(), 5u);
        EXPECT_TRUE(shown.count(10 + 2 * c.by));
    }
}

TEST(ChapterSelect, PreviousAtTheFirstAndNextAtTheLastCardOnlyClick) {
    struct Case {
        int record;
        const char* button;
        int focusAfter;
    };
    // At record 20 the focus starts one past the last card. Next brings it back to 19, but the
    // strip already rests on card 19, so there is nothing to animate.
    const std::vector<Case> cases = {{0, "prev", 0}, {19, "next", 19}, {20, "next", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at record " + std::to_string(c.record));
        ScreensHarness h;
        h.started();
        auto& cs = openAt(h, c.record);
        double x = cs.strip.x;
        int clicks = h.clicks();
        h.tap(display::need<display::Picture>(cs, c.button));
        EXPECT_EQ(h.clicks(), clicks + 1);
        EXPECT_EQ(cs.curChapter, c.focusAfter);
        EXPECT_EQ(display::Clock::main().runningTweens(), 0u);
        EXPECT_DOUBLE_EQ(cs.strip.x, x);
    }
}

TEST(ChapterSelect, WithEveryLevelDonePreviousGoesToCardEighteen) {
    ScreensHarness h;
    h.started();
    auto& cs = openAt(h, 20);
    double step = cs.cardWidth + 30;
    // No card has index 20, so none is current and none is enlarged.
    for (auto* card : cs.chapters) {
        EXPECT_EQ(card->state.currentFrame(), 3);
        EXPECT_DOUBLE_EQ(card->scaleX, kSmall);
    }
    // The focus of 20 counts as the last card, 19, before stepping back. Going from 20 to 19 would
    // leave the strip where it is and the press would seem to do nothing.
    h.tap(cs.prev);
    display::Clock::main().advance(500);
    EXPECT_EQ(cs.curChapter, 18);
    EXPECT_DOUBLE_EQ(cs.strip.x, -18 * step);
    EXPECT_DOUBLE_EQ(cs.chapters[18]->scaleX, 1);
    EXPECT_DOUBLE_EQ(cs.chapters[19]->scaleX, kSmall);
}

TEST(ChapterSelect, OnlyCurrentAndCompletedCardsEnterTheirLevelButAllClick) {
    struct Case {
        int card;
        bool enters;
    };
    // With two levels done: cards 0 and 1 completed, 2 current, 3 locked.
    const std::vector<Case> cases = {{1, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card));
        ScreensHarness h;
        h.started();
        auto& cs = openAt(h, 2);
        int clicks = h.clicks();
        h.tap(*cs.chapters[static_cast<std::size_t>(c.card)]);
        EXPECT_EQ(h.clicks(), clicks + 1);
        EXPECT_EQ(cs.visible, !c.enters);
        // An assertion that ends the test, because the lines below dereference the game.
        ASSERT_EQ(static_cast<bool>(h.main->game), c.enters);
        if (c.enters) {
            // Rooms count from 1 and cards from 0, so card 2 opens room 3.
            EXPECT_EQ(h.main->game->currentRoom, c.card + 1);
            EXPECT_FALSE(h.menu().visible);
        }
        // Entering a level, even one done before, must leave the record alone; only completing the
        // current one advances it.
        EXPECT_EQ(h.main->gameInfo.curChapter, 2);
    }
}

TEST(ChapterSelect, HiddenCardsTakeNoTaps) {
    ScreensHarness h;
    h.started();
    auto& cs = openAt(h, 0);
    // With the focus on card 0 only cards 0, 1 and 2 reach the screen. Card 2 is locked too, which
    // shows that it is visibility and not the lock that stops taps.
    EXPECT_FALSE(cs.chapters[3]->visible);
    EXPECT_FALSE(h.stage.tapPoint(*cs.chapters[3]));
    EXPECT_TRUE(h.stage.tapPoint(*cs.chapters[2])) << "just inside the right edge";
}

TEST(ChapterSelect, CompletingTheCurrentLevelUnlocksTheNextAndSaves) {
    ScreensHarness h;
    h.started();
    auto& cs = openAt(h, 4);
    // Called directly, without a game, to check the record, the save and the cards on their own;
    // the last test reaches the same result by playing.
    cs.chapterComplete();
    EXPECT_EQ(h.main->gameInfo.curChapter, 5);
    EXPECT_EQ(h.savedRecord().curChapter, 5);
    EXPECT_EQ(cs.chapters[4]->state.currentFrame(), 3);
    EXPECT_EQ(cs.chapters[5]->state.currentFrame(), 2);
    EXPECT_EQ(cs.chapters[6]->state.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(cs.chapters[5]->scaleX, 1);
    EXPECT_DOUBLE_EQ(cs.chapters[4]->scaleX, kSmall);
    // The next visit re-centres on the new current level.
    h.tap(cs.backBtn);
    h.tap(h.menu().playBtn);
    EXPECT_EQ(cs.curChapter, 5);
    EXPECT_DOUBLE_EQ(centreX(*cs.chapters[5]), cs.cardWidth + 227);
}

TEST(ChapterSelect, FinishingALevelThroughTheGameMovesTheCards) {
    ScreensHarness h;
    h.started();
    auto& cs = openAt(h, 0);
    h.tap(*cs.chapters[0]);
    h.advance(900);
    // Ends the room through roomReady and waits 1500 ms, so the record moves from 0 to 1 without
    // the test touching the level select.
    h.finishRoom();
    EXPECT_EQ(h.main->gameInfo.curChapter, 1);
    EXPECT_EQ(cs.chapters[0]->state.currentFrame(), 3);
    EXPECT_EQ(cs.chapters[1]->state.currentFrame(), 2);
}
