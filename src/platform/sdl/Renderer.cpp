/*
 * Draws a display tree through SDL and repaints only what changed since the last frame. listFrame
 * walks the tree into a flat list of Ops in painting order, drops hidden ones, makes the textures
 * the rest need and hashes each Op; diff compares the hashes with the previous frame's to find
 * dirty rectangles, and paint draws the list clipped to each of them. drawStage and capture use
 * the same listing but paint the whole output. The texture caches are aged by pass_, the number of
 * the current pass, so beginPass comes before listing and endPass after painting.
 */
#include "platform/sdl/Renderer.h"

#include "display/Clock.h"
#include "display/Library.h"
#include "display/Trace.h"
#include "platform/sdl/StageView.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::sdl {

using display::DisplayObject;
using display::Matrix;
using display::Point;
using display::Rect;

namespace {

// Half a step of 8-bit alpha: anything below it rounds to 0 in byte() and would paint nothing.
constexpr double kAlphaCutoff = 0.5 / 255;
// Passing this size starts a sweep in endPass; it is no hard cap, since texts used in the current
// pass stay even when there are more of them.
constexpr std::size_t kTextCacheSize = 256;
// Images decoded ahead and not drawn within this long are let go.
constexpr double kAheadMs = 4000;
// Textures made ahead count as drawn this many frames later, so they outlast the screen before.
constexpr std::uint64_t kAdoptedPasses = 600;
// Images decoded ahead become textures in a pass only while it stays under this much work;
// making one costs about a millisecond per 1.5 MB of pixels in software (fresh memory).
constexpr double kAdoptUntilMs = 10;
// 1.5 MiB per millisecond: adoptAhead expects an image of 6 MiB to take 4 ms.
constexpr double kAdoptBytesPerMs = 1.5 * (1 << 20);

// Hands memory freed by dropped textures back to the system (glibc keeps it otherwise).
void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
// Changed rectangles closer than this many pixels of waste are painted as one.
constexpr long kMergeSlack = 4096;
// Past this count mergeRects gives up on separate areas and repaints the whole output.
constexpr std::size_t kMaxDirtyRects = 24;
// Only the largest opaque operations are tried as covers for the ones below them.
constexpr std::size_t kOccluders = 4;

Uint8 byte(double v) {
    // 0.5 gives 127.5, which rounds to 128. Values outside 0 to 1 are clamped before the cast,
    // which would wrap them.
    return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L));
}

