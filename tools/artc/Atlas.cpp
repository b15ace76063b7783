#include "Atlas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Gives fully transparent pixels next to drawn ones the colour of their neighbours, so that
// filtering at the edges of an image blends towards its own colour rather than black.
void bleedColour(std::vector<std::uint8_t>& rgba, int w, int h) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::uint8_t> known(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (std::size_t i = 0; i < known.size(); ++i)
            known[i] = rgba[i * 4 + 3] != 0 || rgba[i * 4] || rgba[i * 4 + 1] || rgba[i * 4 + 2];
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                 static_cast<std::size_t>(x);
                if (known[at]) continue;
                unsigned sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        std::size_t nb =
                            static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) +
                            static_cast<std::size_t>(nx);
                        if (!known[nb]) continue;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += rgba[nb * 4 + static_cast<std::size_t>(c)];
                        ++n;
                    }
                }
                if (n == 0) continue;
                for (int c = 0; c < 3; ++c)
                    rgba[at * 4 + static_cast<std::size_t>(c)] =
                        static_cast<std::uint8_t>(sum[c] / n);
            }
        }
    }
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
    auto w = static_cast<std::size_t>(page.w), h = static_cast<std::size_t>(page.h);
    std::vector<std::uint8_t> rgba(w * h * 4, 0);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Raster& r = *images[i];
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                std::uint32_t p = r.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.w) +
                                       static_cast<std::size_t>(x)];
                std::uint32_t a = p >> 24;
                if (a == 0) continue;
                std::uint8_t* o = &rgba[((static_cast<std::size_t>(page.spots[i].y + y)) * w +
                                         static_cast<std::size_t>(page.spots[i].x + x)) *
                                        4];
                // Cairo keeps colour premultiplied; PNG stores it straight.
                for (int c = 0; c < 3; ++c) {
                    std::uint32_t v = (p >> (16 - 8 * c)) & 0xffu;
                    o[c] = static_cast<std::uint8_t>(
                        std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
                }
                o[3] = static_cast<std::uint8_t>(a);
            }
        }
    }
    bleedColour(rgba, page.w, page.h);
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(page.w);
    img.height = static_cast<png_uint_32>(page.h);
    img.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&img, file.c_str(), 0, rgba.data(), 0, nullptr)) {
        std::string why = img.message;
        png_image_free(&img);
        throw Error(file.string() + ": cannot write: " + why);
    }
}

} // namespace artc
