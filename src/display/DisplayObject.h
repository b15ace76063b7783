#pragma once
#include "display/Clock.h"
#include "display/Lifetime.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace display {

inline std::uint64_t hashMix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}
inline std::uint64_t hashDouble(double d) {
    std::uint64_t u;
    static_assert(sizeof u == sizeof d);
    std::memcpy(&u, &d, sizeof u);
    return u;
}

struct Point {
    double x = 0, y = 0;
};
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

// 2D affine transform: [a c tx; b d ty].
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Matrix operator*(const Matrix& m) const; // this after m
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverse() const;
};

class DisplayObject;
class Picture;

namespace ev {
inline constexpr const char* press = "press";
inline constexpr const char* release = "release";
inline constexpr const char* click = "click";
inline constexpr const char* move = "move";
// Stage-level, not bubbling: for drags.
inline constexpr const char* stageMove = "stageMove";
inline constexpr const char* stageRelease = "stageRelease";
inline constexpr const char* stageLeave = "stageLeave";
} // namespace ev

struct Event {
    std::string type;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    double stageX = 0, stageY = 0;
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
};
using Handler = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// A node of the display tree. The tree owns the children it was given as unique_ptr; a child
// added by reference stays owned elsewhere and leaves the tree when it is destroyed.
class DisplayObject : public Lifetime {
  public:
    explicit DisplayObject(std::string name = "");
    ~DisplayObject() override;

    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;  // takes taps itself
    bool mouseChildren = true; // children take taps (false: this object takes them instead)

  protected:
    // Next to the flags above: hit testing reads them all for every object.
    bool paints_ = false;
    bool isMask_ = false;

  private:
    DisplayObject* maskPtr_ = nullptr;

  public:
    DisplayObject* parent() const { return parent_; }

    // Adds on top; a child already present moves to the top.
    template <class T> T& addChild(std::unique_ptr<T> child) {
        T& ref = *child;
        insert(std::unique_ptr<DisplayObject>(std::move(child)), children_.size());
        return ref;
    }
    // Adds an object owned elsewhere (or re-parents one, taking its ownership along).
    DisplayObject& addChild(DisplayObject& child);
    DisplayObject& addChildAt(DisplayObject& child, std::size_t index);
    // Takes the child off; returns it when this tree owned it (the caller may drop it).
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::unique_ptr<DisplayObject> removeFromParent();
    void removeChildren();
    bool contains(const DisplayObject& other) const; // self or descendant
    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& childAt(std::size_t i) const { return *children_[i].ptr; }
    int childIndex(const DisplayObject& c) const;
    // First direct child of that name.
    DisplayObject* childByName(const std::string& n) const;
    // Depth-first search below this object; "a/b" walks names one level at a time.
    DisplayObject* find(const std::string& path) const;
    template <class T> T* findAs(const std::string& path) const {
        return dynamic_cast<T*>(find(path));
    }

    // Clipping by another object's rectangle (its bounds on the stage).
    void setMask(DisplayObject* m);
    // An object that clips another is neither painted nor tapped itself.
    bool isMask() const { return isMask_; }
    DisplayObject* mask() const { return maskPtr_ && !mask_.expired() ? maskPtr_ : nullptr; }

    ListenerId addEventListener(const std::string& type, Handler h,
                                const Lifetime* owner = nullptr);
    void removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    bool hasListener(const std::string& type) const;
    // Runs this object's own listeners of the event's type.
    void notify(Event& e);

    Matrix localMatrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }
    // Visible on the stage: this, every ancestor, up to a Stage.
    bool onStageVisible() const;
    class Stage* stage() const;

    // The painted shape of this object alone (no children), in local units.
    virtual bool hitSelf(double, double) const { return false; }
    // Whether this object paints anything of its own (groups do not): hit testing skips the rest.
    bool paints() const { return paints_; }
    virtual Rect selfBounds() const { return {}; }
    // Bounds of the painted subtree in the coordinate space of `space` (nullptr: stage).
    Rect bounds(const DisplayObject* space = nullptr) const;
    // A hash of what this object looks like, for "did anything change" checks.
    virtual std::uint64_t lookHash() const;
    // The numbered visual states this object shows, for scripts and tests: a picture's own;
    // an object built around one library picture (its art, which then carries no name of its
    // own) answers with that picture's. None for other objects.
    virtual const Picture* states() const { return nullptr; }

  private:
    struct Slot {
        DisplayObject* ptr;
        std::unique_ptr<DisplayObject> owned;
    };
    struct Listener {
        ListenerId id;
        std::string type;
        Handler handler;
        std::weak_ptr<void> owner;
        bool hasOwner;
        bool removed = false;
    };
    void insert(std::unique_ptr<DisplayObject> owned, std::size_t index);
    void insertSlot(Slot slot, std::size_t index);
    Slot takeSlot(DisplayObject& child);
    void unionBounds(const Matrix& toSpace, Rect& r, bool& any) const;

    DisplayObject* parent_ = nullptr;
    std::vector<Slot> children_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::weak_ptr<void> mask_;
};

// A plain filled rectangle (clipping masks, backdrops, code-made hotspots).
class FillRect : public DisplayObject {
  public:
    FillRect(double w, double h, std::uint32_t rgb = 0xffffff, std::string name = "");
    double width, height;
    std::uint32_t color;
    bool hitSelf(double lx, double ly) const override {
        return lx >= 0 && ly >= 0 && lx < width && ly < height;
    }
    Rect selfBounds() const override { return {0, 0, width, height}; }
    std::uint64_t lookHash() const override;
};

// Property tweens on display objects; the key is the object, so killTweensOf(&obj) stops them,
// and they die with it.
struct TweenProps {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};
void tweenTo(DisplayObject& obj, Ms duration, TweenProps to, Tween::Options opt = {});
void tweenFromTo(DisplayObject& obj, Ms duration, TweenProps from, TweenProps to,
                 Tween::Options opt = {});
// A tween of any value; the key is the owner.
void tweenValue(const Lifetime& owner, Ms duration, double from, double to,
                std::function<void(double)> set, Tween::Options opt = {});
void killTweensOf(const void* key, bool finish = false);
// A glow that lights once: `obj` fades from its alpha to 1 over `rise`, stays `hold`, and fades
// to 0 over `fall`. A new pulse (or any tween of `obj`) started later takes over from it.
void pulse(DisplayObject& obj, Ms rise, Ms hold, Ms fall, Ease e = Ease::QuadOut);

} // namespace display
