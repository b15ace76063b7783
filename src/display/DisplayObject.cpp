/*
 * Keeps the display tree and what hangs on it: transforms, masks, listeners, bounds and property
 * tweens. A slot pairs a child's pointer with its ownership, if the tree has it; adding and
 * removing go through insertSlot and takeSlot, which keep parent_ and children_ in step.
 * Coordinates and the stage are worked out on demand by climbing the parents, so nothing is cached
 * that a move could make stale. When a subtree leaves a stage, that Stage is told through
 * subtreeLeft. Tweens write the public properties from the main clock and are guarded by the
 * object's lifetime token.
 */
#include "display/DisplayObject.h"

#include "display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace display {

// The product applies m first, then this. A shift by 10 times a scale by 2 takes x = 3 to 16.
Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverse() const {
    double det = a * d - b * c;
    // A scale of 0 has no inverse; the zero matrix sends every point to the origin instead of
    // dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone after the linear part is inverted: scale 2 with tx 10 gives scale 0.5
    // with tx -5, which takes 16 back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

DisplayObject::DisplayObject(std::string n) : name(std::move(n)) {}

DisplayObject::~DisplayObject() {
    Stage* stageWas = nullptr;
    if (parent_) {
        // Owned elsewhere and still on a parent: leave it. (Owned by the parent: the parent is
        // destroying us and has already taken our slot away.)
        stageWas = parent_->stage();
        auto& sibs = parent_->children_;
        auto it =
            std::find_if(sibs.begin(), sibs.end(), [this](const Slot& s) { return s.ptr == this; });
        if (it != sibs.end()) {
            it->owned.release(); // we are being destroyed by our owner, not by the slot
            sibs.erase(it);
        }
        parent_ = nullptr;
    }
    // Children are moved out and detached first, so the destructors of the owned ones find no
    // parent and do not search this half-destroyed object.
    auto kids = std::move(children_);
    children_.clear();
    for (auto& s : kids)
        s.ptr->parent_ = nullptr;
    if (stageWas) stageWas->subtreeLeft();
    // kids' owned children are destroyed here, detached.
}

// An index past the end appends.
void DisplayObject::insertSlot(Slot slot, std::size_t index) {
    slot.ptr->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(slot));
}

void DisplayObject::insert(std::unique_ptr<DisplayObject> owned, std::size_t index) {
    DisplayObject* p = owned.get();
    if (p->parent_) {
        // Already somewhere: unlikely for a fresh unique_ptr, but keep the tree consistent.
        Slot old = p->parent_->takeSlot(*p);
        old.owned.release();
    }
    insertSlot(Slot{p, std::move(owned)}, index);
}

// Hands the ownership over with the pointer, so dropping the returned slot destroys a child the
// tree owned. For an object that is not a child the slot is empty.
DisplayObject::Slot DisplayObject::takeSlot(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const Slot& s) { return s.ptr == &child; });
    if (it == children_.end()) return Slot{nullptr, nullptr};
    Slot s = std::move(*it);
    children_.erase(it);
    child.parent_ = nullptr;
    return s;
}

DisplayObject& DisplayObject::addChild(DisplayObject& child) {
    return addChildAt(child, children_.size() + 1);
}

DisplayObject& DisplayObject::addChildAt(DisplayObject& child, std::size_t index) {
    if (&child == this || child.contains(*this)) return child; // would make a cycle
    Slot slot{&child, nullptr};
    Stage* stageWas = nullptr;
    if (child.parent_) {
        DisplayObject* old = child.parent_;
        // Noted only when the parent changes: reordering under the same parent takes nothing off
        // the stage.
        if (old != this) stageWas = old->stage();
        int oldIndex = old->childIndex(child);
        slot = old->takeSlot(child);
        // The index counts positions before the child is taken out. Moving A to 2 in [A, B, C]
        // leaves [B, C], so the index drops to 1 and the result is [B, A, C].
        if (old == this && oldIndex >= 0 && static_cast<std::size_t>(oldIndex) < index && index > 0)
            --index;
    }
    insertSlot(std::move(slot), index);
    if (stageWas && stage() != stageWas) stageWas->subtreeLeft();
    return child;
}

