#pragma once
#include "display/DisplayObject.h"

#include <optional>

namespace display {

// The root of the display: 960 x 540 logical units. Turns pointer input into press, release,
// click and move events on the innermost named object under the pointer, bubbling to the root.
class Stage : public DisplayObject {
  public:
    static constexpr double kWidth = 960, kHeight = 540;
    Stage();

    void pointerDown(double px, double py);
    void pointerMove(double px, double py);
    void pointerUp(double px, double py);
    void pointerLeave();

    // The object a tap at this stage point reaches, or null (the stage itself is never returned).
    DisplayObject* hitTest(double px, double py) const;
    // A stage point where a tap reaches `obj` or something inside it, near the middle of the
    // part of it that can be tapped; none when no such point exists.
    std::optional<Point> tapPoint(const DisplayObject& obj, double step = 2) const;

    // Changes whenever anything visible on the stage changes (the renderer draws only then).
    std::uint64_t fingerprint() const;

    // Calls `fn` once, when `obj` is no longer on this stage: it or an ancestor taken off its
    // parent, or destroyed. The watch dies with `owner`.
    void watchLeave(const DisplayObject& obj, std::function<void()> fn, const Lifetime& owner);
    // The tree calls this when a subtree has left a parent that was on this stage.
    void subtreeLeft();

  private:
    struct LeaveWatch {
        const DisplayObject* obj;
        std::weak_ptr<void> alive, owner;
        std::function<void()> fn;
    };
    std::vector<LeaveWatch> leaveWatches_;
    void dispatch(DisplayObject* target, const std::string& type, double px, double py);
    DisplayObject* pressTarget_ = nullptr;
    std::weak_ptr<void> pressAlive_;
};

// Runs every object's listeners from `target` up to the root (stopPropagation ends it).
void bubble(DisplayObject& target, Event& e);

} // namespace display
