/*
 * Draws pieces of a scene into pixels and hit masks with librsvg and cairo. openHandle parses
 * serialized SVG text and inkRect measures one element in it. renderPiece uses both: it measures
 * the piece in a document with opaque shapes, takes the mask from that document at one pixel per
 * unit, then draws the image from documents whose view box grows until the drawing fits. Both
 * drawings go through renderRegion, and alphaBounds finds the part worth keeping. Library failures
 * are thrown as Error with the document's path.
 */
#include "Render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace artc {

// The handle is a GObject: its reference is dropped, and it must not be deleted directly.
void HandleDeleter::operator()(RsvgHandle* h) const {
    g_object_unref(h);
}

namespace {

// These deleters release the surface and the context when renderRegion throws, too.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes over err, which may be null, and frees it once its message is copied.
[[noreturn]] void failRsvg(const std::string& shownPath, const char* what, GError* err) {
    std::string msg = shownPath + ": " + what + (err ? std::string(": ") + err->message : "");
    if (err) g_error_free(err);
    throw Error(msg);
}

// Renders the user-space rectangle at (x0, y0), wUnits x hUnits, at `scale` pixels per unit.
// `box` is the document's view box; librsvg clips filter effects to it.
Raster renderRegion(RsvgHandle* h, const std::string& id, const RectD& box, int x0, int y0,
                    int wUnits, int hUnits, double scale, const std::string& shownPath) {
    Raster r;
    // Rounded up so that a partly covered last pixel is kept: 5 units at scale 1.5 give 8 pixels.
    r.w = static_cast<int>(std::ceil(wUnits * scale));
    r.h = static_cast<int>(std::ceil(hUnits * scale));
    r.ox = x0;
    r.oy = y0;
    // Checked before the surface is allocated. At scale 2 the limit is 8192 units a side.
    if (r.w > 16384 || r.h > 16384)
        throw Error(shownPath + ": " + (id.empty() ? "the picture" : id) + " is far too large (" +
                    std::to_string(wUnits) + "x" + std::to_string(hUnits) + " units)");
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surf(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h));
    {
        // The context lives in this block only, so drawing has ended before the pixels are read.
        std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surf.get()));
        cairo_scale(cr.get(), scale, scale);
        // The viewport puts the view box's corner at 0, so this shift brings x0, y0 to the
        // surface's corner. With box.x 0 and x0 -16, user x 0 lands 16 units in, at pixel 32 for
        // scale 2.
        cairo_translate(cr.get(), box.x - x0, box.y - y0);
        RsvgRectangle vp{0, 0, box.w, box.h};
        GError* err = nullptr;
        if (!rsvg_handle_render_layer(h, cr.get(), id.empty() ? nullptr : id.c_str(), &vp, &err))
            failRsvg(shownPath, "cannot render", err);
    }
    cairo_surface_flush(surf.get());
    const unsigned char* data = cairo_image_surface_get_data(surf.get());
    int stride = cairo_image_surface_get_stride(surf.get());
    r.px.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    for (int y = 0; y < r.h; ++y)
        std::memcpy(&r.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.w)],
                    data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(r.w) * 4);
    return r;
}

struct Bounds {
    int x0, y0, x1, y1; // inclusive
};

std::optional<Bounds> alphaBounds(const Raster& r, std::uint32_t threshold) {
    // Starts inside out, so the first pixel that counts sets all four sides, and x1 still at -1
    // means there was none.
    Bounds b{r.w, r.h, -1, -1};
    for (int y = 0; y < r.h; ++y) {
        const std::uint32_t* row =
            &r.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.w)];
        for (int x = 0; x < r.w; ++x) {
            // The top byte of an ARGB32 pixel is its alpha.
            if ((row[x] >> 24) < threshold) continue;
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        }
    }
    if (b.x1 < 0) return std::nullopt;
    return b;
}

