#include "Atlas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace artc {

namespace {

// Shelf packing into a page `width` wide; returns the height used.
int shelfPack(const std::vector<const Raster*>& images, const std::vector<std::size_t>& order,
              int width, int gap, std::vector<AtlasPage::Spot>& spots, int& usedW) {
    int x = 0, y = 0, shelfH = 0;
    usedW = 0;
    for (std::size_t i : order) {
        const Raster& r = *images[i];
        if (x > 0 && x + r.w > width) {
            y += shelfH + gap;
            x = 0;
            shelfH = 0;
        }
        spots[i] = {x, y};
        usedW = std::max(usedW, x + r.w);
        x += r.w + gap;
        shelfH = std::max(shelfH, r.h);
    }
    return y + shelfH;
}

} // namespace

AtlasPage packAtlas(const std::vector<const Raster*>& images, int maxSize, int gap,
                    const std::string& what) {
    AtlasPage page;
    page.spots.resize(images.size());
    std::vector<std::size_t> order;
    double area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i]->empty()) continue;
        order.push_back(i);
        area += double(images[i]->w + gap) * double(images[i]->h + gap);
        widest = std::max(widest, images[i]->w);
    }
    if (order.empty()) return page;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (images[a]->h != images[b]->h) return images[a]->h > images[b]->h;
        return images[a]->w > images[b]->w;
    });
    if (widest > maxSize)
        throw Error(what + ": an image " + std::to_string(widest) +
                    " pixels wide does not fit the " + std::to_string(maxSize) + " pixel atlas");
    double best = -1;
    std::vector<AtlasPage::Spot> spots(images.size());
    int start = std::max(widest, static_cast<int>(std::sqrt(area)));
    for (int width = start;; width = std::min(maxSize, width + std::max(16, width / 16))) {
        int usedW = 0;
        int h = shelfPack(images, order, width, gap, spots, usedW);
        if (h <= maxSize) {
            double a = double(usedW) * double(h);
            if (best < 0 || a < best) {
                best = a;
                page.w = usedW;
                page.h = h;
                page.spots = spots;
            }
        }
        if (width >= maxSize) break;
    }
    if (best < 0)
        throw Error(what + ": the images do not fit one " + std::to_string(maxSize) + "x" +
                    std::to_string(maxSize) + " atlas page");
    return page;
}

void writeAtlasPng(const AtlasPage& page, const std::vector<const Raster*>& images,
                   const std::filesystem::path& file) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.w, page.h);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    std::memset(data, 0, static_cast<std::size_t>(stride) * static_cast<std::size_t>(page.h));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Raster& r = *images[i];
        for (int y = 0; y < r.h; ++y)
            std::memcpy(data + static_cast<std::ptrdiff_t>(page.spots[i].y + y) * stride +
                            static_cast<std::ptrdiff_t>(page.spots[i].x) * 4,
                        &r.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.w)],
                        static_cast<std::size_t>(r.w) * 4);
    }
    cairo_surface_mark_dirty(s);
    cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        throw Error(file.string() + ": cannot write: " + cairo_status_to_string(st));
}

} // namespace artc
