#pragma once
#include "display/Picture.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// The tutorial overlay of level 1: one line of text at a time and an arrow (`selector`) at what
// to press next. It advances only when the asked action is done; Room 1 lets through only the
// presses the current line asks for. Outside level 1 it stays hidden.
class Intro : public display::DisplayObject {
  public:
    // Where the arrow points, in screen units.
    static constexpr display::Point kStatue{117.8, 286.55};
    static constexpr display::Point kScrewdriver{530, 260}; // in the statue close-up
    static constexpr display::Point kBack{60, 500};
    static constexpr display::Point kPanel{330, 285};
    static constexpr display::Point kCover{418.15, 271.8}; // the panel's cover, in close-up 2
    // The idle loop of the overlay's animation.
    static constexpr int kLoopFirst = 55, kLoopLast = 162;
    // The arrow's looks: its tip at the point, or beside the point for a target that is drawn
    // above the overlay (the back button lies on Main's display, above the game view).
    static constexpr int kArrowAt = 1, kArrowBeside = 2;

    Intro();
    ~Intro() override;

    display::Picture& back;      // the overlay's background: the whole screen
    display::Picture& introText; // holds text1 and text2, which show the same text
    display::Picture& selector;  // the arrow; never takes presses
    display::Picture& curator;   // the animated art

    int actionsDone = 0;   // the tutorial actions the player has done, 0 to 4
    int tutorialStage = 0; // the line shown, 0 to 6

    void startTutorial();
    // Tries to advance one stage; runs on a tap while the overlay takes presses, and after each
    // tutorial action.
    void onClick2();
    void setText(const std::string& text);
    std::string text() const;

    // Taking presses: a tap anywhere on the overlay lands on it; otherwise taps pass through.
    void setTakesPresses(bool on);
    bool takesPresses() const { return mouseEnabled; }

    void showArrowAt(display::Point p);
    void moveArrow(display::Point p);
    void hideArrow() { selector.visible = false; }
    bool arrowAt(display::Point p) const { return selector.x == p.x && selector.y == p.y; }
    // The arrow's target when it points at the item in inventory slot 0 (the bar's position
    // plus the item's resting place in the slot); none when the slot is empty.
    static std::optional<display::Point> slot0();
    bool arrowAtSlot0() const;
    void moveArrowToSlot0();

    // The help button waits while the overlay can be seen.
    bool covering() const { return visible && alpha > 0; }

  private:
    explicit Intro(std::unique_ptr<display::Picture> art);
    void line(int i);
    display::TextField& text1_;
    display::TextField& text2_;
};

} // namespace engine