// Bounds are in pixels but the origin is in user units, hence the division: an origin of -16 with
// x0 35 at scale 2 becomes 1.5. The bounds must lie inside r.
Raster crop(const Raster& r, const Bounds& b, double scale) {
    Raster out;
    out.w = b.x1 - b.x0 + 1;
    out.h = b.y1 - b.y0 + 1;
    out.ox = r.ox + b.x0 / scale;
    out.oy = r.oy + b.y0 / scale;
    out.px.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
    for (int y = 0; y < out.h; ++y)
        std::memcpy(&out.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.w)],
                    &r.px[static_cast<std::size_t>(y + b.y0) * static_cast<std::size_t>(r.w) +
                          static_cast<std::size_t>(b.x0)],
                    static_cast<std::size_t>(out.w) * 4);
    return out;
}

// Mask coverage that counts as shape: a quarter of a unit keeps thin strokes tappable.
constexpr std::uint32_t kMaskThreshold = 64;

} // namespace

// The base file lets relative references in the text resolve, so it is set before reading.
Handle openHandle(const std::string& svgText, const std::filesystem::path& base,
                  const std::string& shownPath) {
    Handle h(rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE));
    GFile* file = g_file_new_for_path(base.c_str());
    rsvg_handle_set_base_gfile(h.get(), file);
    g_object_unref(file);
    rsvg_handle_set_dpi(h.get(), 96);
    // The stream borrows svgText without copying it. That holds because the read below is
    // synchronous and finishes before the function returns.
    GInputStream* in = g_memory_input_stream_new_from_data(
        svgText.data(), static_cast<gssize>(svgText.size()), nullptr);
    GError* err = nullptr;
    gboolean ok = rsvg_handle_read_stream_sync(h.get(), in, nullptr, &err);
    g_object_unref(in);
    if (!ok) failRsvg(shownPath, "librsvg cannot read it", err);
    return h;
}

std::optional<RectD> inkRect(RsvgHandle* h, const std::string& id, const RectD& box,
                             const std::string& shownPath) {
    RsvgRectangle vp{0, 0, box.w, box.h}, ink{}, logical{};
    GError* err = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(h, id.empty() ? nullptr : id.c_str(), &vp, &ink,
                                            &logical, &err))
        failRsvg(shownPath, "cannot measure", err);
    // No area means nothing to draw: renderPiece then returns empty art, while renderHint throws.
    if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
    // librsvg measures from the view box's corner.
    return RectD{ink.x + box.x, ink.y + box.y, ink.width, ink.height};
}

