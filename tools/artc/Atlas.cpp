/*
 * Packs a list of rasters into one atlas file and unpacks such a file into PNGs. For writing, each
 * raster is padded, turned from premultiplied to straight colour, given coloured edges and
 * compressed; then a header, a table of fixed-size records and the compressed blocks are joined
 * and written. An image is known by its index, so an empty one keeps its record and the order
 * never changes. Unpacking relies on display::AtlasFile for reading and decoding. Failures in
 * either direction are thrown as Error.
 */
#include "Atlas.h"

#include "display/AtlasFile.h"

#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

namespace artc {

namespace {

// Gives fully transparent pixels next to drawn ones the colour of their neighbours, so that
// filtering at the edges of an image blends towards its own colour rather than black.
void bleedColour(std::vector<std::uint8_t>& rgba, int w, int h) {
    // Each pass carries colour one pixel further, so two passes reach two pixels out from the
    // drawn area.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::uint8_t> known(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        // This snapshot is taken before the pass changes anything; without it, colour would run
        // along the scan direction within one pass. A pixel filled by the first pass still has
        // alpha 0, so its non-zero colour is what marks it as known in the second.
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
                // No coloured neighbour yet: the pixel stays as it is, and the division below
                // never sees a zero count.
                if (n == 0) continue;
                // Takes the average of the known neighbours. Alpha is left at 0, so the pixel
                // remains invisible and matters only to filtering.
                for (int c = 0; c < 3; ++c)
                    rgba[at * 4 + static_cast<std::size_t>(c)] =
                        static_cast<std::uint8_t>(sum[c] / n);
            }
        }
    }
}

} // namespace

bool opaque(const Raster& r) {
    // all_of is true for an empty range, so without this test an empty raster would count as
    // opaque.
    if (r.empty()) return false;
    return std::all_of(r.px.begin(), r.px.end(), [](std::uint32_t p) { return (p >> 24) == 0xff; });
}

namespace {

// Cairo keeps colour premultiplied; the atlas stores it straight, as the renderer blends it.
// The image gets a border of kAtlasPad pixels: filtering at its edges reads them. An opaque
// image's border repeats its edge, so it can be copied unblended; any other border is clear.
std::vector<std::uint8_t> paddedStraightRgba(const Raster& r, bool solid) {
    const int w = r.w + 2 * kAtlasPad, h = r.h + 2 * kAtlasPad;
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sx = x - kAtlasPad, sy = y - kAtlasPad;
            if (solid) {
                // A border position takes the nearest edge pixel: x = 0 gives sx = -kAtlasPad,
                // which is clamped to column 0.
                sx = std::clamp(sx, 0, r.w - 1);
                sy = std::clamp(sy, 0, r.h - 1);
            } else if (sx < 0 || sy < 0 || sx >= r.w || sy >= r.h) {
                continue;
            }
            std::uint32_t p = r.px[std::size_t(sy) * std::size_t(r.w) + std::size_t(sx)];
            std::uint32_t a = p >> 24;
            // Nothing can be divided by a zero alpha; the pixel keeps the zeros of the buffer,
            // which bleedColour takes as unknown.
            if (a == 0) continue;
            std::uint8_t* o = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                // The shifts 16, 8 and 0 pick red, green and blue. Adding a / 2 rounds to nearest:
                // v = 64 at a = 128 gives (16320 + 64) / 128 = 128. The limit of 255 keeps a
                // colour larger than its alpha from wrapping round in the byte.
                std::uint32_t v = (p >> (16 - 8 * c)) & 0xffu;
                o[c] =
                    static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
            }
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

// Appends the lowest byte first by shifting, so the file is the same whatever the byte order of
// the machine.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xffu);
}

// The low half goes first, which makes the eight bytes little-endian as a whole.
void put64(std::string& out, std::uint64_t v) {
    put32(out, static_cast<std::uint32_t>(v));
    put32(out, static_cast<std::uint32_t>(v >> 32));
}

// Decoding is as fast at any level; 12 packs nearly as well as 17 at a third of the build time.
constexpr int kZstdLevel = 12;

} // namespace

