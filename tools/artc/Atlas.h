// Packs images into one atlas page and writes it as PNG.
#pragma once

#include "Render.h"

#include <filesystem>
#include <vector>

namespace artc {

struct AtlasPage {
    int w = 1, h = 1;
    struct Spot {
        int x = 0, y = 0;
    };
    std::vector<Spot> spots; // by image; empty images get (0,0)
};

// Places every non-empty image, `gap` pixels apart; throws Error naming `what` when they do not
// fit `maxSize` x `maxSize`.
AtlasPage packAtlas(const std::vector<const Raster*>& images, int maxSize, int gap,
                    const std::string& what);
void writeAtlasPng(const AtlasPage& page, const std::vector<const Raster*>& images,
                   const std::filesystem::path& file);

} // namespace artc
