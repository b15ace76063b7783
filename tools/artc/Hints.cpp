/*
 * Turns a JSON table of hints into pictures of scenes with the objects to look at ringed.
 * compileHints reads and checks the table, maps scene names to SVG files and hands each chosen
 * entry to renderHint. That resolves the entry's object paths in the built scene and gathers edits
 * per element, then serializes the document twice: once as drawn, once with opaque shapes. Rings
 * are measured on the second and painted over the first. The result goes to writePicture as a
 * picture of one piece, so a hint has the same manifest and atlas form as a compiled scene.
 */
#include "Hints.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <set>

namespace artc {

namespace {

using Json = nlohmann::json;

// One row of the table. The keys of `states` and `visible` and the items of `highlight` are object
// paths as resolve() takes them; states count from 1. name() is both the output's name and the key
// for duplicates: level 3, step 2 gives LV3_2.
struct Entry {
    int level = 0, step = 0;
    std::string scene;
    std::vector<std::string> highlight;
    std::map<std::string, int> states;
    std::map<std::string, bool> visible;
    std::string name() const { return "LV" + std::to_string(level) + "_" + std::to_string(step); }
};

// Checks the form of the whole table before anything is rendered. Unknown keys are errors, so a
// misspelt optional key such as "state" is reported and not silently ignored.
std::vector<Entry> readTable(const std::filesystem::path& table) {
    std::string shown = table.lexically_normal().string();
    std::ifstream in(table);
    if (!in) throw Error(shown + ": cannot read");
    Json j;
    try {
        j = Json::parse(in);
    } catch (const Json::exception& e) {
        throw Error(shown + ": " + e.what());
    }
    // Builds the error and leaves the throw to the caller, so the end of control flow stays
    // visible at each use.
    auto bad = [&](const std::string& where, const std::string& what) -> Error {
        return Error(shown + ": " + where + ": " + what);
    };
    // is_object() has to come first: value() throws on a JSON value that is not an object, and
    // this test is outside the try blocks.
    if (!j.is_object() || j.value("version", 0) != 1 || !j.contains("hints") ||
        !j["hints"].is_array())
        throw bad("top", "expected {\"version\": 1, \"hints\": [...]}");
    for (auto& [k, v] : j.items())
        if (k != "version" && k != "hints") throw bad("top", "unknown key " + k);
    std::vector<Entry> out;
    std::set<std::string> names;
    std::size_t i = 0;
    for (const Json& h : j["hints"]) {
        // Entries are counted from 0 in messages: the first one is hints[0].
        std::string where = "hints[" + std::to_string(i++) + "]";
        if (!h.is_object()) throw bad(where, "an entry is an object");
        Entry e;
        try {
            for (auto& [k, v] : h.items())
                if (k != "level" && k != "step" && k != "scene" && k != "highlight" &&
                    k != "states" && k != "visible")
                    throw bad(where, "unknown key " + k);
            // at() makes these four keys required. A missing key or a wrong type throws a Json
            // exception, which is reported below with the entry's index.
            e.level = h.at("level").get<int>();
            e.step = h.at("step").get<int>();
            e.scene = h.at("scene").get<std::string>();
            e.highlight = h.at("highlight").get<std::vector<std::string>>();
            if (h.contains("states")) e.states = h["states"].get<std::map<std::string, int>>();
            if (h.contains("visible")) e.visible = h["visible"].get<std::map<std::string, bool>>();
        } catch (const Json::exception& ex) {
            throw bad(where, ex.what());
        }
        if (e.level < 1 || e.step < 1) throw bad(where, "level and step count from 1");
        if (e.highlight.empty()) throw bad(where, "highlight names at least one object");
        // Two entries of one name would write the same output files, the second over the first.
        if (!names.insert(e.name()).second) throw bad(where, e.name() + " is given twice");
        out.push_back(std::move(e));
    }
    return out;
}

// Maps file stems to SVG paths through all subdirectories. Stems must be unique in the whole tree,
// even among scenes that no hint uses, because an entry names its scene without a directory.
std::map<std::string, std::filesystem::path> findScenes(const std::filesystem::path& artDir) {
    std::map<std::string, std::filesystem::path> out;
    for (const auto& f : std::filesystem::recursive_directory_iterator(artDir)) {
        if (!f.is_regular_file() || f.path().extension() != ".svg") continue;
        auto [it, fresh] = out.emplace(pictureName(f.path()), f.path());
        if (!fresh)
            throw Error(f.path().string() + ": the name " + it->first + " is also used by " +
                        it->second.string());
    }
    return out;
}

// Finds "a/b/c" from the root, or a bare name anywhere when only one object has it.
const ObjNode* resolve(const ObjNode& root, const std::string& path, const std::string& where) {
    // All matches are collected, not just the first, to tell an ambiguous name from a missing one.
    // Only children are tested, so the root cannot be found by name.
    if (path.find('/') == std::string::npos) {
        std::vector<const ObjNode*> found;
        auto search = [&](auto&& self, const ObjNode& n) -> void {
            for (const ObjNode& c : n.children) {
                if (!c.name.empty() && c.name == path) found.push_back(&c);
                self(self, c);
            }
        };
        search(search, root);
        if (found.size() == 1) return found[0];
        if (found.size() > 1)
            throw Error(where + ": " + path + " is ambiguous; give its path (parent/" + path + ")");
        throw Error(where + ": the scene has no object " + path);
    }
    // Each part must name a direct child of the object before it. For "a/b" the parts start at 0
    // and 2, then pos becomes 4, past the size of 3, and the loop ends. A trailing slash leaves an
    // empty part, which matches nothing and throws.
    const ObjNode* n = &root;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = std::min(path.find('/', pos), path.size());
        std::string part = path.substr(pos, end - pos);
        const ObjNode* next = nullptr;
        for (const ObjNode& c : n->children)
            if (!c.name.empty() && c.name == part) next = &c;
        if (!next) throw Error(where + ": the scene has no object " + path);
        n = next;
        pos = end + 1;
    }
    return n;
}

// Adds an ellipse to the path as a unit circle under a scaled matrix. The matrix is restored
// before the caller strokes, or the line would be stretched along with the circle. The new
// sub-path keeps a line from being drawn from the previous ellipse to this one.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// Centre and half-axes in hint units (kHintWidth x kHintHeight), before the output scale.
struct Ring {
    double cx, cy, rx, ry;
};

void renderHint(const Entry& e, const std::filesystem::path& svg, const std::string& source,
                const std::filesystem::path& outDir, const Options& opt,
                const std::string& tableShown) {
    std::string where = tableShown + ": " + e.name();
    XmlDoc doc = XmlDoc::load(svg, svg.lexically_normal().string());
    Scene sc = buildScene(doc, e.scene);

    // One slot per element, found by the node's index, so the steps below can add to the same
    // element's edit.
    std::vector<Edit> edits(static_cast<std::size_t>(doc.elementCount()));
    auto at = [&](const XmlNode* n) -> Edit& { return edits[static_cast<std::size_t>(n->index)]; };
    // Every object shows its chosen state (1 unless the table says otherwise).
    std::map<const ObjNode*, int> chosen;
    for (auto& [path, st] : e.states) {
        const ObjNode* n = resolve(sc.root, path, where);
        // Only objects whose first piece has a state element can be given one. With three states,
        // 1 to 3 are accepted; 0 and 4 throw.
        if (n->states.empty() || !sc.pieces[static_cast<std::size_t>(n->states[0])].state ||
            st < 1 || static_cast<std::size_t>(st) > n->states.size())
            throw Error(where + ": " + path + " has no state " + std::to_string(st));
        chosen[n] = st;
    }
    auto showStates = [&](auto&& self, const ObjNode& n) -> void {
        int pick = chosen.count(&n) ? chosen[&n] : 1;
        for (std::size_t i = 0; i < n.states.size(); ++i) {
            const Piece& p = sc.pieces[static_cast<std::size_t>(n.states[i])];
            if (!p.state) continue;
            // The index counts from 0 and the pick from 1: a pick of 2 among three states shows
            // piece 1 and hides pieces 0 and 2. Both marks are set, so the outcome does not rest
            // on which state the SVG leaves visible.
            if (static_cast<int>(i) + 1 == pick)
                at(p.state).unhide = true;
            else
                at(p.state).hide = true;
        }
        for (const ObjNode& c : n.children)
            self(self, c);
    };
    showStates(showStates, sc.root);
    // Signs are drawn in the player's language by the game; a hint picture serves both
    // languages, so it shows their plates without words.
    auto hideSigns = [&](auto&& self, const ObjNode& n) -> void {
        // rfind at position 0 can match only at the start, which makes this a prefix test.
        if (n.text && n.name.rfind("sign", 0) == 0) at(n.elem).hide = true;
        for (const ObjNode& c : n.children)
            self(self, c);
    };
    hideSigns(hideSigns, sc.root);
    for (auto& [path, vis] : e.visible) {
        const ObjNode* n = resolve(sc.root, path, where);
        if (vis) {
            // Un-hide the object and the plain groups around it, up to its named parent.
            for (const XmlNode* a = n->elem; a && a->parent; a = a->parent) {
                // The object itself is exempt, or its own data-name would stop the walk at the
                // first step. The document's root, having no parent, is not reached.
                if (a != n->elem && a->attr("data-name")) break;
                at(a).unhide = true;
            }
        } else {
            at(n->elem).hide = true;
        }
    }
    std::vector<std::string> ids;
    for (const std::string& path : e.highlight) {
        const ObjNode* n = resolve(sc.root, path, where);
        // The element is looked up by id in the serialized text, so one without an id is given the
        // id that the lookup will use. This must come before serialize().
        if (!n->elem->attr("id")) at(n->elem).setId = sc.idOf(*n->elem);
        ids.push_back("#" + sc.idOf(*n->elem));
    }

    SerializeOptions so;
    so.edits = edits;
    so.rootAttrs = Scene::rootAttrs(sc.vx, sc.vy, sc.vw, sc.vh);
    RectD scene{sc.vx, sc.vy, sc.vw, sc.vh};
    Handle h = openHandle(serialize(doc, so), doc.file(), doc.path());
    so.opaque = true; // hotspots are invisible: measure shapes, not ink
    // Both documents carry the same edits and view box, so boxes measured here fit the drawing
    // made from the other.
    Handle shapes = openHandle(serialize(doc, so), doc.file(), doc.path());

    // The scene is fitted whole and centred. A scene of 800x600 gives min(0.7125, 0.6) = 0.6, so
    // it is 480 wide with offX 45 and offY 0.
    double fit = std::min(kHintWidth / sc.vw, kHintHeight / sc.vh);
    double offX = (kHintWidth - sc.vw * fit) / 2, offY = (kHintHeight - sc.vh * fit) / 2;
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto r = inkRect(shapes.get(), ids[i], scene, doc.path());
        if (!r) throw Error(where + ": " + e.highlight[i] + " draws nothing to point at");
        // inkRect answers in the scene's coordinates, so the view box's corner is taken off before
        // scaling. In that 800x600 scene with its corner at 0, a box at x 100, 50 wide, has its
        // centre at 45 + 125 * 0.6 = 120.
        double cx = offX + (r->x + r->w / 2 - sc.vx) * fit;
        double cy = offY + (r->y + r->h / 2 - sc.vy) * fit;
        // An ellipse through the box's corners, plus room for the finger.
        double rx = std::max(16.0, r->w * fit * 0.7072 + 6);
        // An ellipse with the box's proportions passes its corners when its half-axes are the
        // sides divided by the square root of 2; 0.7072 is that factor rounded up. A box 50 units
        // tall at fit 0.6 gives 30 * 0.7072 + 6, about 27.2. Tiny objects still get 16.
        double ry = std::max(16.0, r->h * fit * 0.7072 + 6);
        rings.push_back({cx, cy, rx, ry});
    }

