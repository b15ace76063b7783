// `artc compile`: one SVG to a manifest and its atlas file.
#pragma once

#include "Render.h"
#include "Scene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artc {

struct Options {
    double scale = 2;
    int jobs = 2;
};

// Renders every piece of the scene, `jobs` at a time; art[i] belongs to sc.pieces[i].
std::vector<PieceArt> renderPieces(const Scene& sc, double scale, int jobs);

// The parts of a compiled picture that a manifest records.
struct Picture {
    std::string name, source;
    double width = 0, height = 0;
    const ObjNode* root = nullptr;
    const std::vector<PieceArt>* art = nullptr; // by piece index
};

// Images of at least this many bytes of pixels may go to a file of their own, named after
// their pixels ("Shared_<hash>.mra"), which every picture holding the same image refers to: the
// close-ups of a room share one vignette, say, so the game decodes and holds it once.
inline constexpr std::size_t kSharedImageBytes = std::size_t(1) << 20;

// Writes OUTDIR/<name>.mra (the images) and OUTDIR/<name>.json (the manifest); with `share`,
// large images go to shared files as above.
void writePicture(const Picture& pic, const std::filesystem::path& outDir, double scale,
                  bool share = false);

// Library name of an SVG: its file stem.
std::string pictureName(const std::filesystem::path& svg);

void compileSvg(const std::filesystem::path& in, const std::filesystem::path& outDir,
                const Options& opt);

} // namespace artc
