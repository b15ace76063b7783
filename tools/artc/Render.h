// Drawing pieces of a scene with librsvg: the image at the atlas scale and the hit mask.
#pragma once

#include "Scene.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _RsvgHandle RsvgHandle;

namespace artc {

// Cairo ARGB32 pixels (premultiplied, native endian) and where pixel (0,0) sits in local units.
struct Raster {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    double ox = 0, oy = 0;
    bool empty() const { return w == 0 || h == 0; }
};

// One bit per local unit, rows padded to whole bytes, most significant bit first.
struct BitMask {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<std::uint8_t> bits;
};

struct PieceArt {
    Raster image;
    BitMask mask;
};

struct RectD {
    double x = 0, y = 0, w = 0, h = 0;
};

struct HandleDeleter {
    void operator()(RsvgHandle* h) const;
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// A librsvg handle for serialised SVG text; `base` resolves relative image references.
Handle openHandle(const std::string& svgText, const std::filesystem::path& base,
                  const std::string& shownPath);
// The ink rectangle of layer `id` ("#..." or empty for all) in user units, for a document whose
// view box is `box`; nullopt when it draws nothing.
std::optional<RectD> inkRect(RsvgHandle* h, const std::string& id, const RectD& box,
                             const std::string& shownPath);

// Renders one piece; safe to call from several threads at once.
PieceArt renderPiece(const Scene& sc, const Piece& p, double scale);

} // namespace artc