    int pw = static_cast<int>(std::lround(kHintWidth * opt.scale));
    int ph = static_cast<int>(std::lround(kHintHeight * opt.scale));
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surf);
    cairo_scale(cr, opt.scale, opt.scale);
    // Fills the bars beside a scene of another shape and leaves no pixel transparent.
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x24 / 255.0, 0x2e / 255.0);
    cairo_paint(cr);
    RsvgRectangle vp{offX, offY, sc.vw * fit, sc.vh * fit};
    GError* err = nullptr;
    // A failure is only noted here; it is thrown after the context and surface are released.
    bool ok = rsvg_handle_render_document(h.get(), cr, &vp, &err);
    if (ok) {
        // Dim everything but the rings, then draw each ring with a soft glow.
        cairo_push_group(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_paint(cr);
        // The dimming is a layer of its own, so clearing inside the rings uncovers the scene
        // instead of erasing it.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (const Ring& r : rings)
            ellipsePath(cr, r.cx, r.cy, r.rx, r.ry);
        // One fill takes all the ellipses. They run in the same direction under cairo's default
        // winding rule, so places where rings overlap are cleared too.
        cairo_fill(cr);
        // Popping the group also restores the state saved by the push, so the operator is no
        // longer CLEAR when the layer is painted.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        // Line width and alpha, widest and faintest first. The strokes build up towards the ring:
        // where all three overlap the coverage is 1 - 0.88 * 0.8 * 0.65, about 0.54.
        const double glow[][2] = {{16, 0.12}, {11, 0.2}, {7, 0.35}};
        for (const Ring& r : rings) {
            for (const auto& g : glow) {
                // Stroking consumes the path, so it is built again for each width.
                ellipsePath(cr, r.cx, r.cy, r.rx, r.ry);
                cairo_set_source_rgba(cr, 0xe8 / 255.0, 0xc5 / 255.0, 0x47 / 255.0, g[1]);
                cairo_set_line_width(cr, g[0]);
                cairo_stroke(cr);
            }
            ellipsePath(cr, r.cx, r.cy, r.rx, r.ry);
            cairo_set_source_rgb(cr, 1.0, 0.96, 0.69);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    Raster img;
    if (ok) {
        img.w = pw;
        img.h = ph;
        img.px.resize(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
        const unsigned char* data = cairo_image_surface_get_data(surf);
        // A surface row may be longer than its pixels, so rows are copied one by one.
        int stride = cairo_image_surface_get_stride(surf);
        for (int y = 0; y < ph; ++y)
            std::memcpy(&img.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(pw)],
                        data + static_cast<std::ptrdiff_t>(y) * stride,
                        static_cast<std::size_t>(pw) * 4);
    }
    cairo_surface_destroy(surf);
    if (!ok) {
        // The text is copied out of err before err is freed.
        std::string msg =
            where + ": cannot render " + doc.path() + (err ? ": " + std::string(err->message) : "");
        if (err) g_error_free(err);
        throw Error(msg);
    }

    std::vector<PieceArt> art(1);
    art[0].image = std::move(img);
    BitMask& m = art[0].mask;
    m.w = static_cast<int>(kHintWidth);
    m.h = static_cast<int>(kHintHeight);
    std::size_t stride = (static_cast<std::size_t>(m.w) + 7) / 8;
    // The whole picture counts as hit. A row of 570 units takes 72 bytes, and the last 6 bits stay
    // clear. Unit x = 9 is bit 0x40 of byte 1.
    m.bits.assign(stride * static_cast<std::size_t>(m.h), 0);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            m.bits[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) / 8] |=
                static_cast<std::uint8_t>(0x80u >> (x % 8));
    ObjNode root;
    root.name = e.name();
    // The only state refers to piece 0, the one entry of art.
    root.states.push_back(0);
    // Picture holds pointers to root and art, which live until the call returns. `share` stays
    // false, so the image goes to the hint's own atlas file even when it is over
    // kSharedImageBytes.
    writePicture(Picture{e.name(), source, kHintWidth, kHintHeight, &root, &art}, outDir,
                 opt.scale);
}

} // namespace

// Entries are rendered one after another in table order. The first error ends the run, and
// pictures already written stay.
void compileHints(const std::filesystem::path& table, const std::filesystem::path& artDir,
                  const std::filesystem::path& outDir, const std::string& only,
                  const Options& opt) {
    std::string tableShown = table.lexically_normal().string();
    std::vector<Entry> entries = readTable(table);
    std::map<std::string, std::filesystem::path> scenes = findScenes(artDir);
    // Without a name to look for there is nothing to miss, so an empty table is no error.
    bool found = only.empty();
    for (const Entry& e : entries) {
        if (!only.empty() && e.name() != only) continue;
        found = true;
        auto it = scenes.find(e.scene);
        if (it == scenes.end())
            throw Error(tableShown + ": " + e.name() + ": no scene " + e.scene + " under " +
                        artDir.string());
        renderHint(e, it->second, it->second.lexically_normal().string(), outDir, opt, tableShown);
    }
    if (!found) throw Error(tableShown + ": no entry " + only);
}

} // namespace artc
