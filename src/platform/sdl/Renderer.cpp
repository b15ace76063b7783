#include "platform/sdl/Renderer.h"

#include "display/Library.h"
#include "display/Trace.h"
#include "platform/sdl/StageView.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {

using display::DisplayObject;
using display::Matrix;
using display::Point;
using display::Rect;

namespace {

constexpr double kAlphaCutoff = 0.5 / 255;
constexpr std::size_t kTextCacheSize = 256;

Uint8 byte(double v) {
    return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L));
}

SDL_Color rgba(std::uint32_t rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            byte(alpha)};
}

Matrix scaling(double s) {
    return {s, 0, 0, s, 0, 0};
}

// The smallest pixel rectangle that holds `r` once mapped through `m`.
std::optional<SDL_Rect> outRect(const Matrix& m, Rect r) {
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
    int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
    return SDL_Rect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool axisAligned(const Matrix& m) {
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}

bool integral(double v) {
    return v == std::floor(v);
}

void prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

// Restores the render target that was current when it was made.
class TargetScope {
  public:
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

} // namespace

std::filesystem::path findFont(const std::filesystem::path& assetDir) {
    auto own = assetDir / "fonts" / "wqy-microhei.ttc";
    std::error_code ec;
    if (!assetDir.empty() && std::filesystem::exists(own, ec)) return own;
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

Renderer::Renderer(SDL_Renderer* r, std::filesystem::path fontFile)
    : r_(r), fontFile_(std::move(fontFile)) {}

Renderer::~Renderer() {
    dropTextures();
    for (auto& [px, f] : fonts_)
        TTF_CloseFont(f);
}

void Renderer::dropTextures() {
    for (auto& [file, a] : atlases_)
        if (a.tex) SDL_DestroyTexture(a.tex);
    for (auto& [key, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [img, s] : snaps_)
        if (s.tex) SDL_DestroyTexture(s.tex);
    atlases_.clear();
    texts_.clear();
    snaps_.clear();
    ++resets_;
}

std::size_t Renderer::textureCount() const {
    std::size_t n = snaps_.size();
    for (auto& [file, a] : atlases_)
        n += a.tex != nullptr;
    for (auto& [key, t] : texts_)
        n += t.tex != nullptr;
    return n;
}

void Renderer::collectMasks(const DisplayObject& o) {
    if (auto* m = o.mask()) masks_.insert(m);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        collectMasks(o.childAt(i));
}

void Renderer::beginPass(const display::Stage* stage) {
    ++pass_;
    masks_.clear();
    if (stage) collectMasks(*stage);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r_, nullptr);
    appliedClip_.reset();
}

void Renderer::endPass() {
    applyClip(std::nullopt);
    if (texts_.size() > kTextCacheSize)
        std::erase_if(texts_, [this](auto& kv) {
            if (kv.second.used == pass_) return false;
            if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
            return true;
        });
    std::erase_if(snaps_, [](auto& kv) {
        if (!kv.second.image.expired()) return false;
        SDL_DestroyTexture(kv.second.tex);
        return true;
    });
}

void Renderer::drawStage(const display::Stage& stage, int outW, int outH) {
    beginPass(&stage);
    Ctx ctx;
    ctx.stageToOut = stageToOutput(outW, outH);
    ctx.baseScale = outH / display::Stage::kHeight;
    drawTree(stage, ctx.stageToOut, 1, ctx);
    endPass();
}

void Renderer::drawTree(const DisplayObject& o, const Matrix& parent, double alpha, Ctx ctx) {
    if (!o.visible || masks_.count(&o)) return;
    double a = alpha * o.alpha;
    if (a < kAlphaCutoff) return;
    if (const DisplayObject* m = o.mask()) {
        auto r = outRect(ctx.stageToOut, m->bounds());
        if (ctx.clip) r = intersect(*r, *ctx.clip);
        if (r->w <= 0 || r->h <= 0) return;
        ctx.clip = r;
    }
    drawContent(o, parent * o.localMatrix(), a, ctx);
}

void Renderer::drawContent(const DisplayObject& o, const Matrix& m, double alpha, const Ctx& ctx) {
    applyClip(ctx.clip);
    if (auto* p = dynamic_cast<const display::Picture*>(&o))
        drawPicture(*p, m, alpha);
    else if (auto* f = dynamic_cast<const display::FillRect*>(&o))
        quad(nullptr, m, {0, 0, f->width, f->height}, {}, rgba(f->color, alpha));
    else if (auto* t = dynamic_cast<const display::TextField*>(&o))
        drawText(*t, m, alpha, ctx);
    else if (auto* l = dynamic_cast<const display::LineLayer*>(&o))
        drawLines(*l, m, alpha);
    else if (auto* s = dynamic_cast<const display::Snapshot*>(&o))
        drawSnapshot(*s, m, alpha);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        drawTree(o.childAt(i), m, alpha, ctx);
}

void Renderer::applyClip(const std::optional<SDL_Rect>& clip) {
    if (sameClip(clip, appliedClip_)) return;
    SDL_RenderSetClipRect(r_, clip ? &*clip : nullptr);
    appliedClip_ = clip;
}

void Renderer::quad(SDL_Texture* tex, const Matrix& m, Rect local, SDL_FRect uv, SDL_Color c,
                    bool solid) {
    if (local.empty()) return;
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Opaque paint replaces what is below: no blending needed.
    SDL_BlendMode mode = c.a == 255 && (solid || !tex) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // Unrotated quads go through the rectangle paths, which every backend does best.
    if (axisAligned(m)) {
        Point p = m.apply({local.x, local.y});
        SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y),
                      static_cast<float>(local.w * m.a), static_cast<float>(local.h * m.d)};
        if (!tex) {
            SDL_SetRenderDrawBlendMode(r_, mode);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        double sx = uv.x * tw, sy = uv.y * th, sw = uv.w * tw, sh = uv.h * th;
        if (integral(sx) && integral(sy) && integral(sw) && integral(sh)) {
            SDL_Rect src{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw),
                         static_cast<int>(sh)};
            SDL_SetTextureBlendMode(tex, mode);
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
            SDL_RenderCopyF(r_, tex, &src, &dst);
            return;
        }
    }
    // Turned quads blend, so their filtered edges stay soft.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    Point p[4] = {m.apply({local.x, local.y}), m.apply({local.x + local.w, local.y}),
                  m.apply({local.x + local.w, local.y + local.h}),
                  m.apply({local.x, local.y + local.h})};
    float u[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
    float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    SDL_Vertex vs[4];
    for (int i = 0; i < 4; ++i)
        vs[i] = {{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, c, {u[i], v[i]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, tex, vs, 4, idx, 6);
}

bool Renderer::Atlas::solid(int x, int y, int rw, int rh) {
    if (x < 0 || y < 0 || rw <= 0 || rh <= 0 || x + rw > w || y + rh > h) return false;
    auto key = (static_cast<std::uint64_t>(x) << 48) ^ (static_cast<std::uint64_t>(y) << 32) ^
               (static_cast<std::uint64_t>(rw) << 16) ^ static_cast<std::uint64_t>(rh);
    auto [it, fresh] = solidRects.try_emplace(key, true);
    if (!fresh) return it->second;
    for (int ty = y / kTile; ty <= (y + rh - 1) / kTile && it->second; ++ty)
        for (int tx = x / kTile; tx <= (x + rw - 1) / kTile; ++tx)
            if (!solidTiles[static_cast<std::size_t>(ty * tilesX + tx)]) {
                it->second = false;
                break;
            }
    return it->second;
}

Renderer::Atlas& Renderer::atlas(const std::string& file) {
    auto [it, fresh] = atlases_.try_emplace(file);
    Atlas& a = it->second;
    if (!fresh) return a;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // One pixel layout for every texture: the one the software renderer copies fastest.
    SDL_Surface* s =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!s) {
        display::trace("Cannot load atlas " + file + ": " + IMG_GetError());
        return a;
    }
    a.w = s->w;
    a.h = s->h;
    a.tilesX = (a.w + Atlas::kTile - 1) / Atlas::kTile;
    a.tilesY = (a.h + Atlas::kTile - 1) / Atlas::kTile;
    a.solidTiles.assign(static_cast<std::size_t>(a.tilesX) * a.tilesY, true);
    for (int y = 0; y < a.h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < a.w; ++x)
            if ((row[x] >> 24) != 0xff)
                a.solidTiles[static_cast<std::size_t>((y / Atlas::kTile) * a.tilesX +
                                                      x / Atlas::kTile)] = false;
    }
    a.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, a.w, a.h);
    if (a.tex) {
        SDL_UpdateTexture(a.tex, nullptr, s->pixels, s->pitch);
        prepare(a.tex);
    } else {
        display::trace("Cannot make a texture for " + file + ": " + SDL_GetError());
    }
    SDL_FreeSurface(s);
    return a;
}