std::unique_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return nullptr;
    Stage* stageWas = stage();
    // Held in a local so that an owned child is still alive while the stage is told it left.
    auto owned = takeSlot(child).owned;
    if (stageWas) stageWas->subtreeLeft();
    return owned;
}

std::unique_ptr<DisplayObject> DisplayObject::removeFromParent() {
    if (!parent_) return nullptr;
    return parent_->removeChild(*this);
}

void DisplayObject::removeChildren() {
    // The list is read afresh on each turn, because dropping an owned child runs its destructor,
    // which may change the tree.
    while (!children_.empty())
        removeChild(*children_.back().ptr);
}

// Climbs from `other` to the root, so the cost is its depth, not the size of this subtree.
bool DisplayObject::contains(const DisplayObject& other) const {
    for (const DisplayObject* p = &other; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

int DisplayObject::childIndex(const DisplayObject& c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].ptr == &c) return static_cast<int>(i);
    return -1;
}

DisplayObject* DisplayObject::childByName(const std::string& n) const {
    for (auto& s : children_)
        if (s.ptr->name == n) return s.ptr;
    return nullptr;
}

namespace {
// Direct children are checked before any subtree, but then each subtree is searched in full: with
// children A and B, a match at A/X/n is found before one at B/n.
DisplayObject* findDeep(const DisplayObject& root, const std::string& n) {
    for (std::size_t i = 0; i < root.numChildren(); ++i) {
        DisplayObject& c = root.childAt(i);
        if (c.name == n) return &c;
    }
    for (std::size_t i = 0; i < root.numChildren(); ++i)
        if (auto* hit = findDeep(root.childAt(i), n)) return hit;
    return nullptr;
}
} // namespace

DisplayObject* DisplayObject::find(const std::string& path) const {
    const DisplayObject* at = this;
    std::stringstream ss(path);
    std::string part;
    bool first = true;
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        // The first name may lie at any depth. Later names prefer a direct child and fall back to
        // a deep search, so "a/b" also finds a b further below a.
        DisplayObject* next = first ? findDeep(*at, part) : at->childByName(part);
        if (!next && !first) next = findDeep(*at, part);
        if (!next) return nullptr;
        at = next;
        first = false;
    }
    // A path without any name, such as "" or "/", finds nothing rather than this object.
    return first ? nullptr : const_cast<DisplayObject*>(at);
}

void DisplayObject::setMask(DisplayObject* m) {
    if (m) m->isMask_ = true;
    maskPtr_ = m;
    // The token does not keep the mask alive; once it is destroyed, mask() answers nullptr and the
    // raw pointer is not used.
    mask_ = m ? m->token() : std::weak_ptr<void>();
}

namespace {
// One counter serves all objects, so an id passed to the wrong object matches no listener there.
ListenerId nextListenerId = 1;
}

ListenerId DisplayObject::addEventListener(const std::string& type, Handler h,
                                           const Lifetime* owner) {
    auto l = std::make_shared<Listener>();
    l->id = nextListenerId++;
    l->type = type;
    l->handler = std::move(h);
    // An empty weak_ptr also reads as expired, so this flag tells a listener without an owner from
    // one whose owner has died.
    l->hasOwner = owner != nullptr;
    if (owner) l->owner = owner->token();
    listeners_.push_back(l);
    return l->id;
}

void DisplayObject::removeEventListener(ListenerId id) {
    // Marked as well as erased: a notify in progress holds its own copy of the list and skips
    // listeners by this flag.
    for (auto& l : listeners_)
        if (l->id == id) l->removed = true;
    std::erase_if(listeners_, [id](const auto& l) { return l->id == id; });
}

void DisplayObject::removeEventListeners(const std::string& type) {
    for (auto& l : listeners_)
        if (l->type == type) l->removed = true;
    std::erase_if(listeners_, [&](const auto& l) { return l->type == type; });
}