// Takes 0xRRGGBB: 0x336699 becomes 51, 102, 153. The casts cut off higher bits, and alpha is fixed
// at 255 because fading is carried by the Op or by its vertices.
SDL_Color rgb(std::uint32_t c) {
    return {static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
}

Matrix scaling(double s) {
    return {s, 0, 0, s, 0, 0};
}

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Empty rectangles count as 0, so one with two negative sides does not come out with a positive
// area.
long area(const SDL_Rect& r) {
    return empty(r) ? 0 : static_cast<long>(r.w) * r.h;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    // Rectangles that do not meet give a size of 0, never a negative one, so the result can be
    // intersected again.
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle adds nothing, wherever it lies, so a union can be built up from an empty
    // start.
    if (empty(a)) return b;
    if (empty(b)) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return !empty(intersect(a, b));
}

// Edges may coincide: a rectangle is inside itself.
bool inside(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
           in.y + in.h <= out.y + out.h;
}

SDL_Rect offset(SDL_Rect r, int dx, int dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

// The whole pixels a float rectangle touches, and one more on each side for filtered edges.
SDL_Rect outer(double x0, double y0, double x1, double y1) {
    // An extent from 10.2 to 20.7 touches pixels 10 to 21 and becomes 9 to 22 with the margin. Too
    // small a result would leave stale edge pixels, since bounds decide what is repainted.
    int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// The pixels a float rectangle surely paints in full, leaving a pixel for filtered edges.
SDL_Rect inner(double x0, double y0, double x1, double y1) {
    // The same extent, 10.2 to 20.7, becomes 12 to 19. This must err on the small side: cull drops
    // what lies under a cover, so a pixel claimed but not fully painted would show a hole. Narrow
    // rectangles give an empty result.
    int ix0 = static_cast<int>(std::ceil(x0)) + 1, iy0 = static_cast<int>(std::ceil(y0)) + 1;
    int ix1 = static_cast<int>(std::floor(x1)) - 1, iy1 = static_cast<int>(std::floor(y1)) - 1;
    return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// The smallest pixel rectangle that holds `r` once mapped through `m`.
SDL_Rect outRect(const Matrix& m, Rect r) {
    // All four corners are mapped, because under a turn any of them can be the extreme one.
    Point p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                  m.apply({r.x + r.w, r.y + r.h})};
    double x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    // Round to the nearest pixel edge so a mask that ends on a pixel boundary cuts there.
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    // Edges are rounded rather than sizes: 10.4 to 20.6 gives 10 to 21. Two masks that share an
    // edge therefore cut at the same pixel.
    int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
    return SDL_Rect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool axisAligned(const Matrix& m) {
    // Mirrored and turned matrices fail this test, as the plain rectangle copies used here cannot
    // show them. They are drawn as geometry instead.
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}

bool integral(double v) {
    return v == std::floor(v);
}

void prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

// Layers hold premultiplied colour: "over" for them is one plus (1 - source alpha).
SDL_BlendMode premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return display::hashMix(h, v);
}
std::uint64_t mixRect(std::uint64_t h, const SDL_Rect& r) {
    return mix(mix(mix(mix(h, static_cast<std::uint32_t>(r.x)), static_cast<std::uint32_t>(r.y)),
                   static_cast<std::uint32_t>(r.w)),
               static_cast<std::uint32_t>(r.h));
}
std::uint64_t mixFloat(std::uint64_t h, float f) {
    // The bits are hashed, copied with memcpy as the defined way to see a float as an integer. 0.0
    // and -0.0 therefore count as different.
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return mix(h, u);
}

// Restores the render target that was current when it was made.
class TargetScope {
  public:
    // A null previous target means the window, and restoring null goes back to it. The texture
    // must outlive the scope. applyClip remembers the last clip set, which a change of target
    // makes stale, so code that relies on it calls targetChanged() after entering and again after
    // leaving.
    TargetScope(SDL_Renderer* r, SDL_Texture* t) : r_(r), prev_(SDL_GetRenderTarget(r)) {
        SDL_SetRenderTarget(r_, t);
    }
    ~TargetScope() { SDL_SetRenderTarget(r_, prev_); }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

  private:
    SDL_Renderer* r_;
    SDL_Texture* prev_;
};

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Joins rectangles that overlap or lie close, so a frame paints a few areas at most.
void mergeRects(std::vector<SDL_Rect>& rs, int w, int h) {
    SDL_Rect all{0, 0, w, h};
    for (auto& r : rs)
        r = intersect(r, all);
    std::erase_if(rs, [](const SDL_Rect& r) { return empty(r); });
    // Two 100 x 100 areas 20 pixels apart join: their union is 22000 pixels, within 20000 + 4096.
    // At 50 pixels apart the union is 25000 and they stay separate. A join can bring other
    // rectangles within reach, so the search starts over after each one.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rs.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rs.size(); ++j) {
                SDL_Rect u = unite(rs[i], rs[j]);
                if (area(u) <= area(rs[i]) + area(rs[j]) + kMergeSlack) {
                    rs[i] = u;
                    rs.erase(rs.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
    }
    long total = 0;
    for (auto& r : rs)
        total += area(r);
    // Above three fifths of the output, or with too many pieces, one full repaint replaces them:
    // on 1000 x 1000 pixels that is more than 600000 dirty ones. An empty list stays empty, so an
    // unchanged frame paints nothing.
    if (rs.size() > kMaxDirtyRects || total * 5 > area(all) * 3) {
        if (!rs.empty()) rs.assign(1, all);
    }
}

// Drops the operations that an opaque one above hides completely.
template <class OpT> void cull(std::vector<OpT>& ops) {
    if (ops.size() < 2) return;
    std::vector<SDL_Rect> covers;
    std::vector<char> keep(ops.size(), 1);
    // Runs from the topmost operation down, so covers holds only what is painted later than the
    // operation being tested. Faded operations have an empty cover and hide nothing.
    for (std::size_t i = ops.size(); i-- > 0;) {
        const auto& op = ops[i];
        for (const auto& c : covers)
            if (inside(op.bounds, c)) {
                keep[i] = 0;
                break;
            }
        // A dropped operation need not become a cover: what hides it already covers as much, since
        // a cover lies within its operation's bounds.
        if (!keep[i] || empty(op.cover)) continue;
        if (covers.size() < kOccluders) {
            covers.push_back(op.cover);
        } else {
            auto smallest = std::min_element(covers.begin(), covers.end(),
                                             [](auto& a, auto& b) { return area(a) < area(b); });
            // With the list full, a larger cover pushes out the smallest, so a few big pictures do
            // most of the hiding.
            if (area(*smallest) < area(op.cover)) *smallest = op.cover;
        }
    }
    // The kept operations move down in place, which preserves the painting order.
    std::size_t n = 0;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (keep[i]) ops[n++] = ops[i];
    ops.resize(n);
}

} // namespace

std::filesystem::path findFont(const std::filesystem::path& assetDir) {
    auto own = assetDir / "fonts" / "wqy-microhei.ttc";
    std::error_code ec;
    // An empty asset directory is skipped, or the font would be sought relative to the working
    // directory. The error code overload keeps exists from throwing. The system path is returned
    // without a check; font() reports it when it cannot be opened.
    if (!assetDir.empty() && std::filesystem::exists(own, ec)) return own;
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

// The SDL renderer is borrowed and must outlive this object, whose textures belong to it.
// software_ selects a second way through much of the code: whole-pixel rectangles, no back
// texture, snapshots held as textures, and decoding straight into texture memory.
Renderer::Renderer(SDL_Renderer* r, std::filesystem::path fontFile)
    : r_(r), fontFile_(std::move(fontFile)) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(r_, &info) == 0 && info.name && std::string(info.name) == "software";
}

// Textures are released without reading snapshots back, unlike in dropTextures, as nothing will
// draw them from here again.
Renderer::~Renderer() {
    releaseTextures();
    for (auto& [px, f] : fonts_)
        TTF_CloseFont(f);
}

// The zero size marks the frame as holding no picture: drawFrame then repaints in full and
// readFrame reports failure. The vectors keep their memory for the next listing.
void Renderer::Frame::clear() {
    pending.clear();
    ops.clear();
    inner.clear();
    shown.clear();
    verts.clear();
    indices.clear();
    w = h = 0;
}

// Reads back snapshots that exist only as textures, then releases the textures. The images live on
// with their pixels, and snapshotTexture uploads them again when they are next drawn.
void Renderer::dropTextures() {
    // A snapshot kept only as a texture keeps its pixels: this renderer's textures are not lost
    // (only the software renderer keeps none on the processor).
    for (auto& [key, snap] : snaps_) {
        auto live = snap.image.lock();
        auto* img = static_cast<const SdlImage*>(live.get());
        // Nothing to save when the image is gone, has no texture here, or already holds its
        // pixels.
        if (!img || !snap.tex || !img->pixels.empty()) continue;
        std::vector<Uint32> px(static_cast<std::size_t>(img->pixelWidth) * img->pixelHeight);
        TargetScope scope(r_, snap.tex);
        SDL_RenderSetClipRect(r_, nullptr);
        // The pixels are handed over only after a successful read, so a failed one leaves the
        // image without pixels rather than with blank ones.
        if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                                 img->pixelWidth * 4) == 0)
            img->pixels = std::move(px);
    }
    targetChanged();
    releaseTextures();
}

// Destroys the cached textures and forgets their entries, including atlases that failed to load,
// which are thus tried again. Fonts stay open.
void Renderer::releaseTextures() {
    if (spareTarget_) SDL_DestroyTexture(spareTarget_);
    spareTarget_ = nullptr;
    for (auto& [file, a] : atlases_)
        if (a.tex) SDL_DestroyTexture(a.tex);
    for (auto& [key, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [img, s] : snaps_)
        if (s.tex) SDL_DestroyTexture(s.tex);
    for (auto& [key, s] : scaled_)
        SDL_DestroyTexture(s.tex);
    for (auto& [id, l] : layers_) {
        if (l.tex) SDL_DestroyTexture(l.tex);
        if (l.flat) SDL_DestroyTexture(l.flat);
    }
    if (back_) SDL_DestroyTexture(back_);
    back_ = nullptr;
    atlases_.clear();
    textureBytes_ = 0;
    texts_.clear();
    snaps_.clear();
    scaled_.clear();
    layers_.clear();
    stats_.scaledBytes = 0;
    // Both frames hold texture pointers that are now dangling, and their zero size makes the next
    // drawFrame repaint everything.
    frames_[0].clear();
    frames_[1].clear();
    ++resets_;
}

std::size_t Renderer::textureCount() const {
    std::size_t n = snaps_.size() + scaled_.size() + layers_.size() + (back_ != nullptr) +
                    (spareTarget_ != nullptr);
    for (auto& [file, a] : atlases_)
        n += a.tex != nullptr;
    for (auto& [key, t] : texts_)
        n += t.tex != nullptr;
    return n;
}

// Visits hidden objects too, because a mask may sit anywhere in the tree. build then leaves the
// collected objects out: a mask lends its bounds as a clip and is not painted itself.
void Renderer::collectMasks(const DisplayObject& o) {
    if (auto* m = o.mask()) masks_.insert(m);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        collectMasks(o.childAt(i));
}

void Renderer::beginPass(const DisplayObject* root) {
    // The pass number is the clock of the caches: an entry stamped with it is in use now, and
    // smaller stamps are older.
    ++pass_;
    masks_.clear();
    if (root) collectMasks(*root);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    targetChanged();
}

void Renderer::endPass() {
    applyClip(std::nullopt);
    // Once over the limit, whatever this pass did not use goes at once, rather than one text per
    // pass at the edge of the limit.
    if (texts_.size() > kTextCacheSize)
        std::erase_if(texts_, [this](auto& kv) {
            if (kv.second.used == pass_) return false;
            if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
            return true;
        });
    sweepSnapshots();
}

void Renderer::forgetSnapshot(Snap& snap) {
    // Its resampled copies go with it.
    auto from =
        scaled_.lower_bound({snap.serial, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    // The key's source comes first in the order, so the copies of one snapshot lie together,
    // starting from the smallest possible key with its serial.
    while (from != scaled_.end() && from->first.source == snap.serial) {
        stats_.scaledBytes -= static_cast<std::size_t>(from->first.dw) * from->first.dh * 4;
        SDL_DestroyTexture(from->second.tex);
        from = scaled_.erase(from);
    }
    // The last capture target is kept for the next capture of its size (a room's zoom shots).
    int access = 0;
    // Only a render target can serve as the target of another capture; a snapshot uploaded from
    // pixels is a static texture and is destroyed. There is one spare at most, the newest.
    if (software_ && snap.tex &&
        SDL_QueryTexture(snap.tex, nullptr, &access, nullptr, nullptr) == 0 &&
        access == SDL_TEXTUREACCESS_TARGET) {
        if (spareTarget_) SDL_DestroyTexture(spareTarget_);
        spareTarget_ = snap.tex;
    } else if (snap.tex) {
        SDL_DestroyTexture(snap.tex);
    }
    snap.tex = nullptr;
}

void Renderer::sweepSnapshots() {
    for (auto it = snaps_.begin(); it != snaps_.end();) {
        // The cache holds its images weakly, so an entry whose image has no owner left is found
        // here by its expired pointer.
        if (!it->second.image.expired()) {
            ++it;
            continue;
        }
        forgetSnapshot(it->second);
        it = snaps_.erase(it);
    }
}

// Skips the SDL call when the same clip is already set, which is common as neighbouring operations
// share one. Clips should be set through here once a target is announced, or the remembered value
// no longer matches.
void Renderer::applyClip(const std::optional<SDL_Rect>& clip) {
    if (clipKnown_ && sameClip(clip, appliedClip_)) return;
    SDL_RenderSetClipRect(r_, clip ? &*clip : nullptr);
    appliedClip_ = clip;
    clipKnown_ = true;
}

void Renderer::evictScaled() {
    if (stats_.scaledBytes <= kScaledBudget) return;
    std::vector<std::map<ScaledKey, Scaled>::iterator> idle;
    // Copies used in this pass are being drawn and are not candidates, so the total may stay above
    // the budget when a screen needs that much.
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
        if (it->second.used != pass_) idle.push_back(it);
    std::sort(idle.begin(), idle.end(),
              [](auto& a, auto& b) { return a->second.used < b->second.used; });
    for (auto it : idle) {
        if (stats_.scaledBytes <= kScaledBudget) break;
        // Must match what scaled() added for the copy: width times height times 4.
        stats_.scaledBytes -= static_cast<std::size_t>(it->first.dw) * it->first.dh * 4;
        SDL_DestroyTexture(it->second.tex);
        scaled_.erase(it);
    }
}

// ---- Listing a frame ----

bool Renderer::finish(Op& op, const Ctx& ctx, int outW, int outH) {
    // Cuts the operation to the output and the clip. False means nothing of it can show, and the
    // caller leaves it out of the list.
    SDL_Rect all{0, 0, outW, outH};
    if (ctx.clip) {
        op.clipped = true;
        op.clip = *ctx.clip;
        all = intersect(all, op.clip);
    }
    op.bounds = intersect(op.bounds, all);
    // Only what is really painted may hide things, so the cover shrinks with the bounds.
    op.cover = intersect(op.cover, op.bounds);
    return !empty(op.bounds);
}

// Lists an object and its children. reach is the product of the alphas from the root down and
// serves only the cutoff test; the operations get their fading level by level as the recursion
// returns. A picture at 0.5 in a group at 0.5 has a reach of 0.25, while its own operation is
// first listed at 0.5 and the group then fades it by 0.5 more.
void Renderer::build(Pass& p, const DisplayObject& o, const Matrix& parent, double reach, Ctx ctx,
                     std::vector<Op>& out) {
    if (!o.visible || masks_.count(&o)) return;
    double a = reach * o.alpha;
    if (a < kAlphaCutoff) return;
    if (const DisplayObject* m = o.mask()) {
        // Masks clip by their bounding rectangle in stage coordinates, so stageToOut maps them and
        // not the object's own matrix.
        SDL_Rect r = outRect(ctx.stageToOut, m->bounds());
        // Nested masks narrow each other. ctx is a copy, so the clip ends with this object and its
        // children.
        if (ctx.clip) r = intersect(r, *ctx.clip);
        if (empty(r)) return;
        ctx.clip = r;
    }
    Matrix m = parent * o.localMatrix();
    if (o.alpha < 1 && o.numChildren() > 0) {
        // A translucent group: its pictures are listed at full strength, then faded together.
        std::vector<Op> local;
        buildContent(p, o, m, a, ctx, local);
        addGroup(p, o, o.alpha, local, out);
        return;
    }
    std::size_t first = out.size();
    buildContent(p, o, m, a, ctx, out);
    if (o.alpha < 1)
        for (std::size_t i = first; i < out.size(); ++i) {
            // An object without children fades its own paint directly. What was opaque now lets
            // things through, so it no longer covers.
            out[i].alpha *= o.alpha;
            out[i].cover = {};
        }
}

// True when the object or one of its ancestors has a running tween, since a parent's scale changes
// the shown size of a child as well.
bool Renderer::animated(const DisplayObject& o) {
    auto& clock = display::Clock::main();
    if (!clock.hasRunningTweens()) return false;
    // The clock is asked about both pointers, because the address of the Lifetime base can differ
    // from that of the object.
    for (const DisplayObject* at = &o; at; at = at->parent())
        if (clock.tweening(at) || clock.tweening(static_cast<const display::Lifetime*>(at)))
            return true;
    return false;
}

void Renderer::buildContent(Pass& p, const DisplayObject& o, const Matrix& m, double reach,
                            const Ctx& ctx, std::vector<Op>& out) {
    // Reaching the cover ends the skipping: it is painted, and so is what follows it in painting
    // order.
    if (&o == cover_) cover_ = nullptr;
    // addQuad reads this to ask whether the object is animated. The children overwrite it, so it
    // holds only while the object's own paint is listed.
    listing_ = &o;
    if (cover_) {
        // Under the cover none of its own paint shows; one of its children may be the cover.
    } else if (auto* pic = dynamic_cast<const display::Picture*>(&o))
        addPicture(p, *pic, m, ctx, out);
    else if (auto* f = dynamic_cast<const display::FillRect*>(&o))
        addFill(&o, m, {0, 0, f->width, f->height}, rgb(f->color), ctx, p, out);
    else if (auto* t = dynamic_cast<const display::TextField*>(&o))
        addText(p, *t, m, ctx, out);
    else if (auto* l = dynamic_cast<const display::LineLayer*>(&o))
        addLines(p, *l, m, ctx, out);
    else if (auto* s = dynamic_cast<const display::Snapshot*>(&o))
        addSnapshot(p, *s, m, ctx, out);
    // Children come after the object's own paint and so lie on top of it. They are visited even
    // under the cover, which may be among them.
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        build(p, o.childAt(i), m, reach, ctx, out);
}

// Fades the listed contents of a group as one. Fading two stacked opaque pictures to one half each
// would let the lower one show through the upper, so overlapping contents are drawn into a layer
// first and the layer is faded.
void Renderer::addGroup(Pass& p, const DisplayObject& group, double alpha, std::vector<Op>& local,
                        std::vector<Op>& out) {
    // Culled before the pairwise test, as a hidden part should not force a layer. Bounds can
    // include a margin for filtered edges, so parts that merely touch may count as overlapping;
    // that costs a layer but changes nothing in the picture.
    cull(local);
    bool overlap = false;
    for (std::size_t i = 0; i < local.size() && !overlap; ++i)
        for (std::size_t j = i + 1; j < local.size(); ++j)
            if (overlaps(local[i].bounds, local[j].bounds)) {
                overlap = true;
                break;
            }
    if (!overlap) {
        // Nothing of it lies on anything else of it: fading each part is fading the whole.
        for (auto& op : local) {
            // Fades multiply, so a part already at 0.5 in a group at 0.4 ends at 0.2.
            op.alpha *= alpha;
            op.cover = {};
            out.push_back(op);
        }
        return;
    }
    Op l;
    l.kind = Op::Layer;
    l.id = &group;
    // Keeps the layer's identity apart from the group's own paint, which uses the same object
    // pointer as its id.
    l.sub = 1;
    l.alpha = alpha;
    // The contents move to the frame's inner list, and the layer remembers its stretch of it by
    // position. Groups within this one were added earlier, so the positions held by their layers
    // stay valid when those layers are copied here.
    l.first = static_cast<std::uint32_t>(p.frame->inner.size());
    l.count = static_cast<std::uint32_t>(local.size());
    for (auto& op : local)
        l.bounds = unite(l.bounds, op.bounds);
    p.frame->inner.insert(p.frame->inner.end(), local.begin(), local.end());
    out.push_back(l);
}

void Renderer::addFill(const void* id, const Matrix& m, Rect local, SDL_Color c, const Ctx& ctx,
                       Pass& p, std::vector<Op>& out) {
    if (local.empty()) return;
    Op op;
    op.id = id;
    op.color = c;
    op.blend = false;
    if (axisAligned(m)) {
        Point q = m.apply({local.x, local.y});
        double w = local.w * m.a, h = local.h * m.d;
        op.kind = Op::Fill;
        if (software_) {
            // Whole pixels, as the software renderer rounds a float rectangle.
            op.dst = {static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(w),
                      static_cast<int>(h)};
            // Painted pixels are known exactly here, so no margin is needed on either side.
            op.bounds = op.cover = op.dst;
        } else {
            op.dstF = {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(w),
                       static_cast<float>(h)};
            // A fractional edge touches pixels it does not fill. The repainted area therefore
            // rounds outwards and the covering area inwards.
            op.bounds = outer(q.x, q.y, q.x + w, q.y + h);
            op.cover = inner(q.x, q.y, q.x + w, q.y + h);
        }
        if (finish(op, ctx, p.frame->w, p.frame->h)) out.push_back(op);
        return;
    }
    // A turned or mirrored fill goes out as two triangles without a texture.
    addQuad(p, id, nullptr, 0, 0, 0, 0, m, local, {0, 0, 1, 1}, c, true, false, ctx, out);
}

SDL_Rect Renderer::shownRect(Point q, double w, double h) const {
    if (software_) // as the software renderer takes a float rectangle
        return {static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(w),
                static_cast<int>(h)};
    int x0 = static_cast<int>(std::lround(q.x)), y0 = static_cast<int>(std::lround(q.y));
    return {x0, y0, static_cast<int>(std::lround(q.x + w)) - x0,
            static_cast<int>(std::lround(q.y + h)) - y0};
}

// Lists one rectangle of a texture, or of plain colour when tex is null. serial names the texture
// and source the pixels in it, which for pictures outlive the texture. solid means no pixel lets
// the background through, and resample allows a copy at the shown size to be kept.
void Renderer::addQuad(Pass& p, const void* id, SDL_Texture* tex, std::uint64_t serial,
                       std::uint64_t source, int tw, int th, const Matrix& m, Rect local,
                       SDL_FRect uv, SDL_Color c, bool solid, bool resample, const Ctx& ctx,
                       std::vector<Op>& out) {
    if (local.empty()) return;
    Op op;
    op.id = id;
    op.tex = tex;
    op.serial = serial;
    op.origin = source;
    op.color = c;
    op.blend = !solid;
    double sx = uv.x * tw, sy = uv.y * th, sw = uv.w * tw, sh = uv.h * th;
    // Whole source pixels under a plain scale can be copied as rectangles; everything else becomes
    // geometry below.
    if (tex && axisAligned(m) && integral(sx) && integral(sy) && integral(sw) && integral(sh)) {
        Point q = m.apply({local.x, local.y});
        double w = local.w * m.a, h = local.h * m.d;
        op.src = op.originSrc = {static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw),
                                 static_cast<int>(sh)};
        op.dst = shownRect(q, w, h);
        if (empty(op.dst)) return;
        bool exact = op.dst.w == op.src.w && op.dst.h == op.src.h;
        // The size is noted even if the operation is clipped away below, so the next frame can
        // tell whether the picture is changing size.
        p.frame->shown[reinterpret_cast<std::uintptr_t>(id)] = {
            source, op.src.x, op.src.y, op.src.w, op.src.h, op.dst.w, op.dst.h};
        const Scaled* s = nullptr;
        if (!exact && resample) {
            // A picture whose shown size changed since the last frame (of the same output size)
            // is being zoomed: it is resampled as it is drawn until it comes to rest.
            bool zooming = false;
            // Shown at 100 x 80 last frame and at 104 x 83 now, from the same source rectangle,
            // counts as zooming. With the size unchanged in the next frame it is at rest and may
            // get its copy. After a change of output size every picture would look zoomed, so such
            // frames are not compared.
            if (p.prev && p.prev->w == p.frame->w && p.prev->h == p.frame->h) {
                auto it = p.prev->shown.find(reinterpret_cast<std::uintptr_t>(id));
                zooming = it != p.prev->shown.end() && it->second.origin == source &&
                          it->second.x == op.src.x && it->second.y == op.src.y &&
                          it->second.w == op.src.w && it->second.h == op.src.h &&
                          (it->second.dw != op.dst.w || it->second.dh != op.dst.h);
            }
            // A lookup only: nothing is made while the frame is still being listed.
            s = scaled(tex, source, op.src, op.dst.w, op.dst.h, solid, false);
            // Resampled once the frame is listed, and only if something above does not hide it.
            // Not while it or a parent is animated: its size is about to change (the first frame
            // of a zoom).
            op.rescale = !s && p.keepScaled && !zooming && !(listing_ && animated(*listing_));
        }
        if (exact || s) {
            // Replaces texture, source rectangle and opacity by those of the copy, so the blend
            // flag must be read after this.
            if (s) useScaled(op, *s);
            op.kind = Op::Copy;
            op.bounds = op.dst;
            if (!op.blend) op.cover = op.dst;
        } else if (software_) {
            op.kind = Op::Copy; // the software renderer resamples it on the way
            op.bounds = op.dst;
            if (!op.blend) op.cover = op.dst;
        } else {
            op.kind = Op::CopyF;
            op.dstF = {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(w),
                       static_cast<float>(h)};
            // Drawn at fractional positions with filtered edges, hence the wider bounds and the
            // narrower cover.
            op.bounds = outer(q.x, q.y, q.x + w, q.y + h);
            if (!op.blend) op.cover = inner(q.x, q.y, q.x + w, q.y + h);
        }
        if (finish(op, ctx, p.frame->w, p.frame->h)) out.push_back(op);
        return;
    }
    // Turned quads blend, so their filtered edges stay soft.
    Frame& f = *p.frame;
    op.kind = Op::Geometry;
    op.blend = true;
    // The corners run round the quad from the top left, and the texture coordinates below follow
    // the same order.
    Point q[4] = {m.apply({local.x, local.y}), m.apply({local.x + local.w, local.y}),
                  m.apply({local.x + local.w, local.y + local.h}),
                  m.apply({local.x, local.y + local.h})};
    float u[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
    float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    op.first = static_cast<std::uint32_t>(f.verts.size());
    op.count = 4;
    op.iFirst = static_cast<std::uint32_t>(f.indices.size());
    op.iCount = 6;
    double x0 = q[0].x, y0 = q[0].y, x1 = x0, y1 = y0;
    for (int i = 0; i < 4; ++i) {
        f.verts.push_back(
            {{static_cast<float>(q[i].x), static_cast<float>(q[i].y)}, c, {u[i], v[i]}});
        x0 = std::min(x0, q[i].x);
        y0 = std::min(y0, q[i].y);
        x1 = std::max(x1, q[i].x);
        y1 = std::max(y1, q[i].y);
    }
    // Two triangles that share the diagonal. Indices count from the operation's first vertex, not
    // from the start of the frame's list, because execute hands SDL a copy of just these vertices.
    f.indices.insert(f.indices.end(), {0, 1, 2, 0, 2, 3});
    op.bounds = outer(x0, y0, x1, y1);
    if (finish(op, ctx, f.w, f.h)) out.push_back(op);
}

// Tries the cheapest source first: a copy already resampled to the shown size, then an image known
// only by its table entry, which is listed without decoding, and last a texture that exists or has
// to be made now.
void Renderer::addPicture(Pass& p, const display::Picture& pic, const Matrix& m, const Ctx& ctx,
                          std::vector<Op>& out) {
    const display::StateArt* art = pic.art();
    if (!art || !pic.asset() || art->atlas < 0 || art->aw <= 0 || art->ah <= 0) return;
    auto file = display::Library::main().atlasPath(*pic.asset(), art->atlas);
    if (file.empty()) return;
    // The file and the image name the pixels, whichever texture holds them now (top bit: no
    // serial).
    std::uint64_t source =
        display::hashMix(std::hash<std::string>{}(file.string()),
                         static_cast<std::uint64_t>(static_cast<std::int64_t>(art->image))) |
        (1ULL << 63);
    Rect local{art->ox, art->oy, art->w, art->h};
    if (axisAligned(m) && !local.empty()) {
        // Already resampled to the size shown: the atlas itself is not needed.
        Point q = m.apply({local.x, local.y});
        // Goes through shownRect as addQuad does, so both arrive at the same key for the same
        // picture.
        SDL_Rect dst = shownRect(q, local.w * m.a, local.h * m.d);
        SDL_Rect src{art->ax, art->ay, art->aw, art->ah};
        auto it = scaled_.find({source, src.x, src.y, src.w, src.h, dst.w, dst.h});
        if (it != scaled_.end() && !empty(dst)) {
            it->second.used = pass_;
            // Noted here as well, or the next frame would miss the last size when a zoom starts
            // from a resampled picture.
            p.frame->shown[reinterpret_cast<std::uintptr_t>(&pic)] = {source, src.x, src.y, src.w,
                                                                      src.h,  dst.w, dst.h};
            Op op;
            op.id = &pic;
            op.kind = Op::Copy;
            op.tex = it->second.tex;
            op.serial = it->second.serial;
            op.origin = source;
            op.originSrc = src;
            // The copy holds just this region at the final size, so it is read from its own
            // corner.
            op.src = {0, 0, dst.w, dst.h};
            op.dst = op.bounds = dst;
            op.blend = !it->second.opaque;
            if (!op.blend) op.cover = dst;
            if (finish(op, ctx, p.frame->w, p.frame->h)) out.push_back(op);
            return;
        }
    }
    std::string name = file.string();
    auto made = atlases_.find({name, art->image});
    if (made == atlases_.end() && art->image >= 0) {
        // Not a texture yet: listed from the file's table, and made a texture only if nothing
        // above hides it.
        auto info = images_.info(name, art->image);
        // The size from the table is needed for the texture coordinates; without it the picture is
        // left out.
        if (!info || info->w <= 0 || info->h <= 0) return;
        SDL_FRect uv{static_cast<float>(art->ax) / info->w, static_cast<float>(art->ay) / info->h,
                     static_cast<float>(art->aw) / info->w, static_cast<float>(art->ah) / info->h};
        // addQuad adds one operation or none, and the size before the call tells which. Without
        // the test the fields below could be written to some other object's operation.
        std::size_t before = out.size();
        addQuad(p, &pic, pendingTexture(), 0, source, info->w, info->h, m, local, uv,
                {255, 255, 255, 255}, art->opaque || info->opaque, true, ctx, out);
        if (out.size() > before) {
            // Stored plus one, so that 0 can mean nothing is pending: the first request gets 1 and
            // is read back from position 0.
            out.back().pending = static_cast<std::uint32_t>(p.frame->pending.size() + 1);
            out.back().exact = true; // an atlas image's opaque flag is exact
            p.frame->pending.emplace_back(std::move(name), art->image);
        }
        return;
    }
    // An atlas image already a texture is marked as drawn from only if nothing above hides it
    // (see listFrame), so a hidden one may still go.
    Atlas& a = made != atlases_.end() ? made->second : atlas(name, art->image);
    // An entry without a texture is a load that failed earlier; it is not tried again for each
    // frame.
    if (!a.tex) return;
    SDL_FRect uv{static_cast<float>(art->ax) / a.w, static_cast<float>(art->ay) / a.h,
                 static_cast<float>(art->aw) / a.w, static_cast<float>(art->ah) / a.h};
    // Atlas images carry one opaque flag for the whole image. For a plain image file the region
    // itself is looked up in the tile map.
    bool solid =
        art->opaque || (art->image >= 0 ? a.opaque : a.solid(art->ax, art->ay, art->aw, art->ah));
    std::size_t before = out.size();
    addQuad(p, &pic, a.tex, a.serial, source, a.w, a.h, m, local, uv, {255, 255, 255, 255}, solid,
            true, ctx, out);
    if (out.size() > before) {
        out.back().atlas = &a;
        out.back().exact = art->image >= 0;
    }
}

// A non-null marker, so that addQuad treats the picture as textured and not as a plain fill.
SDL_Texture* Renderer::pendingTexture() {
    // Never drawn from: an operation carrying it gets its atlas's texture before painting.
    return reinterpret_cast<SDL_Texture*>(&pendingTag_);
}

void Renderer::resolve(Frame& f, Op& op) {
    auto& [file, image] = f.pending[op.pending - 1];
    op.pending = 0;
    // Returns the texture if an earlier operation of this frame already had it made, and otherwise
    // decodes it now.
    Atlas& a = atlas(file, image);
    if (!a.tex) {
        // Cannot be read (traced): paints nothing.
        op.kind = Op::Fill;
        op.alpha = 0;
        op.blend = true;
        op.tex = nullptr;
        op.rescale = false;
        op.cover = {};
        return;
    }
    op.tex = a.tex;
    op.serial = a.serial;
}

void Renderer::addText(Pass& p, const display::TextField& t, const Matrix& m, const Ctx& ctx,
                       std::vector<Op>& out) {
    // Rasterise at the output resolution. The object's own scale goes in steps of a quarter
    // octave (rounded up) so a zoom does not make a new texture every frame.
    double sy = std::hypot(m.c, m.d);
    // The length of the matrix's second column, so the scale is found under a turn too. Zero would
    // leave nothing to rasterise and no logarithm to take.
    if (sy <= 0 || ctx.baseScale <= 0) return;
    double own = sy / ctx.baseScale;
    // A scale of 1.3 is log2 0.379, or 1.51 quarter steps, rounded up to 2 and so to 1.414: glyphs
    // are shrunk a little when drawn, not enlarged. Scales within a thousandth of 1 count as 1, as
    // rounding up would take 1.0005 to 1.19.
    double q = std::abs(own - 1) < 1e-3 ? 1 : std::exp2(std::ceil(std::log2(own) * 4) / 4);
    double scale = ctx.baseScale * q;
    const Text* tx = text(t, scale);
    if (!tx || !tx->tex) return;
    // Back from texture pixels to the field's own units, in which the alignment is worked out.
    double w = tx->w / scale, h = tx->h / scale;
    // Places the block of text within the field. The alignment of lines against each other is done
    // by text() when it rasterises.
    double x0 = t.align == "center" ? (t.width - w) / 2 : t.align == "right" ? t.width - w : 0;
    SDL_Color c = rgb(t.color);
    if (q == 1 && axisAligned(m)) {
        // On whole pixels the glyphs stay as crisp as they were rasterised.
        Point at = m.apply({x0, 0});
        Matrix snapped{1, 0, 0, 1, std::round(at.x), std::round(at.y)};
        // The matrix now holds only the rounded position, so the scale moves into the size of the
        // rectangle. At the usual scale that is the texture's own size and the glyphs are copied
        // pixel for pixel.
        addQuad(p, &t, tx->tex, tx->serial, tx->serial, tx->w, tx->h, snapped,
                {0, 0, tx->w * m.a / scale, tx->h * m.d / scale}, {0, 0, 1, 1}, c, false, false,
                ctx, out);
        return;
    }
    // Text is never given a resampled copy; its texture is already close to the shown size.
    addQuad(p, &t, tx->tex, tx->serial, tx->serial, tx->w, tx->h, m, {x0, 0, w, h}, {0, 0, 1, 1}, c,
            false, false, ctx, out);
}

void Renderer::addLines(Pass& p, const display::LineLayer& l, const Matrix& m, const Ctx& ctx,
                        std::vector<Op>& out) {
    const auto& segs = l.segments();
    if (segs.empty()) return;
    Frame& f = *p.frame;
    Op op;
    op.id = &l;
    op.kind = Op::Geometry;
    op.first = static_cast<std::uint32_t>(f.verts.size());
    op.iFirst = static_cast<std::uint32_t>(f.indices.size());
    // Output pixels per local unit, by the larger of the two axis scales.
    double unit = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // An inside-out box, which the first vertex replaces.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // Maps and stores a vertex, widens the bounds, and returns its index counted from this
    // operation's first vertex, as the index list needs.
    auto vert = [&](Point local, SDL_Color c) {
        Point q = m.apply(local);
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
        f.verts.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {0, 0}});
        return static_cast<int>(f.verts.size() - op.first - 1);
    };
    // A fan around the centre. The rim has 13 points for 12 sides, the last repeating the first to
    // close the circle.
    auto disc = [&](Point centre, double radius, SDL_Color c) {
        constexpr int kSides = 12;
        int mid = vert(centre, c);
        for (int i = 0; i <= kSides; ++i) {
            double ang = 2 * std::numbers::pi * i / kSides;
            vert({centre.x + radius * std::cos(ang), centre.y + radius * std::sin(ang)}, c);
            // Rim point i has index mid + 1 + i, so this joins the centre with the rim points i -
            // 1 and i.
            if (i > 0) f.indices.insert(f.indices.end(), {mid, mid + i, mid + i + 1});
        }
    };
    for (const auto& s : segs) {
        SDL_Color c = rgb(s.color);
        // Each segment carries its own alpha in its vertices, which lets one operation hold them
        // all.
        c.a = byte(s.alpha);
        if (c.a == 0) continue;
        // Width 0 is a hairline: one output pixel whatever the scale.
        double half = (s.width > 0 ? s.width : 1 / std::max(unit, 1e-9)) / 2;
        double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len = std::hypot(dx, dy);
        if (len > 0) {
            // The line's direction turned by a quarter and scaled to half the width: the offset
            // from the centre line to either long edge. A segment of length 0 has no direction and
            // gets no quad, though a thick one still shows as a dot.
            double nx = -dy / len * half, ny = dx / len * half;
            int i0 = vert({s.a.x + nx, s.a.y + ny}, c);
            vert({s.b.x + nx, s.b.y + ny}, c);
            vert({s.b.x - nx, s.b.y - ny}, c);
            vert({s.a.x - nx, s.a.y - ny}, c);
            f.indices.insert(f.indices.end(), {i0, i0 + 1, i0 + 2, i0, i0 + 2, i0 + 3});
        }
        // Round ends, so joined segments show no notches. Not on translucent lines, where the
        // overlaps would show as brighter spots.
        if (c.a == 255 && half * unit >= 1) {
            disc(s.a, half, c);
            disc(s.b, half, c);
        }
    }
    op.count = static_cast<std::uint32_t>(f.verts.size() - op.first);
    op.iCount = static_cast<std::uint32_t>(f.indices.size() - op.iFirst);
    // Without triangles the box is still inside out and must not become bounds.
    if (op.iCount == 0) return;
    op.bounds = outer(x0, y0, x1, y1);
    if (finish(op, ctx, f.w, f.h)) out.push_back(op);
}

void Renderer::addSnapshot(Pass& p, const display::Snapshot& s, const Matrix& m, const Ctx& ctx,
                           std::vector<Op>& out) {
    // Other kinds of image are left out, and so is a failed capture, whose pixel size is 0.
    auto* img = dynamic_cast<const SdlImage*>(s.image.get());
    if (!img || img->pixelWidth <= 0 || img->width <= 0 || img->height <= 0) return;
    const Snap* snap = snapshotTexture(s.image);
    // No texture can be had when the image's pixels are held neither here nor by the image.
    if (!snap) return;
    // Snapshot pixels per unit of the source rectangle. With 200 pixels for a width of 100, a
    // source x of 25 is pixel 50 and texture coordinate 0.25.
    double kx = static_cast<double>(img->pixelWidth) / img->width;
    double ky = static_cast<double>(img->pixelHeight) / img->height;
    SDL_FRect uv{static_cast<float>(s.source.x * kx / img->pixelWidth),
                 static_cast<float>(s.source.y * ky / img->pixelHeight),
                 static_cast<float>(s.source.w * kx / img->pixelWidth),
                 static_cast<float>(s.source.h * ky / img->pixelHeight)};
    addQuad(p, &s, snap->tex, snap->serial, snap->serial, img->pixelWidth, img->pixelHeight, m,
            {0, 0, s.width, s.height}, uv, {255, 255, 255, 255}, img->opaque, true, ctx, out);
}

// Hashes whatever decides the look of an operation, so equal keys in two frames mean its pixels
// need no repaint. A new field that affects painting has to be mixed in here, or changes to it
// will not show on screen.
std::uint64_t Renderer::keyOf(Frame& f, Op& op) {
    // The texture is named by its serial, since a pointer may be reused for a new texture. Alpha
    // is taken as painted, in 8 bits, so a change too small to see repaints nothing.
    std::uint64_t h = mix(mix(op.kind, op.serial), static_cast<std::uint64_t>(byte(op.alpha)));
    h = mix(h, (static_cast<std::uint64_t>(op.color.r) << 24) | (op.color.g << 16) |
                   (op.color.b << 8) | (op.blend ? 1 : 0));
    h = mixRect(mixRect(mixRect(h, op.src), op.dst), op.bounds);
    h = mixFloat(mixFloat(mixFloat(mixFloat(h, op.dstF.x), op.dstF.y), op.dstF.w), op.dstF.h);
    if (op.clipped) h = mixRect(mix(h, 7), op.clip);
    // Geometry is compared by its vertices and indices, not by its position in the frame's lists,
    // which shifts whenever earlier operations change.
    if (op.kind == Op::Geometry) {
        for (std::uint32_t i = 0; i < op.count; ++i) {
            const SDL_Vertex& v = f.verts[op.first + i];
            h = mixFloat(mixFloat(mixFloat(mixFloat(h, v.position.x), v.position.y), v.tex_coord.x),
                         v.tex_coord.y);
            h = mix(h, (static_cast<std::uint64_t>(v.color.r) << 24) | (v.color.g << 16) |
                           (v.color.b << 8) | v.color.a);
        }
        for (std::uint32_t i = 0; i < op.iCount; ++i)
            h = mix(h, static_cast<std::uint32_t>(f.indices[op.iFirst + i]));
    } else if (op.kind == Op::Layer) {
        // The layer's own alpha stays out of this part, so renderLayer can tell a mere fade from
        // new contents. The bounds are in it because the contents are drawn relative to them.
        std::uint64_t c = mixRect(0x4c61796572ULL, op.bounds);
        for (std::uint32_t i = 0; i < op.count; ++i)
            c = mix(c, keyOf(f, f.inner[op.first + i]));
        op.content = c;
        h = mix(h, c);
    }
    op.key = h;
    return h;
}

void Renderer::finishKeys(Frame& f) {
    // Runs once textures are resolved and copies chosen, as both steps change serials, rectangles
    // and blending.
    for (auto& op : f.ops)
        keyOf(f, op);
}

// Finds the topmost opaque picture that fills the output. The conditions match those under which
// build would paint it at full strength; a looser test would hide things that ought to show.
const DisplayObject* Renderer::findCover(const DisplayObject& o, const Matrix& parent, double reach,
                                         bool clipped, int outW, int outH) const {
    if (!o.visible || masks_.count(&o)) return nullptr;
    double a = reach * o.alpha;
    if (a < kAlphaCutoff) return nullptr;
    // A mask on an object clips its children too, so the flag is passed down. A clipped picture is
    // not considered, even if its mask might leave it whole.
    clipped = clipped || o.mask();
    Matrix m = parent * o.localMatrix();
    const DisplayObject* cover = nullptr;
    if (auto* pic = dynamic_cast<const display::Picture*>(&o); pic && !clipped && a >= 1) {
        const display::StateArt* art = pic->art();
        if (art && art->opaque && axisAligned(m)) {
            Point p0 = m.apply({art->ox, art->oy});
            Point p1 = m.apply({art->ox + art->w, art->oy + art->h});
            // Both corners have to reach the output's edges: at 1280 x 720 a picture from -2, 0 to
            // 1282, 720 covers, and one that starts at 1, 0 does not.
            if (p0.x <= 0 && p0.y <= 0 && p1.x >= outW && p1.y >= outH) cover = &o;
        }
    }
    // Children are painted after their parent and later ones after earlier ones, so the last one
    // found lies on top.
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        if (auto* c = findCover(o.childAt(i), m, a, clipped, outW, outH)) cover = c;
    return cover;
}

// Turns a tree into a finished list of operations, in an order that matters: list, cull, mark
// textures in use, make missing textures, make resampled copies, hash. With rootContentOnly the
// root's own matrix, alpha, mask and visibility are passed over, as a capture needs.
void Renderer::listFrame(Pass& p, const DisplayObject& root, const Matrix& rootM, const Ctx& ctx,
                         bool rootContentOnly) {
    // Paint under a picture that covers the whole output cannot show: it is left out, so a
    // screen under a full-screen notice costs neither drawing nor decoding.
    cover_ = rootContentOnly ? nullptr : findCover(root, rootM, 1, false, p.frame->w, p.frame->h);
    if (rootContentOnly)
        buildContent(p, root, rootM, 1, ctx, p.frame->ops);
    else
        build(p, root, rootM, 1, ctx, p.frame->ops);
    cover_ = nullptr;
    // Culled before pending images are resolved, so a picture hidden at this level is not decoded.
    cull(p.frame->ops);
    // Before any texture is made (which may evict): what is drawn from stays.
    for (auto* ops : {&p.frame->ops, &p.frame->inner})
        for (Op& op : *ops)
            if (op.atlas) op.atlas->used = pass_;
    for (auto* ops : {&p.frame->ops, &p.frame->inner})
        for (Op& op : *ops) {
            // The real texture has to be in place first, since rescale draws from it. A failed
            // load clears the rescale flag.
            if (op.pending) resolve(*p.frame, op);
            if (op.rescale) rescale(op);
        }
    finishKeys(*p.frame);
}

void Renderer::useScaled(Op& op, const Scaled& s) {
    op.tex = s.tex;
    op.serial = s.serial;
    op.src = {0, 0, op.dst.w, op.dst.h};
    // A copy can be opaque where the source was not known to be, and then it is painted without
    // blending.
    op.blend = !s.opaque;
}

// Makes the copy that addQuad asked for and switches the operation to it. origin and originSrc
// still name the source pixels, so later frames find the copy under the same key even if the atlas
// texture has gone.
void Renderer::rescale(Op& op) {
    op.rescale = false;
    const Scaled* s =
        scaled(op.tex, op.origin, op.originSrc, op.dst.w, op.dst.h, !op.blend, true, op.exact);
    // Without a copy the operation stays as listed and is resampled while it is drawn.
    if (!s) return;
    useScaled(op, *s);
    // Now a copy of whole pixels, as if it had been resampled when listed.
    SDL_Rect limit = op.kind == Op::CopyF ? op.bounds : op.dst;
    op.kind = Op::Copy;
    // The bounds may grow no larger than they were when the operation was listed, and stay within
    // its clip.
    op.bounds = intersect(op.dst, limit);
    if (op.clipped) op.bounds = intersect(op.bounds, op.clip);
    // A faded one covers nothing, as when it is listed.
    op.cover = op.blend || op.alpha < 1 ? SDL_Rect{} : op.bounds;
}

// The rectangles where `next` looks different from `prev`: wherever an operation came, went,
// changed or moved in the painting order (by the longest run of operations that kept theirs).
void Renderer::diff(const Frame& prev, const Frame& next, std::vector<SDL_Rect>& dirty) const {
    // The object's address doubled, plus the sub number, keeps a group's layer and its own paint
    // apart.
    auto idOf = [](const Op& op) {
        return reinterpret_cast<std::uintptr_t>(op.id) * 2 + static_cast<std::uintptr_t>(op.sub);
    };
    std::unordered_map<std::uintptr_t, std::size_t> was;
    was.reserve(prev.ops.size() * 2);
    for (std::size_t i = 0; i < prev.ops.size(); ++i)
        was.emplace(idOf(prev.ops[i]), i);
    // Marks the old operations that are still there; those left unmarked have gone and their
    // places must be repainted.
    std::vector<char> seen(prev.ops.size(), 0);
    std::vector<std::pair<std::size_t, std::size_t>> kept; // (next, prev) with equal keys
    for (std::size_t j = 0; j < next.ops.size(); ++j) {
        const Op& op = next.ops[j];
        auto it = was.find(idOf(op));
        if (it == was.end()) {
            dirty.push_back(op.bounds);
            continue;
        }
        seen[it->second] = 1;
        const Op& old = prev.ops[it->second];
        if (old.key == op.key) {
            kept.emplace_back(j, it->second);
        } else {
            // Both places are dirty: the old one to clear what was there, the new one to show what
            // is there now.
            dirty.push_back(old.bounds);
            dirty.push_back(op.bounds);
        }
    }
    for (std::size_t i = 0; i < prev.ops.size(); ++i)
        if (!seen[i]) dirty.push_back(prev.ops[i].bounds);
    // Longest increasing run of old positions: everything outside it changed its order.
    std::vector<std::size_t> tails, tailIdx, parent(kept.size(), SIZE_MAX);
    // For old order A B C and new order C A B the old positions read 2, 0, 1. tails goes from [2]
    // to [0] and then [0, 1], so A and B form the run and only C is repainted. tails[n] is the
    // smallest old position that can end a run of n + 1 operations.
    for (std::size_t k = 0; k < kept.size(); ++k) {
        std::size_t v = kept[k].second;
        auto pos = static_cast<std::size_t>(std::lower_bound(tails.begin(), tails.end(), v) -
                                            tails.begin());
        if (pos == tails.size()) {
            tails.push_back(v);
            tailIdx.push_back(k);
        } else {
            tails[pos] = v;
            tailIdx[pos] = k;
        }
        // Links each operation to the one before it in its run, so the run can be walked back from
        // its end.
        parent[k] = pos > 0 ? tailIdx[pos - 1] : SIZE_MAX;
    }
    std::vector<char> inRun(kept.size(), 0);
    // SIZE_MAX marks the start of a run and also stands for an empty list.
    for (std::size_t k = tailIdx.empty() ? SIZE_MAX : tailIdx.back(); k != SIZE_MAX; k = parent[k])
        inRun[k] = 1;
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (!inRun[k]) {
            // Same look, but a different place in the order: it may now lie above something it was
            // below. Old and new bounds are equal here unless two keys collide, and mergeRects
            // joins them.
            dirty.push_back(next.ops[kept[k].first].bounds);
            dirty.push_back(prev.ops[kept[k].second].bounds);
        }
}

// ---- Painting ----

void Renderer::execute(const Frame& f, const Op& op, int dx, int dy, const SDL_Rect& area) {
    // dx and dy move an operation from output to target coordinates. They are 0 for the output
    // itself; within a layer that starts at x 100, dx is -100 and an operation at 110 lands on 10.
    // area is already in target coordinates, while the operation's clip is not.
    SDL_Rect c = area;
    if (op.clipped) c = intersect(c, offset(op.clip, dx, dy));
    if (empty(c) || !overlaps(c, offset(op.bounds, dx, dy))) return;
    applyClip(c);
    Uint8 a = byte(op.alpha);
    // Opaque paint at full alpha is written without blending, which is faster and gives the same
    // pixels.
    SDL_BlendMode mode = !op.blend && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    switch (op.kind) {
    case Op::Fill: {
        SDL_SetRenderDrawBlendMode(r_, mode);
        SDL_SetRenderDrawColor(r_, op.color.r, op.color.g, op.color.b, a);
        if (software_) {
            SDL_Rect d = offset(op.dst, dx, dy);
            SDL_RenderFillRect(r_, &d);
        } else {
            SDL_FRect d{op.dstF.x + dx, op.dstF.y + dy, op.dstF.w, op.dstF.h};
            SDL_RenderFillRectF(r_, &d);
        }
        break;
    }
    case Op::Copy:
    case Op::CopyF: {
        // Several operations may share one texture, so its blending, colour and alpha are set
        // before each copy.
        SDL_SetTextureBlendMode(op.tex, mode);
        SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.tex, a);
        if (op.kind == Op::Copy) {
            SDL_Rect d = offset(op.dst, dx, dy);
            SDL_RenderCopy(r_, op.tex, &op.src, &d);
        } else {
            SDL_FRect d{op.dstF.x + dx, op.dstF.y + dy, op.dstF.w, op.dstF.h};
            SDL_RenderCopyF(r_, op.tex, &op.src, &d);
        }
        break;
    }
    case Op::Geometry: {
        // A copy, because the frame's vertices are hashed and may be drawn again for the next
        // dirty rectangle.
        scratch_.assign(f.verts.begin() + op.first, f.verts.begin() + op.first + op.count);
        for (auto& v : scratch_) {
            v.position.x += static_cast<float>(dx);
            v.position.y += static_cast<float>(dy);
            // Multiplies two 8-bit alphas with rounding: 200 at 128 gives 25727 / 255, which is
            // 100.
            if (a != 255) v.color.a = static_cast<Uint8>((v.color.a * a + 127) / 255);
        }
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        if (op.tex) {
            SDL_SetTextureBlendMode(op.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(op.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(op.tex, 255);
        }
        SDL_RenderGeometry(r_, op.tex, scratch_.data(), static_cast<int>(scratch_.size()),
                           f.indices.data() + op.iFirst, static_cast<int>(op.iCount));
        break;
    }
    case Op::Layer: {
        auto it = layers_.find(op.id);
        // A layer whose texture could not be made is passed over.
        if (it == layers_.end() || !it->second.tex) break;
        LayerTex& l = it->second;
        SDL_Rect d = offset(op.bounds, dx, dy);
        if (l.flat) {
            SDL_SetTextureBlendMode(l.flat, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(l.flat, a);
            SDL_RenderCopy(r_, l.flat, nullptr, &d);
        } else {
            // The colour is already multiplied by alpha, so fading has to scale colour and alpha
            // alike; alpha alone would leave the layer too bright.
            SDL_SetTextureBlendMode(l.tex, premultiplied());
            SDL_SetTextureColorMod(l.tex, a, a, a);
            SDL_SetTextureAlphaMod(l.tex, a);
            SDL_RenderCopy(r_, l.tex, nullptr, &d);
        }
        break;
    }
    }
}

// Brings the layer's texture up to date, or leaves it alone if the contents are unchanged. Fading
// happens in execute, so a fade costs one copy per frame.
void Renderer::renderLayer(const Frame& f, const Op& op) {
    // Inner layers come first: execute only copies them, so their textures have to be ready before
    // this one is drawn.
    for (std::uint32_t i = 0; i < op.count; ++i)
        if (f.inner[op.first + i].kind == Op::Layer) renderLayer(f, f.inner[op.first + i]);
    LayerTex& l = layers_[op.id];
    l.used = pass_;
    int w = op.bounds.w, h = op.bounds.h;
    if (l.tex && l.key == op.content && l.w == w && l.h == h) return; // only faded anew
    if (!l.tex || l.w != w || l.h != h) {
        if (l.tex) SDL_DestroyTexture(l.tex);
        if (l.flat) SDL_DestroyTexture(l.flat);
        // Clears the old key and both destroyed textures, so that a failure below leaves an entry
        // that execute skips.
        l = {};
        l.used = pass_;
        l.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!l.tex) {
            display::trace(std::string("Cannot make a layer: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureScaleMode(l.tex, SDL_ScaleModeLinear);
        l.w = w;
        l.h = h;
    }
    l.key = op.content;
    ++stats_.layers;
    // Into a clear texture the usual blending leaves premultiplied colour.
    {
        TargetScope scope(r_, l.tex);
        targetChanged();
        applyClip(std::nullopt);
        // Written without blending, or clearing to transparent would change nothing.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        SDL_Rect all{0, 0, w, h};
        // Shifted so that the layer's corner becomes pixel 0, 0 of its texture.
        for (std::uint32_t i = 0; i < op.count; ++i)
            execute(f, f.inner[op.first + i], -op.bounds.x, -op.bounds.y, all);
        applyClip(std::nullopt);
        // SDL returns an error when the renderer cannot do this blend mode, so the call doubles as
        // the test.
        if (SDL_SetTextureBlendMode(l.tex, premultiplied()) != 0) {
            // No such blending here (the software renderer): back to straight alpha.
            std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
            SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
            for (auto& v : px) {
                Uint32 al = v >> 24;
                if (al == 0 || al == 255) continue;
                // Divides the alpha out again, with rounding: a stored 64 at alpha 128 gives 16384
                // / 128, which is 128. Results are capped at 255, since rounding in the blend can
                // leave a colour slightly above its alpha. Clear and opaque pixels are the same in
                // both forms.
                auto un = [al](Uint32 c) { return std::min<Uint32>(255, (c * 255 + al / 2) / al); };
                v = al << 24 | un((v >> 16) & 0xff) << 16 | un((v >> 8) & 0xff) << 8 | un(v & 0xff);
            }
            if (!l.flat)
                l.flat =
                    SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
            if (l.flat) {
                SDL_UpdateTexture(l.flat, nullptr, px.data(), w * 4);
                prepare(l.flat);
            }
        }
    }
    // The scope has just put the former target back, so the remembered clip is stale once more.
    targetChanged();
}

void Renderer::paint(const Frame& f, const std::vector<SDL_Rect>& rects, bool clear) {
    // Layers are brought up to date before anything is painted, as this switches the render
    // target. Those that no dirty rectangle touches are left out; their stored key shows later
    // whether they are still current.
    for (const Op& op : f.ops)
        if (op.kind == Op::Layer)
            for (const auto& r : rects)
                if (overlaps(op.bounds, r)) {
                    renderLayer(f, op);
                    break;
                }
    // Each rectangle is finished by itself: cleared, then painted from bottom to top within its
    // clip. Rectangles that overlap are thus painted twice but come out right, translucent parts
    // included.
    for (const auto& r : rects) {
        // Old pixels would otherwise shine through blended ones. drawStage and capture pass false,
        // as the target has been cleared by then.
        if (clear) {
            applyClip(r);
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
            SDL_RenderFillRect(r_, &r);
        }
        for (const Op& op : f.ops)
            execute(f, op, 0, 0, r);
    }
    applyClip(std::nullopt);
}

// ---- Passes ----

const std::vector<SDL_Rect>& Renderer::drawFrame(const display::Stage& stage, int outW, int outH,
                                                 bool full, double spentMs) {
    const auto started = std::chrono::steady_clock::now();
    dirty_.clear();
    // Two frames take turns. The previous one is only compared with, never painted, so textures
    // its operations point to may be gone by now.
    const Frame& prev = frames_[current_];
    Frame& next = frames_[current_ ^ 1];
    beginPass(&stage);
    // Captures between frames raise pass_ as well; with this evictFor still spares what the screen
    // shows.
    framePass_ = pass_;
    next.clear();
    next.w = outW;
    next.h = outH;
    Ctx ctx;
    ctx.stageToOut = stageToOutput(outW, outH);
    ctx.baseScale = outH / display::Stage::kHeight;
    // Only frames for the screen compare with an earlier one and make resampled copies worth
    // keeping.
    Pass p{&next, &prev, true};
    listFrame(p, stage, ctx.stageToOut, ctx, false);
    // A window's back buffer is not preserved once it has been presented, so partial repaints go
    // to a texture of the renderer's own. The software renderer paints into its surface directly.
    if (!software_) {
        int bw = 0, bh = 0;
        if (back_) SDL_QueryTexture(back_, nullptr, nullptr, &bw, &bh);
        // A new texture has no picture in it yet and needs a full paint. If it cannot be made,
        // this branch is taken in each frame, and the whole output is painted straight to the
        // current target.
        if (!back_ || bw != outW || bh != outH) {
            if (back_) SDL_DestroyTexture(back_);
            back_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW,
                                      outH);
            full = true;
        }
    }
    if (full || prev.w != outW || prev.h != outH) {
        dirty_.push_back({0, 0, outW, outH});
    } else {
        diff(prev, next, dirty_);
        mergeRects(dirty_, outW, outH);
    }
    if (back_) {
        SDL_SetRenderTarget(r_, back_);
        targetChanged();
    }
    paint(next, dirty_, true);
    if (back_) {
        // Back to the window, which gets the whole texture, not just the dirty parts.
        SDL_SetRenderTarget(r_, nullptr);
        targetChanged();
        applyClip(std::nullopt);
        SDL_SetTextureBlendMode(back_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r_, back_, nullptr, nullptr);
    }
    // Layers of groups no longer shown go.
    std::erase_if(layers_, [&](auto& kv) {
        // Nested layers are listed in inner and the outer ones in ops, so both are searched.
        bool shown =
            std::any_of(next.ops.begin(), next.ops.end(),
                        [&](const Op& op) { return op.kind == Op::Layer && op.id == kv.first; }) ||
            std::any_of(next.inner.begin(), next.inner.end(),
                        [&](const Op& op) { return op.kind == Op::Layer && op.id == kv.first; });
        if (shown) return false;
        if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
        if (kv.second.flat) SDL_DestroyTexture(kv.second.flat);
        return true;
    });
    // The frame just painted becomes the one the next call compares with and readFrame reports on.
    current_ ^= 1;
    evictScaled();
    endPass();
    // A spare target serves a room's entry shot, taken in the pass its exit shot goes: it is not
    // kept for later.
    if (spareTarget_) SDL_DestroyTexture(spareTarget_);
    spareTarget_ = nullptr;
    evictTextures();
    // Comes last, with the time already spent on this frame, so that textures are made ahead only
    // in what is left of it.
    adoptAhead(spentMs +
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                   .count());
    if (!dirty_.empty()) ++stats_.frames;
    for (const auto& r : dirty_)
        stats_.paintedPixels += static_cast<std::uint64_t>(area(r));
    stats_.ops = next.ops.size();
    // The list belongs to the renderer and is overwritten by the next call.
    return dirty_;
}

// Paints the whole stage into the current target without clearing it, comparing it with the last
// frame or replacing that frame. Existing resampled copies are used, but no new ones are made.
void Renderer::drawStage(const display::Stage& stage, int outW, int outH) {
    Frame f;
    f.w = outW;
    f.h = outH;
    beginPass(&stage);
    Ctx ctx;
    ctx.stageToOut = stageToOutput(outW, outH);
    ctx.baseScale = outH / display::Stage::kHeight;
    Pass p{&f, nullptr, false};
    listFrame(p, stage, ctx.stageToOut, ctx, false);
    paint(f, {{0, 0, outW, outH}}, false);
    endPass();
    evictTextures();
}

// Draws an object into a texture of its own, kSnapshotScale pixels per unit, and returns it as an
// image. With the software renderer the texture itself is kept as the snapshot; otherwise the
// pixels are read back and uploaded again when first drawn.
std::shared_ptr<display::Image> Renderer::capture(const DisplayObject& source, int w, int h,
                                                  std::uint32_t fill, bool opaque,
                                                  const Matrix& place) {
    constexpr int k = kSnapshotScale;
    // An image without pixels stands for an empty or failed capture, so callers do not get null;
    // addSnapshot draws nothing for it.
    if (w <= 0 || h <= 0)
        return std::make_shared<SdlImage>(w, h, 0, 0, std::vector<Uint32>{}, opaque);
    // Runs before the search for a target, as a snapshot that has just lost its last owner may
    // leave its texture as the spare one.
    sweepSnapshots();
    // In software an opaque snapshot has no alpha channel: faded (as in a zoom) it is blended
    // with one alpha for all its pixels, far faster than pixel by pixel, and it looks the same.
    const Uint32 format = software_ && opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    TexturePtr target;
    if (spareTarget_) {
        Uint32 tf = 0;
        int tw = 0, th = 0;
        SDL_QueryTexture(spareTarget_, &tf, nullptr, &tw, &th);
        // Only an exact match can be reused. The clear below wipes the old picture.
        if (tf == format && tw == w * k && th == h * k) {
            target.reset(spareTarget_);
            spareTarget_ = nullptr;
        }
    }
    if (!target)
        target.reset(SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w * k, h * k));
    if (!target) {
        display::trace(std::string("Cannot make a snapshot: ") + SDL_GetError());
        return std::make_shared<SdlImage>(w, h, 0, 0, std::vector<Uint32>{}, opaque);
    }
    std::vector<Uint32> pixels;
    {
        TargetScope scope(r_, target.get());
        beginPass(&source);
        applyClip(std::nullopt);
        SDL_Color bg = rgb(fill);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        // A capture that is not opaque starts out fully transparent.
        SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, opaque ? 255 : 0);
        SDL_RenderClear(r_);
        // The source is drawn by `place` alone: its own place, scale and alpha are left out.
        Frame f;
        f.w = w * k;
        f.h = h * k;
        Ctx ctx;
        // Mask bounds come in stage coordinates, so they are first taken back into the source's
        // own space by the inverse matrix, then placed and scaled like the source itself.
        ctx.stageToOut = scaling(k) * place * source.globalMatrix().inverse();
        ctx.baseScale = k;
        Pass p{&f, nullptr, false};
        listFrame(p, source, scaling(k) * place, ctx, true);
        paint(f, {{0, 0, w * k, h * k}}, false);
        endPass();
        // A GPU may lose its textures: the pixels are kept to make it again. The software
        // renderer's texture is the snapshot.
        if (!software_) {
            // Read while the target is still bound, since SDL reads from the current target.
            pixels.resize(static_cast<std::size_t>(w) * h * k * k);
            SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * k * 4);
        }
    }
    targetChanged();
    auto img = std::make_shared<SdlImage>(w, h, w * k, h * k, std::move(pixels), opaque);
    if (software_) {
        if (auto it = snaps_.find(img.get()); it != snaps_.end()) { // an old image's address
            forgetSnapshot(it->second);
            snaps_.erase(it);
        }
        prepare(target.get());
        // The cache now owns the texture but holds the image only weakly: when the last owner lets
        // the image go, sweepSnapshots finds the entry.
        snaps_[img.get()] = {img, target.release(), nextSerial()};
    }
    // What the capture drew stays; what nothing shows any more may go.
    evictTextures();
    return img;
}

// Renders the stage off screen into RGBA bytes, four per pixel and row after row, without touching
// the frame on screen.
bool Renderer::renderPixels(const display::Stage& stage, int w, int h, std::vector<Uint8>& out) {
    if (w <= 0 || h <= 0) return false;
    TexturePtr target(
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target) {
        display::trace(std::string("Cannot render off screen: ") + SDL_GetError());
        return false;
    }
    out.assign(static_cast<std::size_t>(w) * h * 4, 0);
    bool ok;
    {
        TargetScope scope(r_, target.get());
        targetChanged();
        applyClip(std::nullopt);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        // drawStage does not clear, so the black background is laid down here.
        SDL_RenderClear(r_);
        drawStage(stage, w, h);
        ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) == 0;
    }
    targetChanged();
    return ok;
}

// Reads the last painted frame back. The size is set in either case; it is 0 before the first
// frame and after the textures were released, and then the call fails.
bool Renderer::readFrame(int& w, int& h, std::vector<std::uint8_t>& out) {
    const Frame& f = frames_[current_];
    w = f.w;
    h = f.h;
    if (w <= 0 || h <= 0) return false;
    out.assign(static_cast<std::size_t>(w) * h * 4, 0);
    // back_ is null with the software renderer, which selects the window itself.
    TargetScope scope(r_, back_);
    targetChanged();
    applyClip(std::nullopt);
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) == 0;
    targetChanged();
    return ok;
}

