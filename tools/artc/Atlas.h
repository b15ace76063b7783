// Writes a picture's images as an atlas file (see src/display/AtlasFile.h for the layout).
#pragma once

#include "Render.h"

#include <filesystem>
#include <vector>

namespace artc {

// The border around each image in the file; the manifest's rect (ax, ay, aw, ah) is the image
// inside it.
inline constexpr int kAtlasPad = 2;

// Whether every pixel of the image is fully opaque (the renderer then copies it unblended).
bool opaque(const Raster& r);

// One table entry and one zstd frame per image (with its border), in order; empty images get
// an empty entry.
void writeAtlasFile(const std::vector<const Raster*>& images, const std::filesystem::path& file);

// `artc unpack`: every image of an atlas file as OUTDIR/<stem>_<index>.png, to look at.
void unpackAtlas(const std::filesystem::path& atlas, const std::filesystem::path& outDir);

} // namespace artc