void Renderer::drawPicture(const display::Picture& p, const Matrix& m, double alpha) {
    const display::StateArt* art = p.art();
    if (!art || !p.asset() || art->atlas < 0 || art->aw <= 0 || art->ah <= 0) return;
    auto file = display::Library::main().atlasPath(*p.asset(), art->atlas);
    if (file.empty()) return;
    Atlas& a = atlas(file.string());
    if (!a.tex) return;
    SDL_FRect uv{static_cast<float>(art->ax) / a.w, static_cast<float>(art->ay) / a.h,
                 static_cast<float>(art->aw) / a.w, static_cast<float>(art->ah) / a.h};
    quad(a.tex, m, {art->ox, art->oy, art->w, art->h}, uv, {255, 255, 255, byte(alpha)},
         a.solid(art->ax, art->ay, art->aw, art->ah));
}

TTF_Font* Renderer::font(int px) {
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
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
    int px = static_cast<int>(std::lround(t.size * scale));
    if (px < 1 || t.text.empty()) return nullptr;
    int wrapPx = t.wrap ? std::max(1, static_cast<int>(std::lround(t.width * scale))) : 0;
    int align = t.align == "center"  ? TTF_WRAPPED_ALIGN_CENTER
                : t.align == "right" ? TTF_WRAPPED_ALIGN_RIGHT
                                     : TTF_WRAPPED_ALIGN_LEFT;
    std::string key = t.text + '\x1f' + std::to_string(px) + '/' + std::to_string(wrapPx) + '/' +
                      std::to_string(align) + (t.bold ? "b" : "");
    auto [it, fresh] = texts_.try_emplace(key);
    Text& e = it->second;
    e.used = pass_;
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
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (e.tex) prepare(e.tex);
    return &e;
}