// ---- Textures ----

const Renderer::Scaled* Renderer::scaled(SDL_Texture* src, std::uint64_t source, SDL_Rect from,
                                         int dw, int dh, bool solid, bool make, bool exactOpacity) {
    // Looks up a copy of a source region at the shown size and, with make set, creates it. The key
    // uses the identity of the pixels and not the texture, so a copy is still found after its
    // atlas texture was evicted.
    ScaledKey key{source, from.x, from.y, from.w, from.h, dw, dh};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.used = pass_;
        return &it->second;
    }
    if (!make || dw <= 0 || dh <= 0) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, dw, dh);
    // The caller can go on without the copy and scale the picture while drawing.
    if (!t) return nullptr;
    Scaled s;
    s.tex = t;
    s.serial = nextSerial();
    s.used = pass_;
    s.opaque = solid;
    {
        // The same resampling as drawing it scaled, done once. The copy, unblended, writes
        // every pixel of the new texture.
        TargetScope scope(r_, t);
        targetChanged();
        applyClip(std::nullopt);
        // Without blending the copy takes over alpha as it is. The colour and alpha settings left
        // by an earlier draw are reset, or they would be baked in.
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(src, 255, 255, 255);
        SDL_SetTextureAlphaMod(src, 255);
        SDL_RenderCopy(r_, src, &from, nullptr);
        // Reading back is slow but happens once per copy, and a copy found opaque is painted
        // without blending from then on.
        if (software_ && !solid && !exactOpacity) {
            // Whether any pixel of it lets what is below show, where the source cannot say
            // (an opaque source, border included, gives opaque pixels only; an atlas image
            // that is not opaque has a clear pixel, which the copy keeps).
            std::vector<Uint32> px(static_cast<std::size_t>(dw) * dh);
            if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), dw * 4) == 0)
                s.opaque =
                    std::all_of(px.begin(), px.end(), [](Uint32 v) { return v >> 24 == 0xff; });
        }
    }
    targetChanged();
    prepare(t);
    ++stats_.resamples;
    // evictScaled and forgetSnapshot subtract the same amount when the copy goes.
    stats_.scaledBytes += static_cast<std::size_t>(dw) * dh * 4;
    return &scaled_.emplace(key, s).first->second;
}

