/*
 * Gives the painted display objects their behaviour: pictures with numbered states, text fields,
 * line layers and snapshots. A picture takes its states from a manifest node; its timer moves one
 * frame number, and the art, hit test and bounds all follow from that number. Snapshots get their
 * pixels from one renderer shared by the whole program, which has to be set before they are made
 * or redrawn. Each lookHash builds on the base object's hash and adds the class's own state.
 */
#include "display/Picture.h"

#include <algorithm>

namespace display {

Picture::Picture(std::string n) : DisplayObject(std::move(n)) {}

// Without a node this is an unnamed picture with one frame and no art. The placement is copied out
// of the node, so moving the picture later leaves the shared manifest alone.
Picture::Picture(std::shared_ptr<const Manifest> asset, const NodeSpec* node)
    : DisplayObject(node ? node->name : ""), asset_(std::move(asset)), spec_(node) {
    paints_ = spec_ && !spec_->states.empty();
    if (spec_) {
        x = spec_->x;
        y = spec_->y;
        scaleX = spec_->scaleX;
        scaleY = spec_->scaleY;
        rotation = spec_->rotation;
        alpha = spec_->alpha;
        visible = spec_->visible;
        mouseEnabled = spec_->mouseEnabled;
    }
}

int Picture::totalFrames() const {
    return spec_ ? std::max<int>(1, static_cast<int>(spec_->states.size())) : 1;
}

void Picture::gotoAndStop(int state) {
    stop();
    frame_ = std::clamp(state, 1, totalFrames());
}

void Picture::gotoAndPlay(int state) {
    frame_ = std::clamp(state, 1, totalFrames());
    play();
}

void Picture::play() {
    // Made on the first play and kept, so playing again after a stop reuses the same timer.
    if (!ticker_) {
        ticker_ = std::make_unique<Timer>(1000.0 / kFrameRate);
        ticker_->onTick = [this] { tick(); };
    }
    ticker_->start();
}

void Picture::stop() {
    if (ticker_) ticker_->stop();
}

void Picture::setLoop(int first, int last) {
    loopFirst_ = first;
    loopLast_ = last;
}

void Picture::tick() {
    // A loopLast_ of 0 means the last state, and an end past it is cut back: with 10 states,
    // setLoop(3, 20) runs 3 to 10. Since last is at least 1, the clamp below has a valid range.
    int last = loopLast_ > 0 ? std::min(loopLast_, totalFrames()) : totalFrames();
    int first = std::clamp(loopFirst_, 1, last);
    // The >= also brings back a frame beyond the loop: at 8 in a loop of 2 to 5, the next frame is
    // 2.
    frame_ = frame_ >= last ? first : frame_ + 1;
}

const StateArt* Picture::art() const {
    if (!spec_ || spec_->states.empty()) return nullptr;
    return &spec_->states[static_cast<std::size_t>(std::clamp(frame_, 1, totalFrames()) - 1)];
}

bool Picture::hitSelf(double lx, double ly) const {
    const StateArt* a = art();
    return a && a->mask.contains(lx, ly);
}

Rect Picture::selfBounds() const {
    const StateArt* a = art();
    if (!a) return {};
    Rect img{a->ox, a->oy, a->w, a->h};
    // An invisible hotspot draws nothing but still has its tap shape.
    Rect tap{double(a->mask.x), double(a->mask.y), double(a->mask.w), double(a->mask.h)};
    // An empty rectangle stays out of the union, or its corner would stretch the box.
    if (tap.empty()) return img;
    if (img.empty()) return tap;
    double x0 = std::min(img.x, tap.x), y0 = std::min(img.y, tap.y);
    double x1 = std::max(img.x + img.w, tap.x + tap.w), y1 = std::max(img.y + img.h, tap.y + tap.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::uint64_t Picture::lookHash() const {
    return hashMix(DisplayObject::lookHash(), static_cast<std::uint64_t>(frame_));
}

TextField::TextField(std::string n) : DisplayObject(std::move(n)) {
    mouseEnabled = false;
    paints_ = true;
}

TextField::TextField(const TextSpec& s, std::string n)
    : DisplayObject(std::move(n)), text(s.text), size(s.size), color(s.color), width(s.width),
      height(s.height), align(s.align), bold(s.bold), wrap(s.wrap) {
    mouseEnabled = false;
    paints_ = true;
}

std::uint64_t TextField::lookHash() const {
    std::uint64_t h = hashMix(DisplayObject::lookHash(), std::hash<std::string>{}(text));
    for (double d : {size, width, height})
        h = hashMix(h, hashDouble(d));
    return hashMix(hashMix(h, color), std::hash<std::string>{}(align) + bold);
}

LineLayer::LineLayer(std::string n) : DisplayObject(std::move(n)) {
    mouseEnabled = false;
}

void LineLayer::lineStyle(double w, std::uint32_t c, double a) {
    width_ = w;
    color_ = c;
    alpha_ = a;
}
void LineLayer::moveTo(double px, double py) {
    pen_ = {px, py};
}
void LineLayer::lineTo(double px, double py) {
    // The style is copied into the segment, so a later lineStyle affects only lines drawn after
    // it.
    segs_.push_back({pen_, {px, py}, width_, color_, alpha_});
    pen_ = {px, py};
    // lookHash sees this count and not the segments, so a change to segs_ has to raise it.
    ++version_;
}
void LineLayer::clear() {
    segs_.clear();
    ++version_;
}

Rect LineLayer::selfBounds() const {
    if (segs_.empty()) return {};
    double x0 = segs_[0].a.x, y0 = segs_[0].a.y, x1 = x0, y1 = y0;
    for (auto& s : segs_)
        for (auto p : {s.a, s.b}) {
            // Half the width is added on all sides: a line from (0, 0) to (10, 0) of width 4 gives
            // {-2, -2, 14, 4}.
            x0 = std::min(x0, p.x - s.width / 2);
            y0 = std::min(y0, p.y - s.width / 2);
            x1 = std::max(x1, p.x + s.width / 2);
            y1 = std::max(y1, p.y + s.width / 2);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::uint64_t LineLayer::lookHash() const {
    return hashMix(DisplayObject::lookHash(), version_);
}

namespace {
SnapshotRenderer* gSnapshotRenderer = nullptr;
}
void setSnapshotRenderer(SnapshotRenderer* r) {
    gSnapshotRenderer = r;
}
SnapshotRenderer* snapshotRenderer() {
    return gSnapshotRenderer;
}

Snapshot::Snapshot(const DisplayObject& src, double w, double h, std::uint32_t fill, bool opaque,
                   std::string n)
    : DisplayObject(std::move(n)), width(w), height(h), source{0, 0, w, h} {
    paints_ = true;
    if (gSnapshotRenderer)
        image = gSnapshotRenderer->capture(src, static_cast<int>(w), static_cast<int>(h), fill,
                                           opaque, Matrix{});
}

Snapshot::Snapshot(const DisplayObject& src, Rect area, double w, double h, std::string n)
    : DisplayObject(std::move(n)), width(w), height(h), source{0, 0, w, h} {
    paints_ = true;
    redraw(src, area);
}

void Snapshot::redraw(const DisplayObject& src, Rect area) {
    // Dropped before the checks, so an early return leaves no stale image.
    image.reset();
    source = {0, 0, width, height};
    if (area.empty() || width <= 0 || height <= 0 || !gSnapshotRenderer) return;
    const double sx = width / area.w, sy = height / area.h;
    // Scales the area to the image and moves its corner to 0: an area at x 100, 200 wide, shown
    // 400 wide has sx 2 and offset -200, so 100 lands on 0 and 300 on 400.
    const Matrix place{sx, 0, 0, sy, -area.x * sx, -area.y * sy};
    image = gSnapshotRenderer->capture(src, static_cast<int>(width), static_cast<int>(height),
                                       0x000000, false, place);
}

// Shares the image and copies no pixels. Offsets add up, so a piece at x 10 of a piece at x 30
// starts at 40 in the image.
Snapshot::Snapshot(const Snapshot& from, Rect part, std::string n)
    : DisplayObject(std::move(n)), width(part.w),
      height(part.h), source{from.source.x + part.x, from.source.y + part.y, part.w, part.h},
      image(from.image) {
    paints_ = true;
}

std::uint64_t Snapshot::lookHash() const {
    std::uint64_t h =
        hashMix(DisplayObject::lookHash(), reinterpret_cast<std::uintptr_t>(image.get()));
    for (double d : {width, height, source.x, source.y})
        h = hashMix(h, hashDouble(d));
    return h;
}

} // namespace display