void Renderer::drawText(const display::TextField& t, const Matrix& m, double alpha,
                        const Ctx& ctx) {
    // Rasterise at the output resolution. The object's own scale goes in steps of a quarter
    // octave (rounded up) so a zoom does not make a new texture every frame.
    double sy = std::hypot(m.c, m.d);
    if (sy <= 0 || ctx.baseScale <= 0) return;
    double own = sy / ctx.baseScale;
    double q = std::abs(own - 1) < 1e-3 ? 1 : std::exp2(std::ceil(std::log2(own) * 4) / 4);
    double scale = ctx.baseScale * q;
    const Text* tx = text(t, scale);
    if (!tx || !tx->tex) return;
    double w = tx->w / scale, h = tx->h / scale;
    double x0 = t.align == "center" ? (t.width - w) / 2 : t.align == "right" ? t.width - w : 0;
    SDL_Color c = rgba(t.color, alpha);
    if (q == 1 && axisAligned(m)) {
        // On whole pixels the glyphs stay as crisp as they were rasterised.
        Point p = m.apply({x0, 0});
        Matrix at{1, 0, 0, 1, std::round(p.x), std::round(p.y)};
        quad(tx->tex, at, {0, 0, tx->w * m.a / scale, tx->h * m.d / scale}, {0, 0, 1, 1}, c);
        return;
    }
    quad(tx->tex, m, {x0, 0, w, h}, {0, 0, 1, 1}, c);
}

