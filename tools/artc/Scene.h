// The artists' contract: reads a checked SVG into the tree of named objects and the pieces of
// paint to render for them (see art/README.md).
#pragma once

#include "Transform.h"
#include "Xml.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace artc {

// The box's top is the first baseline less the font's ascent (WenQuanYi Micro Hei: 1918/2048).
inline constexpr double kFontAscent = 1918.0 / 2048.0;

struct TextField {
    std::string text;
    double size = 16;
    std::uint32_t color = 0; // 0xRRGGBB
    double width = 0, height = 0;
    std::string align = "left";
    bool bold = false;
    bool wrap = true;
};

// One image to render: some of a named object's paint, in the object's own space.
struct Piece {
    const XmlNode* owner = nullptr;    // the named object it is drawn through
    std::vector<const XmlNode*> shown; // the paint kept; empty when owner is a single shape
    const XmlNode* state = nullptr;    // a state group to un-hide
};

struct ObjNode {
    std::string name;
    const XmlNode* elem = nullptr; // null for anonymous paint
    NodeTransform xf;
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    std::vector<int> states; // indices into Scene::pieces
    std::optional<TextField> text;
    std::vector<ObjNode> children;
};

struct Scene {
    const XmlDoc* doc = nullptr;
    std::string name;
    double vx = 0, vy = 0, vw = 0, vh = 0; // the view box
    ObjNode root;
    std::vector<Piece> pieces;

    // The id a render uses for a named element (generated when it has none).
    std::string idOf(const XmlNode& n) const;
    // What a named object hides from each of its pieces: its named children, its states and
    // its paint.
    const std::vector<const XmlNode*>& partsOf(const XmlNode& owner) const;
    // The edits that draw exactly `p` in its owner's space.
    std::vector<Edit> editsFor(const Piece& p) const;
    // Root attributes that make `box` (user units) the document's view box.
    static std::vector<std::pair<std::string, std::string>> rootAttrs(double x, double y, double w,
                                                                      double h);

    std::vector<std::string> ids;                   // by element index
    std::vector<std::vector<const XmlNode*>> parts; // by element index
    std::vector<char> referenced;                   // by index: some reference names it
    std::vector<char> referencedBelow;              // by index: it or its content is named
};

// Checks the whole document against the contract and builds its tree; throws Error.
Scene buildScene(const XmlDoc& doc, const std::string& name);

// Whether an element and its subtree draw nothing by themselves (defs, gradients, ...).
bool isNonRendering(const XmlNode& n);

} // namespace artc
