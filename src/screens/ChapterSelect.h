#pragma once
#include "display/Picture.h"
#include "screens/ChapterCard.h"

#include <vector>

namespace screens {

// The level select: the twenty levels as a carousel of cards, the one in focus at full size in
// the middle. Only the current level and the completed ones can be entered.
class ChapterSelect : public display::DisplayObject {
  public:
    static constexpr int kCards = 20;
    static constexpr display::Ms kScrollMs = 500;
    static constexpr double kSmall = 0.75;

    ChapterSelect();

    // Focuses the carousel on card n (n may pass 19 once every level is completed).
    void initChapter(int n);
    // Gives every card its state from the record and its scale, then hides those off screen.
    void resetChapters();
    // The current level is finished: the next one becomes current.
    void chapterComplete();
    // Hides the cards that lie wholly off the screen, shows the others.
    void onChapterUpdate();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& backBtn;
    display::Picture& prev;
    display::Picture& next;
    display::DisplayObject& strip; // holds the cards; scrolling moves only its x
    std::vector<ChapterCard*> chapters;
    int curChapter = 0;   // the card in focus
    double cardWidth = 0; // w: the card's width at full scale

  private:
    double step() const { return cardWidth + 30; }
    void scroll(int by);
    void scaleCard(int index, double to);
    void onCardClick(ChapterCard& card);
    void onBack();
};

} // namespace screens