// The mask and the image are found separately, and either may stay empty.
PieceArt renderPiece(const Scene& sc, const Piece& p, double scale) {
    const XmlDoc& doc = *sc.doc;
    RectD box{sc.vx, sc.vy, sc.vw, sc.vh};
    std::string id = "#" + sc.idOf(*p.owner);
    SerializeOptions opts;
    opts.edits = sc.editsFor(p);
    PieceArt art;

    // The hit mask, which also measures the piece: no filters there, so nothing is clipped.
    opts.opaque = true;
    opts.rootAttrs = Scene::rootAttrs(box.x, box.y, box.w, box.h);
    Handle hm = openHandle(serialize(doc, opts), doc.file(), doc.path());
    auto ink = inkRect(hm.get(), id, box, doc.path());
    if (!ink) return art;
    // Rounded outwards to whole units: ink from 3.2 to 7.6 becomes 3 to 8.
    int ix0 = static_cast<int>(std::floor(ink->x)), iy0 = static_cast<int>(std::floor(ink->y));
    int ix1 = static_cast<int>(std::ceil(ink->x + ink->w));
    int iy1 = static_cast<int>(std::ceil(ink->y + ink->h));
    // The picture's own paint ends at its view box, as in the editor; named objects do not
    // (they may wait off-stage and move in).
    bool clipped = !p.owner->parent;
    int cx0 = static_cast<int>(std::floor(box.x)), cy0 = static_cast<int>(std::floor(box.y));
    int cx1 = static_cast<int>(std::ceil(box.x + box.w));
    int cy1 = static_cast<int>(std::ceil(box.y + box.h));
    // Limits a region to the view box for the root's piece and leaves other pieces alone. The
    // result can be empty when the root's ink lies outside the box, so the caller has to test for
    // it.
    auto clip = [&](int& x0, int& y0, int& x1, int& y1) {
        if (!clipped) return;
        x0 = std::max(x0, cx0);
        y0 = std::max(y0, cy0);
        x1 = std::min(x1, cx1);
        y1 = std::min(y1, cy1);
    };
    {
        int x0 = ix0 - 2, y0 = iy0 - 2, x1 = ix1 + 2, y1 = iy1 + 2;
        clip(x0, y0, x1, y1);
        if (x1 <= x0 || y1 <= y0) return art;
        // At scale 1 a pixel is a unit, so pixel positions plus x0, y0 are mask coordinates
        // directly.
        Raster r = renderRegion(hm.get(), id, box, x0, y0, x1 - x0, y1 - y0, 1, doc.path());
        if (auto b = alphaBounds(r, kMaskThreshold)) {
            BitMask& m = art.mask;
            m.x = x0 + b->x0;
            m.y = y0 + b->y0;
            m.w = b->x1 - b->x0 + 1;
            m.h = b->y1 - b->y0 + 1;
            // Rows are padded to whole bytes, highest bit first: a width of 10 takes 2 bytes, and
            // x = 9 is bit 0x40 of the second. maskRuns reads the same layout.
            std::size_t stride = (static_cast<std::size_t>(m.w) + 7) / 8;
            m.bits.assign(stride * static_cast<std::size_t>(m.h), 0);
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x)
                    if ((r.px[static_cast<std::size_t>(y + b->y0) * static_cast<std::size_t>(r.w) +
                              static_cast<std::size_t>(x + b->x0)] >>
                         24) >= kMaskThreshold)
                        m.bits[static_cast<std::size_t>(y) * stride +
                               static_cast<std::size_t>(x) / 8] |=
                            static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }

    // The image. Ink rectangles leave out filter effects, and librsvg clips those to the view
    // box: render a padded region as the view box, widening it until nothing touches its edge.
    opts.opaque = false;
    // The pad goes 16, 64, 256, 1024; at 1024 the drawing is accepted even if it touches the edge.
    // The SVG is serialized and parsed again on each pass because the view box changes.
    for (int pad = 16;; pad *= 4) {
        int x0 = ix0 - pad, y0 = iy0 - pad, x1 = ix1 + pad, y1 = iy1 + pad;
        clip(x0, y0, x1, y1);
        RectD region{double(x0), double(y0), double(x1 - x0), double(y1 - y0)};
        opts.rootAttrs = Scene::rootAttrs(region.x, region.y, region.w, region.h);
        Handle h = openHandle(serialize(doc, opts), doc.file(), doc.path());
        Raster r = renderRegion(h.get(), id, region, x0, y0, x1 - x0, y1 - y0, scale, doc.path());
        auto b = alphaBounds(r, 1);
        // Nothing visible, as with an invisible hotspot: the image stays empty and the mask is
        // kept.
        if (!b) break;
        // Touching an edge means the drawing may go on beyond it. An edge set by the view box does
        // not count, since clip() would put it in the same place again.
        bool edge = (b->x0 == 0 && !(clipped && x0 == cx0)) ||
                    (b->y0 == 0 && !(clipped && y0 == cy0)) ||
                    (b->x1 == r.w - 1 && !(clipped && x1 == cx1)) ||
                    (b->y1 == r.h - 1 && !(clipped && y1 == cy1));
        if (edge && pad < 1024) continue;
        // The margin is cut off, so the image's origin may fall between whole units.
        art.image = crop(r, *b, scale);
        break;
    }
    return art;
}

} // namespace artc
