/*
 * Follows one pointer drag through listeners on the dragged object's stage, and builds turning
 * towards the pointer on top of that. begin() hangs the listeners on a fresh session; moves pass
 * through moved() to the move handler, while a release, a leave or a removal goes to end(), which
 * drops the session. RotateDrag starts a drag from press listeners and turns the held object on
 * each move.
 */
#include "display/Drag.h"

#include "display/Stage.h"

#include <cmath>
#include <numbers>

namespace display {

Drag::Drag(Handlers h) : h_(std::move(h)) {}

Drag::~Drag() {
    end(End::Destroyed);
}

void Drag::begin(DisplayObject& target, Point at) {
    end(End::Release);
    Stage* stage = target.stage();
    if (!stage) return; // off the stage nothing can follow the pointer
    session_ = std::make_unique<Lifetime>();
    target_ = &target;
    targetAlive_ = target.token();
    const Lifetime* s = session_.get();
    stage->addEventListener(
        ev::stageMove,
        [this](Event& e) {
            moved({e.stageX, e.stageY});
        },
        s);
    stage->addEventListener(
        ev::stageRelease, [this](Event&) { end(End::Release); }, s);
    stage->addEventListener(
        ev::stageLeave, [this](Event&) { end(End::Leave); }, s);
    stage->watchLeave(
        target, [this] { end(End::Removed); }, *s);
    // The press point counts as the first move. If the target is hidden, this call already ends
    // the drag as Removed.
    moved(at);
}

void Drag::moved(Point p) {
    if (!active()) return;
    // The token is tested first: target_ is a plain pointer and dangles once the object is
    // destroyed.
    if (targetAlive_.expired() || !target_->onStageVisible()) {
        end(End::Removed);
        return;
    }
    if (h_.move) h_.move(p);
}

void Drag::end(End why) {
    if (!session_) return;
    // Unhooked before the handler runs, so that it may begin a new drag.
    session_.reset();
    target_ = nullptr;
    targetAlive_.reset();
    if (h_.end) h_.end(why);
}

double angleTo(const DisplayObject& obj, Point stagePt) {
    Point p = obj.parent() ? obj.parent()->globalToLocal(stagePt) : stagePt;
    double dx = p.x - obj.x, dy = p.y - obj.y;
    if (dx == 0 && dy == 0) return obj.rotation;
    // atan2 takes y first: dx 0, dy 10 (straight down on screen) gives 90 degrees.
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

RotateDrag::RotateDrag(Handlers h)
    : h_(std::move(h)), drag_(Drag::Handlers{.move =
                                                 [this](Point p) {
                                                     DisplayObject* o = drag_.target();
                                                     if (!o) return;
                                                     o->rotation = angleTo(*o, p);
                                                     if (h_.turn) h_.turn(*o);
                                                 },
                                             .end =
                                                 [this](Drag::End why) {
                                                     if (h_.end) h_.end(why);
                                                 }}) {}

void RotateDrag::add(DisplayObject& obj) {
    obj.addEventListener(
        ev::press,
        [this, o = &obj](Event& e) {
            if (h_.allowed && !h_.allowed()) return;
            grab(*o, {e.stageX, e.stageY});
        },
        this);
}

void RotateDrag::grab(DisplayObject& obj, Point at) {
    drag_.begin(obj, at);
    // The drag may not have started (object off the stage) or may have ended during its first
    // move; target() is then null and no grab is reported.
    if (drag_.target() == &obj && h_.begin) h_.begin(obj);
}

} // namespace display