bool DisplayObject::hasListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) {
        return l->type == type && !l->removed && (!l->hasOwner || !l->owner.expired());
    });
}

void DisplayObject::notify(Event& e) {
    std::erase_if(listeners_, [](const auto& l) { return l->hasOwner && l->owner.expired(); });
    // Handlers may add or remove listeners, so the loop runs over a copy. Those added meanwhile
    // wait for the next event, and the shared pointers keep a running handler alive even if it
    // removes itself.
    std::vector<std::shared_ptr<Listener>> now;
    for (auto& l : listeners_)
        if (l->type == e.type) now.push_back(l);
    auto self = token();
    for (auto& l : now) {
        if (self.expired()) return; // a handler destroyed this object
        if (l->removed || (l->hasOwner && l->owner.expired())) continue;
        e.currentTarget = this;
        l->handler(e);
    }
}

// Scales, then rotates (in degrees), then moves. With rotation 90 and scaleX 2, the point (1, 0)
// lands at (x, y + 2).
Matrix DisplayObject::localMatrix() const {
    double r = rotation * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* p = this;
    while (p->parent_)
        p = p->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(p));
}

// A detached tree gives false even when every flag in it is set, since its root is no Stage.
bool DisplayObject::onStageVisible() const {
    const DisplayObject* p = this;
    for (; p; p = p->parent_) {
        if (!p->visible) return false;
        if (!p->parent_) return dynamic_cast<const Stage*>(p) != nullptr;
    }
    return false;
}

// `toSpace` maps the parent's space to the target one. A hidden object drops its whole subtree.
// `any` tells "nothing measured yet" from a real rectangle at the origin, which would otherwise be
// pulled into the union.
void DisplayObject::unionBounds(const Matrix& toSpace, Rect& r, bool& any) const {
    if (!visible) return;
    Matrix m = toSpace * localMatrix();
    Rect sb = selfBounds();
    if (!sb.empty()) {
        // All four corners are needed because rotation changes which are outermost: a 20 x 10
        // rectangle turned by 90 degrees about the origin spans x -10..0 and y 0..20.
        Point pts[4] = {m.apply({sb.x, sb.y}), m.apply({sb.x + sb.w, sb.y}),
                        m.apply({sb.x, sb.y + sb.h}), m.apply({sb.x + sb.w, sb.y + sb.h})};
        for (auto& p : pts) {
            if (!any) {
                r = {p.x, p.y, 0, 0};
                any = true;
            } else {
                double x2 = std::max(r.x + r.w, p.x), y2 = std::max(r.y + r.h, p.y);
                r.x = std::min(r.x, p.x);
                r.y = std::min(r.y, p.y);
                r.w = x2 - r.x;
                r.h = y2 - r.y;
            }
        }
    }
    for (auto& s : children_)
        s.ptr->unionBounds(m, r, any);
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Matrix toSpace = parent_ ? parent_->globalMatrix() : Matrix{};
    // Goes up to the stage from the parent, then down into `space`.
    if (space) toSpace = space->globalMatrix().inverse() * toSpace;
    Rect r;
    bool any = false;
    // Measure even when hidden: the caller asks where it would be.
    bool was = visible;
    // Only this object's own flag is forced; hidden descendants stay out. unionBounds reads the
    // flag, so it must be put back afterwards.
    const_cast<DisplayObject*>(this)->visible = true;
    unionBounds(toSpace, r, any);
    const_cast<DisplayObject*>(this)->visible = was;
    return r;
}

namespace {
std::uint64_t hd(double d) {
    return hashDouble(d);
}
} // namespace

// Mixes in the object's address, so a replacement with equal properties still hashes differently,
// and values cannot be compared between runs. Children add only their number, not their looks.
std::uint64_t DisplayObject::lookHash() const {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(this);
    for (double d : {x, y, scaleX, scaleY, rotation, alpha})
        h = hashMix(h, hd(d));
    h = hashMix(h, reinterpret_cast<std::uintptr_t>(mask()));
    return hashMix(h, children_.size());
}