void writeAtlasFile(const std::vector<const Raster*>& images, const std::filesystem::path& file) {
    // Everything is compressed before the table is built, because each record needs the packed
    // size of its image and of those before it. An empty raster leaves an empty string here. The
    // pointers are dereferenced unchecked, so none may be null.
    std::vector<std::string> packed(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Raster& r = *images[i];
        if (r.empty()) continue;
        std::vector<std::uint8_t> rgba = paddedStraightRgba(r, opaque(r));
        bleedColour(rgba, r.w + 2 * kAtlasPad, r.h + 2 * kAtlasPad);
        // RGBA bytes to little-endian 0xAARRGGBB words: B, G, R, A in memory.
        for (std::size_t p = 0; p < rgba.size(); p += 4)
            std::swap(rgba[p], rgba[p + 2]);
        // ZSTD_compressBound gives the worst-case size, so the output always fits; the string is
        // cut to the real size afterwards.
        packed[i].resize(ZSTD_compressBound(rgba.size()));
        std::size_t n =
            ZSTD_compress(packed[i].data(), packed[i].size(), rgba.data(), rgba.size(), kZstdLevel);
        if (ZSTD_isError(n))
            throw Error(file.string() + ": cannot compress: " + ZSTD_getErrorName(n));
        packed[i].resize(n);
    }
    // The header takes 16 bytes: the four-letter tag and three 32-bit words, the second of them
    // the image count.
    std::string out = "MRAT";
    put32(out, 1);
    put32(out, static_cast<std::uint32_t>(images.size()));
    put32(out, 0);
    // The first block follows the header and the table. A record is four 32-bit and two 64-bit
    // numbers, 32 bytes, so with two images the data starts at 16 + 64 = 80. Adding a field to a
    // record means changing this sum as well.
    std::uint64_t at = 16 + 32 * static_cast<std::uint64_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Raster& r = *images[i];
        // The stored size includes the border on both sides, matching the pixels that were
        // compressed. An empty image gets 0 by 0, without a border.
        put32(out, r.empty() ? 0 : static_cast<std::uint32_t>(r.w + 2 * kAtlasPad));
        put32(out, r.empty() ? 0 : static_cast<std::uint32_t>(r.h + 2 * kAtlasPad));
        put32(out, opaque(r) ? 1 : 0);
        put32(out, 1); // zstd
        // Offsets count from the start of the file. An empty image adds nothing, so the next one
        // has the same offset.
        put64(out, at);
        put64(out, packed[i].size());
        at += packed[i].size();
    }
    // The blocks must follow in the order of the records, since the offsets were added up that
    // way.
    for (const std::string& p : packed)
        out += p;
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) throw Error(file.string() + ": cannot write");
}

void unpackAtlas(const std::filesystem::path& atlas, const std::filesystem::path& outDir) {
    std::string error;
    auto file = display::AtlasFile::open(atlas, error);
    if (!file) throw Error(error);
    std::filesystem::create_directories(outDir);
    std::vector<std::uint32_t> px;
    for (std::size_t i = 0; i < file->images.size(); ++i) {
        const display::AtlasImage& img = file->images[i];
        // Empty images give no PNG, but the index still counts them, so the number in a file name
        // is the position in the atlas.
        if (img.w == 0 || img.h == 0) continue;
        if (!file->decode(i, px, error)) throw Error(error);
        std::vector<std::uint8_t> rgba(px.size() * 4);
        for (std::size_t p = 0; p < px.size(); ++p) {
            // Each word is 0xAARRGGBB and PNG_FORMAT_RGBA wants the bytes R, G, B, A. The casts
            // keep the low eight bits after each shift.
            rgba[p * 4] = static_cast<std::uint8_t>(px[p] >> 16);
            rgba[p * 4 + 1] = static_cast<std::uint8_t>(px[p] >> 8);
            rgba[p * 4 + 2] = static_cast<std::uint8_t>(px[p]);
            rgba[p * 4 + 3] = static_cast<std::uint8_t>(px[p] >> 24);
        }
        auto out = outDir / (atlas.stem().string() + "_" + std::to_string(i) + ".png");
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = static_cast<png_uint_32>(img.w);
        png.height = static_cast<png_uint_32>(img.h);
        png.format = PNG_FORMAT_RGBA;
        // A row stride of 0 tells libpng that the rows follow each other without gaps, as they do
        // in rgba.
        if (!png_image_write_to_file(&png, out.c_str(), 0, rgba.data(), 0, nullptr)) {
            std::string why = png.message;
            png_image_free(&png);
            throw Error(out.string() + ": cannot write: " + why);
        }
    }
}

} // namespace artc