// Tells whether a region is opaque, judged by whole tiles: a clear pixel outside the region but in
// a tile it touches also gives false. That errs on the side of blending. Regions that reach
// outside the image are never solid. The tile map exists for whole image files only.
bool Renderer::Atlas::solid(int x, int y, int rw, int rh) {
    if (x < 0 || y < 0 || rw <= 0 || rh <= 0 || x + rw > w || y + rh > h) return false;
    // Packs the four numbers into 16 bits each, so keys are distinct as long as each number is
    // below 65536.
    auto key = (static_cast<std::uint64_t>(x) << 48) ^ (static_cast<std::uint64_t>(y) << 32) ^
               (static_cast<std::uint64_t>(rw) << 16) ^ static_cast<std::uint64_t>(rh);
    auto [it, fresh] = solidRects.try_emplace(key, true);
    if (!fresh) return it->second;
    // The last tile is found from the last pixel inside, hence the - 1; a region that ends on a
    // tile border does not take in the next tile.
    for (int ty = y / kTile; ty <= (y + rh - 1) / kTile && it->second; ++ty)
        for (int tx = x / kTile; tx <= (x + rw - 1) / kTile; ++tx)
            if (!solidTiles[static_cast<std::size_t>(ty * tilesX + tx)]) {
                it->second = false;
                break;
            }
    return it->second;
}