FillRect::FillRect(double w, double h, std::uint32_t rgb, std::string n)
    : DisplayObject(std::move(n)), width(w), height(h), color(rgb) {
    // Without this, hit testing would pass over the rectangle.
    paints_ = true;
}

std::uint64_t FillRect::lookHash() const {
    return hashMix(hashMix(hashMix(DisplayObject::lookHash(), hd(width)), hd(height)), color);
}

// Start values are taken now, even when `opt` has a delay.
void tweenTo(DisplayObject& obj, Ms duration, TweenProps to, Tween::Options opt) {
    TweenProps from;
    if (to.x) from.x = obj.x;
    if (to.y) from.y = obj.y;
    if (to.scaleX) from.scaleX = obj.scaleX;
    if (to.scaleY) from.scaleY = obj.scaleY;
    if (to.rotation) from.rotation = obj.rotation;
    if (to.alpha) from.alpha = obj.alpha;
    tweenFromTo(obj, duration, from, to, std::move(opt));
}

// Earlier tweens go first, or they would keep writing alpha too. With rise 100, hold 200 and fall
// 300, the object is fully lit from 100 to 300 and dark at 600.
void pulse(DisplayObject& obj, Ms rise, Ms hold, Ms fall, Ease e) {
    killTweensOf(&obj);
    tweenTo(obj, rise, {.alpha = 1.0}, {.ease = e});
    tweenFromTo(obj, fall, {.alpha = 1.0}, {.alpha = 0.0}, {.ease = e, .delay = rise + hold});
}

void tweenFromTo(DisplayObject& obj, Ms duration, TweenProps from, TweenProps to,
                 Tween::Options opt) {
    DisplayObject* o = &obj;
    auto lerp = [](const std::optional<double>& a, const std::optional<double>& b, double cur,
                   double t) {
        // A property without a target keeps its current value, so tweens of different properties
        // can run on one object together.
        if (!b) return cur;
        double s = a ? *a : cur;
        return s + (*b - s) * t;
    };
    // "from" values not given start where the object is when the tween is made.
    TweenProps f = from;
    if (!f.x) f.x = obj.x;
    if (!f.y) f.y = obj.y;
    if (!f.scaleX) f.scaleX = obj.scaleX;
    if (!f.scaleY) f.scaleY = obj.scaleY;
    if (!f.rotation) f.rotation = obj.rotation;
    if (!f.alpha) f.alpha = obj.alpha;
    auto apply = [o, f, to, lerp](double t) {
        o->x = lerp(f.x, to.x, o->x, t);
        o->y = lerp(f.y, to.y, o->y, t);
        o->scaleX = lerp(f.scaleX, to.scaleX, o->scaleX, t);
        o->scaleY = lerp(f.scaleY, to.scaleY, o->scaleY, t);
        o->rotation = lerp(f.rotation, to.rotation, o->rotation, t);
        o->alpha = lerp(f.alpha, to.alpha, o->alpha, t);
    };
    auto& clock = Clock::main();
    // Shows the start values at once instead of at the next clock step. A delayed tween leaves the
    // object alone until its delay is over.
    if (opt.delay <= 0) apply(0);
    // `apply` holds a raw pointer; the token is what stops the tween from calling it once the
    // object is gone.
    clock.addTween(
        std::make_shared<Tween>(o, obj.token(), clock.now(), duration, apply, std::move(opt)));
}

void tweenValue(const Lifetime& owner, Ms duration, double from, double to,
                std::function<void(double)> set, Tween::Options opt) {
    // `t` arrives already eased: from 10 to 20 with QuadOut, half the time gives 0.75 and so 17.5.
    // Nothing is set until the clock first steps the tween.
    auto apply = [from, to, set = std::move(set)](double t) { set(from + (to - from) * t); };
    auto& clock = Clock::main();
    clock.addTween(std::make_shared<Tween>(&owner, owner.token(), clock.now(), duration, apply,
                                           std::move(opt)));
}

void killTweensOf(const void* key, bool finish) {
    Clock::main().killTweensOf(key, finish);
}

} // namespace display
