#pragma once
#include "display/DisplayObject.h"

#include <functional>
#include <memory>

namespace display {

// One pointer drag at a time. Begun on a press, it follows the pointer anywhere on the stage
// and ends on the first of: a release anywhere; the pointer leaving the window or the game going
// to the background (both reach the stage as a leave); the dragged object leaving the stage
// (taken off the tree with an ancestor, or found hidden at the next pointer event); the Drag
// itself being destroyed. The end handler runs exactly once per drag.
class Drag : public Lifetime {
  public:
    enum class End { Release, Leave, Removed, Destroyed };
    struct Handlers {
        std::function<void(Point stagePt)> move; // the press point first, then every move
        // On Destroyed the owner may be half gone: touch only what outlives it.
        std::function<void(End)> end;
    };
    explicit Drag(Handlers h);
    ~Drag() override;

    // Starts dragging `target` from the stage point `at`; a drag still running ends first, as if
    // released.
    void begin(DisplayObject& target, Point at);
    // Ends the running drag now; nothing when none runs.
    void end(End why);
    bool active() const { return session_ != nullptr; }
    // The dragged object, or null.
    DisplayObject* target() const { return active() ? target_ : nullptr; }

  private:
    void moved(Point p);
    Handlers h_;
    DisplayObject* target_ = nullptr;
    std::weak_ptr<void> targetAlive_;
    // Owns the stage listeners of the running drag: dropping it unhooks them all.
    std::unique_ptr<Lifetime> session_;
};

// The rotation (degrees, -180 to 180, 0 pointing right, growing clockwise on screen) that points
// `obj`'s x axis from its origin at a stage point, in its parent's frame. A point on the origin
// has no direction: the current rotation is kept.
double angleTo(const DisplayObject& obj, Point stagePt);

// Pointer-drag rotation about an origin (clock hands, dials): a press on one of its objects turns
// it to point at the pointer, and it keeps following the pointer anywhere on the stage until the
// drag ends, for any of the reasons of Drag. Objects that take no taps cannot be grabbed.
class RotateDrag : public Lifetime {
  public:
    struct Handlers {
        std::function<bool()> allowed;             // presses count only while true
        std::function<void(DisplayObject&)> begin; // grabbed (already turned to the press)
        std::function<void(DisplayObject&)> turn;  // after every turn
        std::function<void(Drag::End)> end;        // let go, as Drag's end handler
    };
    explicit RotateDrag(Handlers h);

    // Presses on `obj` (or inside it) grab it.
    void add(DisplayObject& obj);
    DisplayObject* held() const { return drag_.target(); }
    void end(Drag::End why) { drag_.end(why); }

  private:
    void grab(DisplayObject& obj, Point at);
    Handlers h_; // before drag_: its end handler runs while drag_ is destroyed
    Drag drag_;
};

} // namespace display