// Finds the texture of an image or makes it, from pixels decoded ahead if there are some. A failed
// image keeps its entry with no texture, so callers check tex.
Renderer::Atlas& Renderer::atlas(const std::string& file, int image) {
    auto [it, fresh] = atlases_.try_emplace({file, image});
    Atlas& a = it->second;
    // Stamped before anything is made, so that making room for this image does not evict what this
    // pass uses.
    a.used = pass_;
    if (!fresh) return a;
    // Not tried again until the textures are dropped when it fails (the store traces why).
    std::unique_ptr<ImagePixels> px = images_.takeAhead(file, image);
    // Made, or failed (traced): either way done.
    if (!px && software_ && image >= 0 && decodeIntoTexture(a, file, image).has_value()) return a;
    // The plain way, also taken when the texture could not be locked or its rows did not fit.
    if (!px) px = images_.take(file, image);
    if (px) makeTexture(a, *px, image);
    return a;
}

// Decodes straight into texture memory, which saves a buffer and a copy. True means made, false
// that the image could not be read, and no value that this way is not open and the caller should
// try the other one.
std::optional<bool> Renderer::decodeIntoTexture(Atlas& a, const std::string& file, int image) {
    auto info = images_.info(file, image);
    if (!info || info->w <= 0 || info->h <= 0) return std::nullopt;
    const std::size_t count = std::size_t(info->w) * std::size_t(info->h);
    // Room is made before the texture is created, so the old and the new one need not be held
    // together.
    evictFor(count * 4);
    TexturePtr t(SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   info->w, info->h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
    // The decoder writes its rows without gaps, so padded rows cannot be used.
    if (pitch != info->w * 4) {
        SDL_UnlockTexture(t.get());
        return std::nullopt;
    }
    bool ok = images_.decodeInto(file, image, static_cast<std::uint32_t*>(pixels), count);
    SDL_UnlockTexture(t.get());
    // The texture is destroyed on return, and the entry stays without one.
    if (!ok) return false;
    a.w = info->w;
    a.h = info->h;
    a.opaque = info->opaque;
    // Ownership passes to the entry only now that the pixels are complete.
    a.tex = t.release();
    a.serial = nextSerial();
    prepare(a.tex);
    a.bytes = count * 4;
    textureBytes_ += a.bytes;
    return true;
}

void Renderer::makeTexture(Atlas& a, const ImagePixels& px, int image) {
    a.w = px.w;
    a.h = px.h;
    a.opaque = px.opaque;
    if (image < 0) {
        // Rounded up, so a partial tile at the right or bottom edge gets a place of its own.
        a.tilesX = (a.w + Atlas::kTile - 1) / Atlas::kTile;
        a.tilesY = (a.h + Atlas::kTile - 1) / Atlas::kTile;
        // Tiles count as solid until a pixel with alpha below 255 is found in them.
        a.solidTiles.assign(static_cast<std::size_t>(a.tilesX) * a.tilesY, true);
        for (int y = 0; y < a.h; ++y) {
            const std::uint32_t* row = &px.px[static_cast<std::size_t>(y) * a.w];
            for (int x = 0; x < a.w; ++x)
                if ((row[x] >> 24) != 0xff)
                    a.solidTiles[static_cast<std::size_t>((y / Atlas::kTile) * a.tilesX +
                                                          x / Atlas::kTile)] = false;
        }
    }
    // Room for it first, so the budget holds while a screen is drawn, not only after it.
    evictFor(px.bytes());
    // One pixel layout for every texture: the one the software renderer copies fastest.
    a.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, a.w, a.h);
    if (!a.tex) {
        display::trace(std::string("Cannot make a texture: ") + SDL_GetError());
        // bytes and textureBytes_ are not raised, so a failed texture takes nothing from the
        // budget.
        return;
    }
    a.serial = nextSerial();
    SDL_UpdateTexture(a.tex, nullptr, px.px.data(), a.w * 4);
    prepare(a.tex);
    // Kept with the entry, as evictFor subtracts this very number.
    a.bytes = px.bytes();
    textureBytes_ += a.bytes;
}

