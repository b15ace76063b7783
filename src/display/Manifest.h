#pragma once
// The compiled art's manifest: the tree of named objects of one picture, with the atlas rects,
// hit masks and text fields the art compiler wrote.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace display {

struct HitMask {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<std::uint8_t> bits; // 1 bit per local unit, rows padded to bytes, MSB first
    bool contains(double localX, double localY) const; // false outside
};

struct StateArt {
    int atlas = -1;
    int image = -1; // the image's entry in an atlas file; -1: a rect of an image page (PNG)
    int ax = 0, ay = 0, aw = 0, ah = 0;  // rect in atlas pixels
    bool opaque = false;                 // every pixel of the image is opaque
    double ox = 0, oy = 0, w = 0, h = 0; // the image's top-left and size in local units
    HitMask mask;
};

struct TextSpec {
    std::string text;
    double size = 20;
    std::uint32_t color = 0xf4efe3; // 0xRRGGBB
    double width = 100, height = 24;
    std::string align = "left";
    bool bold = false;
    bool wrap = true;
};

struct NodeSpec {
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true, mouseEnabled = true;
    std::vector<StateArt> states;
    std::optional<TextSpec> text;
    std::vector<NodeSpec> children;
};

struct Manifest {
    std::string name, source;
    double width = 0, height = 0, scale = 2;
    std::vector<std::string> atlases; // file names relative to the manifest's folder
    NodeSpec root;
};

// Throws std::runtime_error whose message names `fileForErrors` and what is wrong.
Manifest parseManifest(const std::string& jsonText, const std::string& fileForErrors);

} // namespace display
