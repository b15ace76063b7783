#include "display/Stage.h"

#include <algorithm>
#include <cmath>

namespace display {

Stage::Stage() : DisplayObject("stage") {}

namespace {

// Clipping rectangle (in stage units) of an object's mask, if any.
bool insideMask(const DisplayObject& o, Point stagePt) {
    DisplayObject* m = o.mask();
    if (!m) return true;
    Rect r = m->bounds();
    return r.contains(stagePt.x, stagePt.y);
}

// The point `p` (in o's parent's units) in o's own units; false when o is squashed flat.
inline bool toLocal(const DisplayObject& o, Point p, Point& lp) {
    if (o.rotation == 0 && o.scaleX == 1 && o.scaleY == 1) {
        lp = {p.x - o.x, p.y - o.y};
    } else if (o.rotation == 0) {
        if (o.scaleX == 0 || o.scaleY == 0) return false;
        lp = {(p.x - o.x) / o.scaleX, (p.y - o.y) / o.scaleY};
    } else {
        lp = o.localMatrix().inverse().apply(p);
    }
    return true;
}

// An object without children: its own paint only (most of a tree is such leaves).
inline bool leafHit(const DisplayObject& o, Point p, Point stagePt) {
    if (!o.visible || o.isMask() || !o.mouseEnabled || !o.paints()) return false;
    if (!insideMask(o, stagePt)) return false;
    Point lp;
    return toLocal(o, p, lp) && o.hitSelf(lp.x, lp.y);
}

// Returns the object that takes the tap in `o`'s subtree: the topmost painted shape under the
// point decides, then the nearest named, tappable ancestor inside `o` takes it. `p` is the
// point in o's parent's coordinates; each level maps it one step down (cheaply when unrotated).
DisplayObject* hitIn(DisplayObject& o, Point p, Point stagePt) {
    if (!o.visible || o.isMask()) return nullptr;
    if (!insideMask(o, stagePt)) return nullptr;
    Point lp;
    if (!toLocal(o, p, lp)) return nullptr;
    for (std::size_t i = o.numChildren(); i-- > 0;) {
        DisplayObject& c = o.childAt(i);
        DisplayObject* t =
            c.numChildren() == 0 ? (leafHit(c, lp, stagePt) ? &c : nullptr) : hitIn(c, lp, stagePt);
        // Anonymous paint belongs to us: it takes the tap only when we do.
        if (t == &c && c.name.empty()) t = o.mouseEnabled ? &o : nullptr;
        if (!t) continue;
        if (!o.mouseChildren) return o.mouseEnabled ? &o : nullptr;
        return t;
    }
    if (!o.mouseEnabled || !o.paints()) return nullptr;
    return o.hitSelf(lp.x, lp.y) ? &o : nullptr;
}

// A hit that resolved to an unnamed or untappable object goes on to its named ancestors.
DisplayObject* resolveNamed(DisplayObject* t) {
    while (t && (t->name.empty() || !t->mouseEnabled)) {
        DisplayObject* p = t->parent();
        if (!p) break;
        t = p;
    }
    return t;
}

} // namespace

DisplayObject* Stage::hitTest(double px, double py) const {
    auto* self = const_cast<Stage*>(this);
    DisplayObject* t = nullptr;
    Point sp{px, py};
    for (std::size_t i = numChildren(); i-- > 0 && !t;)
        t = hitIn(self->childAt(i), sp, sp);
    t = resolveNamed(t);
    return t == this ? nullptr : t;
}

std::optional<Point> Stage::tapPoint(const DisplayObject& obj, double step) const {
    Rect b = obj.bounds();
    b.x = std::max(b.x, 0.0);
    b.y = std::max(b.y, 0.0);
    b.w = std::min(b.x + b.w, kWidth) - b.x;
    b.h = std::min(b.y + b.h, kHeight) - b.y;
    if (b.empty()) return std::nullopt;
    std::vector<Point> good;
    double sx = 0, sy = 0;
    for (double y = b.y + step / 2; y < b.y + b.h; y += step)
        for (double x = b.x + step / 2; x < b.x + b.w; x += step) {
            DisplayObject* t = hitTest(x, y);
            if (t && obj.contains(*t)) {
                good.push_back({x, y});
                sx += x;
                sy += y;
            }
        }
    if (good.empty()) return std::nullopt;
    Point c{sx / good.size(), sy / good.size()};
    return *std::min_element(good.begin(), good.end(), [&](Point a, Point p) {
        return std::hypot(a.x - c.x, a.y - c.y) < std::hypot(p.x - c.x, p.y - c.y);
    });
}

void bubble(DisplayObject& target, Event& e) {
    // Collect the chain first: a handler may take objects off the tree.
    std::vector<std::pair<DisplayObject*, std::weak_ptr<void>>> chain;
    for (DisplayObject* p = &target; p; p = p->parent())
        chain.emplace_back(p, p->token());
    e.target = &target;
    for (auto& [obj, alive] : chain) {
        if (alive.expired()) continue;
        obj->notify(e);
        if (e.propagationStopped) break;
    }
}

void Stage::dispatch(DisplayObject* target, const std::string& type, double px, double py) {
    if (!target) target = this;
    Event e{type, target, target, px, py};
    bubble(*target, e);
}

void Stage::pointerDown(double px, double py) {
    DisplayObject* t = hitTest(px, py);
    pressTarget_ = t;
    pressAlive_ = t ? t->token() : std::weak_ptr<void>();
    dispatch(t, ev::press, px, py);
}

void Stage::pointerMove(double px, double py) {
    auto self = token();
    dispatch(hitTest(px, py), ev::move, px, py);
    if (self.expired()) return;
    Event e{ev::stageMove, this, this, px, py};
    notify(e);
}

void Stage::pointerUp(double px, double py) {
    DisplayObject* t = hitTest(px, py);
    DisplayObject* pressed = pressAlive_.expired() ? nullptr : pressTarget_;
    pressTarget_ = nullptr;
    pressAlive_.reset();
    auto alive = t ? t->token() : std::weak_ptr<void>();
    dispatch(t, ev::release, px, py);
    if (t && pressed == t && !alive.expired()) dispatch(t, ev::click, px, py);
    Event e{ev::stageRelease, this, this, px, py};
    notify(e);
}

void Stage::pointerLeave() {
    pressTarget_ = nullptr;
    pressAlive_.reset();
    Event e{ev::stageLeave, this, this, -1, -1};
    notify(e);
}

void Stage::watchLeave(const DisplayObject& obj, std::function<void()> fn, const Lifetime& owner) {
    // Watches whose owners are gone go now, so that many short drags never pile up.
    std::erase_if(leaveWatches_, [](const LeaveWatch& w) { return w.owner.expired(); });
    leaveWatches_.push_back({&obj, obj.token(), owner.token(), std::move(fn)});
}

void Stage::subtreeLeft() {
    if (leaveWatches_.empty()) return;
    std::vector<std::function<void()>> due;
    std::erase_if(leaveWatches_, [&](LeaveWatch& w) {
        if (w.owner.expired()) return true;
        if (!w.alive.expired() && w.obj->stage() == this) return false;
        due.push_back(std::move(w.fn));
        return true;
    });
    // Taken off the list first: a callback may change the tree again.
    for (auto& fn : due)
        fn();
}

namespace {
void hashTree(const DisplayObject& o, std::uint64_t& h) {
    h = hashMix(h, o.visible);
    if (!o.visible) return;
    h = hashMix(h, o.lookHash());
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        hashTree(o.childAt(i), h);
}
} // namespace

std::uint64_t Stage::fingerprint() const {
    std::uint64_t h = 1469598103934665603ULL;
    hashTree(*this, h);
    return h;
}

} // namespace display