void Renderer::adoptAhead(double spentMs) {
    // While the pass has time to spare, so that a frame of a zoom stays short; and no more than
    // the budget keeps until they are drawn (adopted past it, the first would go for the last).
    const auto start = std::chrono::steady_clock::now();
    std::size_t waiting = 0;
    // Only textures made ahead are stamped later than the current pass.
    for (const auto& [key, a] : atlases_)
        if (a.used > pass_) waiting += a.bytes;
    // Goes from the oldest image on and ends when none is ready. An image that does not fit stops
    // the loop; smaller ones behind it wait for another frame.
    while (std::size_t next = images_.readyBytes()) {
        double ms = spentMs + std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
        // With 5 ms spent, an image of 6 MiB is expected to end at 9 ms and is made; with 7 ms
        // spent it would end at 11 ms and waits.
        if (ms + static_cast<double>(next) / kAdoptBytesPerMs > kAdoptUntilMs) break;
        if (waiting + next > textureBudget_) break;
        auto ready = images_.takeOldestReady();
        if (!ready) break;
        auto [it, fresh] = atlases_.try_emplace({ready->file, ready->image});
        // Fetched for a screen about to show: kept over what was drawn before it (a texture made
        // meanwhile too).
        Atlas& a = it->second;
        // Counts a texture that already existed; one stamped for later was counted above, and a
        // new one has no bytes yet.
        if (a.used <= pass_) waiting += a.bytes;
        // A stamp in the future sorts after textures drawn in the past, so evictFor takes those
        // first.
        a.used = pass_ + kAdoptedPasses;
        // The image already has an entry, so the pixels just taken are dropped.
        if (!fresh) continue;
        makeTexture(a, *ready->pixels, ready->image);
        waiting += a.bytes;
    }
}