void Renderer::drawLines(const display::LineLayer& l, const Matrix& m, double alpha) {
    const auto& segs = l.segments();
    if (segs.empty()) return;
    verts_.clear();
    indices_.clear();
    double unit = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    auto vert = [&](Point local, SDL_Color c) {
        Point p = m.apply(local);
        verts_.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0, 0}});
        return static_cast<int>(verts_.size() - 1);
    };
    auto disc = [&](Point centre, double radius, SDL_Color c) {
        constexpr int kSides = 12;
        int mid = vert(centre, c);
        for (int i = 0; i <= kSides; ++i) {
            double ang = 2 * std::numbers::pi * i / kSides;
            vert({centre.x + radius * std::cos(ang), centre.y + radius * std::sin(ang)}, c);
            if (i > 0) indices_.insert(indices_.end(), {mid, mid + i, mid + i + 1});
        }
    };
    for (const auto& s : segs) {
        SDL_Color c = rgba(s.color, s.alpha * alpha);
        if (c.a == 0) continue;
        // Width 0 is a hairline: one output pixel whatever the scale.
        double half = (s.width > 0 ? s.width : 1 / std::max(unit, 1e-9)) / 2;
        double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len = std::hypot(dx, dy);
        if (len > 0) {
            double nx = -dy / len * half, ny = dx / len * half;
            int i0 = vert({s.a.x + nx, s.a.y + ny}, c);
            vert({s.b.x + nx, s.b.y + ny}, c);
            vert({s.b.x - nx, s.b.y - ny}, c);
            vert({s.a.x - nx, s.a.y - ny}, c);
            indices_.insert(indices_.end(), {i0, i0 + 1, i0 + 2, i0, i0 + 2, i0 + 3});
        }
        // Round ends, so joined segments show no notches. Not on translucent lines, where the
        // overlaps would show as brighter spots.
        if (c.a == 255 && half * unit >= 1) {
            disc(s.a, half, c);
            disc(s.b, half, c);
        }
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (!indices_.empty())
        SDL_RenderGeometry(r_, nullptr, verts_.data(), static_cast<int>(verts_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
}

SDL_Texture* Renderer::snapshotTexture(const std::shared_ptr<const display::Image>& img) {
    auto* pixels = static_cast<const SdlImage*>(img.get());
    auto it = snaps_.find(img.get());
    if (it != snaps_.end() && it->second.image.lock() == img) return it->second.tex;
    if (it != snaps_.end()) { // an old image's address, reused
        SDL_DestroyTexture(it->second.tex);
        snaps_.erase(it);
    }
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels->pixelWidth, pixels->pixelHeight);
    if (!t) {
        display::trace(std::string("Cannot make a snapshot texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, pixels->pixels.data(), pixels->pixelWidth * 4);
    prepare(t);
    snaps_[img.get()] = {img, t};
    return t;
}

void Renderer::drawSnapshot(const display::Snapshot& s, const Matrix& m, double alpha) {
    auto* img = dynamic_cast<const SdlImage*>(s.image.get());
    if (!img || img->pixels.empty() || img->width <= 0 || img->height <= 0) return;
    SDL_Texture* tex = snapshotTexture(s.image);
    if (!tex) return;
    double kx = static_cast<double>(img->pixelWidth) / img->width;
    double ky = static_cast<double>(img->pixelHeight) / img->height;
    SDL_FRect uv{static_cast<float>(s.source.x * kx / img->pixelWidth),
                 static_cast<float>(s.source.y * ky / img->pixelHeight),
                 static_cast<float>(s.source.w * kx / img->pixelWidth),
                 static_cast<float>(s.source.h * ky / img->pixelHeight)};
    quad(tex, m, {0, 0, s.width, s.height}, uv, {255, 255, 255, byte(alpha)}, img->opaque);
}

std::shared_ptr<display::Image> Renderer::capture(const DisplayObject& source, int w, int h,
                                                  std::uint32_t fill, bool opaque,
                                                  const Matrix& place) {
    constexpr int k = kSnapshotScale;
    if (w <= 0 || h <= 0)
        return std::make_shared<SdlImage>(w, h, 0, 0, std::vector<Uint32>{}, opaque);
    TexturePtr target(
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w * k, h * k));
    if (!target) {
        display::trace(std::string("Cannot make a snapshot: ") + SDL_GetError());
        return std::make_shared<SdlImage>(w, h, 0, 0, std::vector<Uint32>{}, opaque);
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h * k * k);
    {
        TargetScope scope(r_, target.get());
        SDL_Color bg = rgba(fill, opaque ? 1 : 0);
        SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderClear(r_);
        beginPass(nullptr);
        collectMasks(source);
        // The source is drawn by `place` alone: its own place, scale and alpha are left out.
        Ctx ctx;
        ctx.stageToOut = scaling(k) * place * source.globalMatrix().inverse();
        ctx.baseScale = k;
        drawContent(source, scaling(k) * place, 1, ctx);
        endPass();
        SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * k * 4);
    }
    return std::make_shared<SdlImage>(w, h, w * k, h * k, std::move(pixels), opaque);
}

bool Renderer::renderPixels(const display::Stage& stage, int w, int h, std::vector<Uint8>& out) {
    if (w <= 0 || h <= 0) return false;
    TexturePtr target(
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target) {
        display::trace(std::string("Cannot render off screen: ") + SDL_GetError());
        return false;
    }
    out.assign(static_cast<std::size_t>(w) * h * 4, 0);
    TargetScope scope(r_, target.get());
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    drawStage(stage, w, h);
    return SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) == 0;
}

} // namespace platform::sdl
