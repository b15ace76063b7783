/*
 * Lays the level cards out on one strip and brings a card into focus by sliding the strip. Two
 * positions are kept apart: the member curChapter is the card in focus, while gameInfo.curChapter
 * is the player's record and decides which cards are locked. Each step of a scroll refreshes which
 * cards are visible, and clicking an unlocked card opens its room.
 */
#include "screens/ChapterSelect.h"

#include "app/Main.h"
#include "display/Stage.h"
#include "engine/Game.h"
#include "screens/MainMenu.h"
#include "screens/ScreenArt.h"

#include <algorithm>

namespace screens {

ChapterSelect::ChapterSelect()
    : DisplayObject("ChapterSelect"), art(addChild(languageArt("ChapterSelect"))),
      backBtn(onClick(art, "backBtn", *this, [this] { onBack(); })),
      prev(onClick(art, "prev", *this, [this] { scroll(-1); })),
      next(onClick(art, "next", *this, [this] { scroll(1); })),
      strip(addChild(std::make_unique<display::DisplayObject>("strip"))) {
    art.name.clear(); // the screen answers for its art
    strip.y = 270;
    for (int i = 0; i < kCards; ++i) {
        auto& card = strip.addChild(std::make_unique<ChapterCard>(i));
        // step() depends on cardWidth, so it must be set before the first card is placed.
        if (i == 0) cardWidth = card.width;
        // The offset matches initChapter(): with a width of 200 a step is 230, card 3 lies at 427
        // + 690, and a strip at -690 shows it at 427, the same place for every focused card.
        card.x = cardWidth + 227 + i * step();
        card.addEventListener(
            display::ev::click, [this, &card](display::Event&) { onCardClick(card); }, this);
        chapters.push_back(&card);
    }
    resetChapters();
}

void ChapterSelect::initChapter(int n) {
    // A scroll still running would carry the strip off the new focus.
    display::killTweensOf(&strip);
    curChapter = n;
    // The strip must be in place before resetChapters(), which hides cards by their position on
    // screen. An n of 20 rests on the last card.
    strip.x = -step() * std::min(n, kCards - 1);
    resetChapters();
}

void ChapterSelect::resetChapters() {
    int c = app::Main::_instance->gameInfo.curChapter;
    for (int i = 0; i < kCards; ++i) {
        auto& card = *chapters[static_cast<std::size_t>(i)];
        display::killTweensOf(&card);
        // With c = 2, cards 0 and 1 are completed, card 2 is current and the rest are locked. With
        // c = 20 all are completed and none is at full size.
        card.state.gotoAndStop(i > c ? 1 : i == c ? 2 : 3);
        card.scaleX = card.scaleY = i == c ? 1 : kSmall;
    }
    onChapterUpdate();
}

void ChapterSelect::chapterComplete() {
    auto& main = *app::Main::_instance;
    main.gameInfo.curChapter += 1;
    main.saveData();
    resetChapters();
}

void ChapterSelect::onChapterUpdate() {
    for (auto* card : chapters) {
        double px = card->localToGlobal({0, 0}).x;
        // As drawn now: scaled, and with its state's paint (the current card's glow is wider).
        double half = card->bounds(card->parent()).w / 2;
        card->visible = !(px + half < 0 || px - half > display::Stage::kWidth);
    }
}

// by -1: the previous button, +1: the next one.
void ChapterSelect::scroll(int by) {
    if (curChapter >= kCards) curChapter = kCards - 1;
    // A scroll still running ends at once, so the strip always rests on a whole step.
    display::killTweensOf(&strip, true);
    // Past either end nothing moves, but the click still sounds.
    int to = curChapter + by;
    if (to >= 0 && to < kCards) {
        display::tweenTo(strip, kScrollMs, {.x = strip.x - by * step()},
                         {.ease = display::Ease::QuadOut, .onStep = [this] { onChapterUpdate(); }});
        scaleCard(curChapter, kSmall);
        curChapter = to;
        scaleCard(curChapter, 1);
    }
    playClick();
}

void ChapterSelect::scaleCard(int index, double to) {
    auto& card = *chapters[static_cast<std::size_t>(index)];
    // Quick presses can reach a card that is still scaling; the old tween must not pull against
    // the new one.
    display::killTweensOf(&card);
    display::tweenTo(card, kScrollMs, {.scaleX = to, .scaleY = to},
                     {.ease = display::Ease::QuadOut});
}

void ChapterSelect::onCardClick(ChapterCard& card) {
    // The number frame is the level itself, index + 1, which is what gotoRoom() is given.
    int level = card.level.currentFrame();
    if (card.state.currentFrame() != 1) {
        auto& main = *app::Main::_instance;
        main.gotoGame();
        main.game->gotoRoom(level);
        visible = false;
    }
    playClick();
}

void ChapterSelect::onBack() {
    visible = false;
    app::Main::_instance->menu->visible = true;
    playClick();
}

} // namespace screens