void Renderer::evictTextures() {
    // Decoded ahead and still not drawn: not needed after all.
    images_.expire(kAheadMs);
    // Trimming the heap costs time, so it is done only after something was let go.
    if (evictFor(0)) releaseFreedMemory();
}

// Drops the textures unused for longest until incoming more bytes fit, and tells whether it
// dropped any. The budget can still be exceeded when what remains is in use.
bool Renderer::evictFor(std::size_t incoming) {
    if (textureBytes_ + incoming <= textureBudget_) return false;
    // Never what this pass or the frame on screen draws from.
    std::vector<std::map<std::pair<std::string, int>, Atlas>::iterator> idle;
    // Entries without a texture are passed over: they free nothing, and erasing them would bring
    // failed loads back.
    for (auto it = atlases_.begin(); it != atlases_.end(); ++it)
        if (it->second.used != pass_ && it->second.used != framePass_ && it->second.tex)
            idle.push_back(it);
    std::sort(idle.begin(), idle.end(),
              [](auto& a, auto& b) { return a->second.used < b->second.used; });
    bool freed = false;
    for (auto& it : idle) {
        if (textureBytes_ + incoming <= textureBudget_) break;
        SDL_DestroyTexture(it->second.tex);
        textureBytes_ -= it->second.bytes;
        // Erasing from a map leaves the other iterators in idle valid.
        atlases_.erase(it);
        freed = true;
    }
    return freed;
}

// The result is good only until the next call, which may close the open faces to make room.
TTF_Font* Renderer::font(int px) {
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    // After one failure no further size is tried, so a missing font is traced once and not for
    // each text. Sizes already open are still found above.
    if (fontFailed_) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        fontFailed_ = true;
        display::trace(std::string("Cannot start the font engine: ") + TTF_GetError());
        return nullptr;
    }
    // Zooms make many sizes; keep a handful of faces open.
    if (fonts_.size() >= 16) {
        for (auto& [size, f] : fonts_)
            TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), px);
    if (!f) {
        fontFailed_ = true;
        display::trace("Cannot open font " + fontFile_.string() + ": " + TTF_GetError());
        return nullptr;
    }
    fonts_[px] = f;
    return f;
}

const Renderer::Text* Renderer::text(const display::TextField& t, double scale) {
    // Font sizes are whole pixels: size 14 at scale 1.5 is 21.
    int px = static_cast<int>(std::lround(t.size * scale));
    if (px < 1 || t.text.empty()) return nullptr;
    // A wrap width of 0 makes SDL_ttf break only at newlines. At least 1 is passed for wrapped
    // fields, so a very narrow one is not taken for an unwrapped one.
    int wrapPx = t.wrap ? std::max(1, static_cast<int>(std::lround(t.width * scale))) : 0;
    int align = t.align == "center"  ? TTF_WRAPPED_ALIGN_CENTER
                : t.align == "right" ? TTF_WRAPPED_ALIGN_RIGHT
                                     : TTF_WRAPPED_ALIGN_LEFT;
    // Holds what shapes the glyphs, and not the colour. A bold "Hi" at 24 pixels, unwrapped and
    // left-aligned, is "Hi", the separator, then "24/0/0b".
    std::string key = t.text + '\x1f' + std::to_string(px) + '/' + std::to_string(wrapPx) + '/' +
                      std::to_string(align) + (t.bold ? "b" : "");
    auto [it, fresh] = texts_.try_emplace(key);
    Text& e = it->second;
    e.used = pass_;
    // May be an entry without a texture, for blank text or a failure; it is kept so that the work
    // is not repeated for each frame.
    if (!fresh) return &e;
    TTF_Font* f = font(px);
    if (!f) return &e;
    TTF_SetFontStyle(f, t.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(f, align);
    // White glyphs, tinted when drawn: a colour change costs no new texture.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, t.text.c_str(), SDL_Color{255, 255, 255, 255}, wrapPx);
    if (!s) return &e; // nothing to draw (blank text) or a font error
    e.tex = SDL_CreateTextureFromSurface(r_, s);
    // A new serial for each rasterising, so a text that was swept and made again counts as changed
    // in keyOf.
    e.serial = nextSerial();
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (e.tex) prepare(e.tex);
    return &e;
}

// Finds or uploads the texture of a snapshot. The cast relies on the caller having checked the
// type, as addSnapshot does.
const Renderer::Snap* Renderer::snapshotTexture(const std::shared_ptr<const display::Image>& img) {
    auto* pixels = static_cast<const SdlImage*>(img.get());
    auto it = snaps_.find(img.get());
    // The address alone is not enough, since a new image may lie where a freed one was; the weak
    // pointer tells them apart.
    if (it != snaps_.end() && it->second.image.lock() == img) return &it->second;
    if (it != snaps_.end()) { // an old image's address, reused
        forgetSnapshot(it->second);
        snaps_.erase(it);
    }
    // With the software renderer a capture's pixels stay in its texture, so there may be nothing
    // here to upload from.
    if (pixels->pixels.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels->pixelWidth, pixels->pixelHeight);
    if (!t) {
        display::trace(std::string("Cannot make a snapshot texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, pixels->pixels.data(), pixels->pixelWidth * 4);
    prepare(t);
    return &(snaps_[img.get()] = {img, t, nextSerial()});
}

} // namespace platform::sdl
