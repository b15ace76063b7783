/*
 * Turns a parsed SVG document into a Scene: a tree of named objects plus a flat list of pieces to
 * draw. buildScene first checks the whole document, then records which elements are referenced,
 * marks the groups that hold named objects, and walks down from the root, with named() and group()
 * calling each other. The passes share vectors with one slot per element, addressed by the
 * element's index, and the later passes lean on what the check has ruled out. Later, editsFor
 * works out for one piece how the document must be altered so that just that piece is drawn. Code
 * after a doc.fail call uses the value just tested, so it relies on that call not returning.
 */
#include "Scene.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <variant>

namespace artc {

namespace {

constexpr std::string_view kSodipodiNs = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";
constexpr std::string_view kInkscapeNs = "http://www.inkscape.org/namespaces/inkscape";

// The check refuses SVG elements outside this list, so a new element has to be added here before
// artwork can use it. If its content is not painted directly, it belongs in kNonRendering as well.
const std::set<std::string_view> kElements = {"svg",
                                              "g",
                                              "defs",
                                              "symbol",
                                              "use",
                                              "path",
                                              "rect",
                                              "circle",
                                              "ellipse",
                                              "line",
                                              "polyline",
                                              "polygon",
                                              "text",
                                              "tspan",
                                              "textPath",
                                              "image",
                                              "linearGradient",
                                              "radialGradient",
                                              "stop",
                                              "pattern",
                                              "clipPath",
                                              "mask",
                                              "marker",
                                              "filter",
                                              "title",
                                              "desc",
                                              "metadata",
                                              "feGaussianBlur",
                                              "feOffset",
                                              "feFlood",
                                              "feComposite",
                                              "feMerge",
                                              "feMergeNode",
                                              "feColorMatrix",
                                              "feBlend",
                                              "feComponentTransfer",
                                              "feFuncR",
                                              "feFuncG",
                                              "feFuncB",
                                              "feFuncA",
                                              "feMorphology",
                                              "feTurbulence",
                                              "feTile",
                                              "feImage",
                                              "feDisplacementMap",
                                              "feConvolveMatrix",
                                              "feDiffuseLighting",
                                              "feSpecularLighting",
                                              "feDistantLight",
                                              "fePointLight",
                                              "feSpotLight"};

// Elements that may carry data-name besides <g>.
const std::set<std::string_view> kShapes = {"rect",    "circle", "ellipse", "line",  "polyline",
                                            "polygon", "path",   "text",    "image", "use"};

// Containers whose content is only drawn through a reference.
const std::set<std::string_view> kNonRendering = {
    "defs",    "title",    "desc", "metadata", "linearGradient", "radialGradient",
    "pattern", "clipPath", "mask", "marker",   "filter",         "symbol"};

// Pieces render with their own region as the view box, so view-relative lengths would move.
const std::set<std::string_view> kPercentFree = {"svg",   "rect", "circle", "ellipse", "line",
                                                 "image", "use",  "text",   "tspan"};
// Tested together with kPercentFree: a '%' in one of these attributes is an error on the elements
// listed there. Gradients are not in that list, so x1="0%" on a linearGradient passes.
const std::set<std::string_view> kLengths = {"x",  "y",  "width", "height", "cx", "cy", "r",
                                             "rx", "ry", "x1",    "y1",     "x2", "y2"};

// Elements in these two namespaces are accepted whatever they are called, and the check does not
// look inside them.
bool isEditorData(const XmlNode& n) {
    return n.ns == kSodipodiNs || n.ns == kInkscapeNs;
}

// An empty data-name still counts as named here; the check then rejects it through validName.
bool isNamed(const XmlNode& n) {
    return n.attr("data-name") != nullptr;
}

std::string q(const std::string& s) {
    return "'" + s + "'";
}

// Ten significant digits hide floating-point noise and drop trailing zeros: 0.1 + 0.2 gives "0.3"
// and 24.0 gives "24". The longest result, with sign, point and exponent, fits easily in the
// buffer.
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Accepts a string only if all of it is one finite number, apart from surrounding white space.
// "12" gives 12, "12em" and "1 2" give nullopt, and "12px" gives 12 only when allowPx is set.
std::optional<double> number(std::string_view s, bool allowPx = false) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    if (allowPx && s.ends_with("px")) s.remove_suffix(2);
    // SVG allows a leading plus sign, but from_chars does not.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end pointer must reach the end of the string, or trailing text would be ignored. The
    // finite test is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Returns the colour as 0xRRGGBB. It reads #rrggbb, #rgb, rgb(r,g,b) with plain numbers, "black"
// and "white"; other forms give nullopt, which a text field reports as an error.
std::optional<std::uint32_t> parseColor(std::string_view s) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (s.size() == 7 && s[0] == '#') {
        std::uint32_t v = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            int h = hex(s[i]);
            if (h < 0) return std::nullopt;
            v = v * 16 + static_cast<std::uint32_t>(h);
        }
        return v;
    }
    if (s.size() == 4 && s[0] == '#') {
        std::uint32_t v = 0;
        for (std::size_t i = 1; i < 4; ++i) {
            int h = hex(s[i]);
            if (h < 0) return std::nullopt;
            // Multiplying by 17 doubles a hex digit, as the short form means: 8 becomes 136, or
            // 0x88. So #f80 builds up 0xff, 0xff88 and then 0xff8800.
            v = v * 256 + static_cast<std::uint32_t>(h * 17);
        }
        return v;
    }
    if (s.starts_with("rgb(") && s.ends_with(")")) {
        std::string_view body = s.substr(4, s.size() - 5);
        std::uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            std::size_t comma = body.find(',');
            // A comma must follow the first two numbers and must not follow the third. "rgb(1,2)"
            // fails at the second number and "rgb(1,2,3,4)" at the third.
            if ((i < 2) != (comma != std::string_view::npos)) return std::nullopt;
            auto c = number(body.substr(0, comma));
            if (!c || *c < 0 || *c > 255) return std::nullopt;
            // The range test comes before rounding, so the channel stays within 0 to 255 and
            // cannot spill into its neighbour. A fraction such as 127.5 becomes 128.
            v = v * 256 + static_cast<std::uint32_t>(std::lround(*c));
            body = comma == std::string_view::npos ? std::string_view{} : body.substr(comma + 1);
        }
        return v;
    }
    if (s == "black") return 0x000000u;
    if (s == "white") return 0xffffffu;
    return std::nullopt;
}

// A missing opacity means 1, "50%" gives 0.5, and values outside the range are clamped, so "1.5"
// gives 1. Text that is not a number is an error.
double opacityOf(const XmlDoc& doc, const XmlNode& n) {
    auto v = n.prop("opacity");
    if (!v) return 1;
    std::string_view s = *v;
    bool percent = s.ends_with("%");
    if (percent) s.remove_suffix(1);
    auto d = number(s);
    if (!d) doc.fail(n, "bad opacity " + q(*v));
    return std::clamp(percent ? *d / 100 : *d, 0.0, 1.0);
}

// Looks at this element alone. Callers combine the result with that of the plain groups around it
// while they walk down.
bool hiddenAttr(const XmlNode& n) {
    auto d = n.prop("display");
    auto v = n.prop("visibility");
    return (d && *d == "none") || (v && (*v == "hidden" || *v == "collapse"));
}

bool hasEffect(const XmlNode& n) {
    for (const char* p : {"filter", "clip-path", "mask"}) {
        auto v = n.prop(p);
        if (v && *v != "none") return true;
    }
    return false;
}

// The cast to unsigned char is needed because isalnum is undefined for negative values, which the
// bytes of non-ASCII text can be.
bool validName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// --- the checks that hold for every element -------------------------------------------------

struct Checker {
    const XmlDoc& doc;

    // What the ancestors of an element impose on it. It is passed by value, so a flag set for one
    // subtree does not leak to its siblings.
    struct Ctx {
        bool inDefs = false;
        bool inText = false;
        const XmlNode* state = nullptr; // the state group we are in
    };

    // Counts the element itself as well as its descendants, unlike Builder::namedBelow, which
    // leaves the element out of its own flag.
    bool subtreeNamed(const XmlNode& n) {
        if (isNamed(n)) return true;
        for (const auto& c : n.children)
            if (!c->isText && subtreeNamed(*c)) return true;
        return false;
    }

    // Runs on each attribute, so a url() inside style="..." is found as well as one in fill or
    // filter. An attribute may hold several url() parts, and each is checked. Quotes and blanks
    // are removed first: url('#a') becomes "#a" and the id "a" is looked up.
    void checkReference(const XmlNode& n, const Attr& a) {
        std::string_view v = a.value;
        for (std::size_t pos = v.find("url("); pos != std::string_view::npos;
             pos = v.find("url(", pos + 4)) {
            std::size_t close = v.find(')', pos);
            if (close == std::string_view::npos) doc.fail(n, "unclosed url( in " + a.qname);
            std::string ref(v.substr(pos + 4, close - pos - 4));
            ref.erase(std::remove_if(ref.begin(), ref.end(),
                                     [](char c) { return c == '"' || c == '\'' || c == ' '; }),
                      ref.end());
            if (ref.empty() || ref[0] != '#')
                doc.fail(n, "only references inside the file are allowed: url(" + ref + ")");
            if (!doc.byId(ref.substr(1)))
                doc.fail(n, "broken reference url(" + ref + "): no element has id " +
                                q(ref.substr(1)));
        }
        // From here on the attribute is a link; an href in a namespace other than XLink is
        // ignored.
        if (a.local != "href" || !(a.ns.empty() || a.ns == kXlinkNs)) return;
        if (v.starts_with("#")) {
            const XmlNode* target = doc.byId(v.substr(1));
            if (!target)
                doc.fail(n, "broken reference href=\"" + a.value + "\": no element has id " +
                                q(a.value.substr(1)));
            // A named object has one place in the tree. A copy made by <use> would also draw it as
            // part of the piece that contains the <use>.
            if (n.isSvg("use") && subtreeNamed(*target))
                doc.fail(n, "a <use> cannot copy named objects (" + describe(*target) + ")");
            return;
        }
        if (v.starts_with("data:")) return;
        // A colon marks a URL scheme, so "http:..." is refused. What remains is taken as a file
        // path, looked up from the directory of the SVG file, and allowed on image elements alone.
        if (!(n.isSvg("image") || n.isSvg("feImage")) || v.find(':') != std::string_view::npos)
            doc.fail(n, "only references inside the file are allowed: href=\"" + a.value + "\"");
        if (!std::filesystem::exists(doc.file().parent_path() / a.value))
            doc.fail(n, "the image " + q(a.value) + " does not exist");
    }

    // Handles attributes that start with "data-"; one it does not know is an error, so a misspelt
    // name cannot go unnoticed. The context describes the ancestors, since check() updates it
    // after the attributes have been read.
    void checkDataAttr(const XmlNode& n, const Attr& a, const Ctx& ctx) {
        const std::string& k = a.local;
        const XmlNode* parent = n.parent;
        bool named = isNamed(n);
        if (k == "data-name") {
            if (!parent) doc.fail(n, "the root is named after the file; remove data-name");
            if (!(n.isSvg("g") || kShapes.count(n.local)))
                doc.fail(n, "data-name works on a <g> or a single shape only");
            if (ctx.inDefs) doc.fail(n, "no named objects inside definitions");
            if (ctx.inText) doc.fail(n, "no named objects inside a text");
            // ctx.state is set for the descendants of a state group, not for the group itself. The
            // message can read data-state without a test because check() stores only elements that
            // have it.
            if (ctx.state)
                doc.fail(n, "named object inside state " + *ctx.state->attr("data-state") +
                                " of its parent: keep named children outside the states");
            if (!validName(a.value))
                doc.fail(n, "a name uses letters, digits, '_' and '-' only: " + q(a.value));
        } else if (k == "data-state") {
            if (!n.isSvg("g")) doc.fail(n, "data-state works on a <g> only");
            if (named) doc.fail(n, "a state cannot be named");
            // The parent must carry data-name or be the root, which is an object without needing
            // the attribute. group() looks for states among direct children only, so a deeper one
            // would not be recognised as a state.
            if (!parent || !(isNamed(*parent) || !parent->parent))
                doc.fail(n, "a state is a direct child of a named object");
        } else if (k == "data-mouse") {
            if (!named) doc.fail(n, "data-mouse works on named objects only");
            if (a.value != "off" && a.value != "on")
                doc.fail(n, "data-mouse is \"off\" or \"on\", not " + q(a.value));
        } else if (k == "data-width" || k == "data-height" || k == "data-align" ||
                   k == "data-wrap") {
            if (!named || !n.isSvg("text"))
                doc.fail(n, a.qname + " works on a named <text> (a text field) only");
        } else {
            doc.fail(n, "unknown attribute " + a.qname);
        }
    }

    // Checks an element, then its children. The namespace is settled first because the later tests
    // compare local names, which mean something only within SVG.
    void check(const XmlNode& n, Ctx ctx) {
        if (!n.parent && n.ns != kSvgNs)
            doc.fail(n, "the root must be <svg xmlns=\"http://www.w3.org/2000/svg\">");
        if (n.ns != kSvgNs) {
            if (isEditorData(n)) return; // editor settings, never drawn
            doc.fail(n, "unknown element (not SVG)");
        }
        // Metadata holds elements of other vocabularies, which would fail the namespace test, so
        // its content is skipped.
        if (n.local == "metadata") return;
        if (n.local == "feDropShadow")
            doc.fail(n, "feDropShadow draws nothing in our renderer; build the shadow from "
                        "feGaussianBlur, feOffset, feFlood, feComposite and feMerge");
        if (n.local == "style")
            doc.fail(n, "style sheets are not supported: use attributes or style=\"...\"");
        if (!kElements.count(n.local)) doc.fail(n, "unknown element");
        if (!n.parent && n.local != "svg") doc.fail(n, "the root element must be <svg>");
        for (const Attr& a : n.attrs) {
            if (a.ns.empty() && a.local.starts_with("data-")) checkDataAttr(n, a, ctx);
            // The builder reads a transform from the attribute alone, so one given in a style
            // would be missed when objects are placed.
            if (a.ns.empty() && a.local == "style")
                for (auto& [k, v] : parseStyle(a.value))
                    if (k == "transform") doc.fail(n, "use the transform attribute, not a style");
            // The parsed value is thrown away; this is a test of the syntax. It lets matrixOf
            // parse the same text later without catching exceptions.
            if (a.ns.empty() && a.local == "transform") {
                if (!n.parent) doc.fail(n, "the root cannot be transformed");
                try {
                    parseTransformList(a.value);
                } catch (const std::invalid_argument& e) {
                    doc.fail(n, "bad transform " + q(a.value) + ": " + e.what());
                }
            }
            // The root is exempt, since its width and height are replaced through rootAttrs or
            // taken as the size of the picture, not as lengths within a view.
            if (a.ns.empty() && n.parent && kPercentFree.count(n.local) &&
                kLengths.count(a.local) && a.value.find('%') != std::string::npos)
                doc.fail(n, "lengths in % of the view are not supported: " + a.qname + "=\"" +
                                a.value + "\"");
            checkReference(n, a);
        }
        // Set after the attribute loop, so these flags apply to what lies inside the element and
        // not to the element itself.
        if (n.attr("data-state")) ctx.state = &n;
        if (n.local == "text") ctx.inText = true;
        if (kNonRendering.count(n.local)) ctx.inDefs = true;
        for (const auto& c : n.children)
            if (!c->isText) check(*c, ctx);
    }
};

// --- the tree of named objects ----------------------------------------------------------------

struct Builder {
    const XmlDoc& doc;
    Scene& sc;
    // Filled by markNamed, which has to run before named() or group(), as both depend on
    // holdsNamed.
    std::vector<char> namedBelow; // by element index: a named object lies inside

    // Works from the leaves up. In root > g > named g, the root and the plain group are marked,
    // while the named one is marked only if it holds another named object.
    void markNamed(const XmlNode& n) {
        bool any = false;
        for (const auto& c : n.children) {
            if (c->isText) continue;
            markNamed(*c);
            any = any || isNamed(*c) || namedBelow[static_cast<std::size_t>(c->index)];
        }
        namedBelow[static_cast<std::size_t>(n.index)] = any && !isNonRendering(n);
    }
    bool holdsNamed(const XmlNode& n) const {
        return namedBelow[static_cast<std::size_t>(n.index)];
    }

    // The elements an object is divided into: its states or runs of paint, and its named children.
    // editsFor uses the list to remove whatever does not belong to the piece being drawn.
    std::vector<const XmlNode*>& parts(const XmlNode& n) {
        return sc.parts[static_cast<std::size_t>(n.index)];
    }

    // Takes the nearest value, starting at the element itself and going up to the root. An
    // explicit "inherit" is passed over, and nullopt means that nobody sets the property.
    std::optional<std::string> inherited(const XmlNode& n, std::string_view prop) const {
        for (const XmlNode* p = &n; p; p = p->parent)
            if (auto v = p->prop(prop); v && *v != "inherit") return v;
        return std::nullopt;
    }

    std::string textContent(const XmlNode& n) {
        // A <tspan> placed with x, y or dy starts a new line, as editors write line breaks.
        std::vector<std::string> lines(1);
        auto blank = [](const std::string& s) {
            return s.find_first_not_of(" \t\r\n") == std::string::npos;
        };
        // Passed to itself as an argument, because a lambda has no name by which to call itself.
        // The other recursive lambdas below do the same.
        auto collect = [&](auto&& self, const XmlNode& e) -> void {
            for (const auto& c : e.children) {
                if (c->isText) {
                    lines.back() += c->text;
                    continue;
                }
                if (!c->isSvg("tspan")) doc.fail(*c, "a text field holds text and <tspan> only");
                bool newLine = c->attr("x") || c->attr("y") || c->attr("dy");
                // A line that is still blank is reused, so the first placed <tspan> does not leave
                // an empty line before it. Two placed spans "A" and "B" give "A\nB", even with
                // indentation between them in the file.
                if (newLine && !blank(lines.back())) lines.emplace_back();
                self(self, *c);
            }
        };
        collect(collect, n);
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string line;
            for (char c : lines[i]) {
                // Line breaks in the source are dropped, not turned into blanks, as SVG does by
                // default. Tabs become blanks, and leading, repeated and trailing blanks go, so "
                // a \t b " ends up as "a b".
                if (c == '\n' || c == '\r') continue;
                if (c == '\t') c = ' ';
                if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
                line += c;
            }
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            if (i) out += '\n';
            out += line;
        }
        return out;
    }

    // Fills the text field and moves `xf` to the top-left of its box.
    TextField textField(const XmlNode& n, NodeTransform& xf) {
        TextField t;
        t.text = textContent(n);
        // Properties that are not set anywhere above keep the defaults of TextField.
        if (auto v = inherited(n, "font-size")) {
            auto d = number(*v, true);
            if (!d || *d <= 0) doc.fail(n, "font-size must be a number of units, not " + q(*v));
            t.size = *d;
        }
        if (auto v = inherited(n, "fill")) {
            auto c = parseColor(*v);
            if (!c) doc.fail(n, "a text field's fill is a colour like #f4efe3, not " + q(*v));
            t.color = *c;
        }
        // Numeric weights count as bold from 600 up: "700" is bold and "500" is not. Other words,
        // such as "normal", are not bold.
        if (auto v = inherited(n, "font-weight"))
            t.bold = *v == "bold" || *v == "bolder" || (number(*v) && *number(*v) >= 600);
        std::string anchor = inherited(n, "text-anchor").value_or("start");
        std::string fromAnchor = anchor == "middle" ? "center" : anchor == "end" ? "right" : "left";
        t.align = fromAnchor;
        if (const std::string* a = n.attr("data-align")) {
            if (*a != "left" && *a != "center" && *a != "right")
                doc.fail(n, "data-align is left, center or right, not " + q(*a));
            // An explicit text-anchor, even an inherited one, must agree with data-align. Without
            // one, data-align alone decides and may be any of the three.
            if (*a != fromAnchor && inherited(n, "text-anchor"))
                doc.fail(n, "data-align=\"" + *a + "\" disagrees with text-anchor " + q(anchor) +
                                " (the editor would show it elsewhere)");
            t.align = *a;
        }
        auto positive = [&](const char* key) -> std::optional<double> {
            const std::string* a = n.attr(key);
            if (!a) return std::nullopt;
            auto d = number(*a);
            if (!d || *d <= 0) doc.fail(n, std::string(key) + " must be a positive number");
            return d;
        };
        auto width = positive("data-width");
        if (!width) doc.fail(n, "a text field needs data-width");
        t.width = *width;
        // The default height is 1.25 times the font size, rounded to two decimals: 17 gives 21.25
        // and 13.33 gives 16.66.
        t.height = positive("data-height").value_or(std::round(t.size * 1.25 * 100) / 100);
        if (const std::string* w = n.attr("data-wrap")) {
            if (*w != "off" && *w != "on") doc.fail(n, "data-wrap is \"off\" or \"on\"");
            t.wrap = *w == "on";
        }
        // A missing coordinate is 0. A list such as "10 20", which SVG allows for single glyphs,
        // is refused because the box needs one position.
        auto coord = [&](const char* key) {
            const std::string* a = n.attr(key);
            if (!a) return 0.0;
            auto d = number(*a, true);
            if (!d) doc.fail(n, std::string("a text field's ") + key + " is one number");
            return *d;
        };
        // x is the anchor point of the text, not its left edge. With x = 100 and a width of 60,
        // the box starts at 70 when centred, at 40 when right-aligned and at 100 otherwise.
        double left = coord("x") - (t.align == "center"  ? t.width / 2
                                    : t.align == "right" ? t.width
                                                         : 0);
        // SVG's y is the baseline, so the top of the box lies one ascent above it.
        double top = coord("y") - kFontAscent * t.size;
        // The offset is in the text's own units, so it has to be turned and scaled before it is
        // added to the position. The translation is cleared first, or it would count twice. With a
        // scale of 2, a left of 10 moves x by 20.
        Matrix lin = xf.matrix();
        lin.e = lin.f = 0;
        lin.apply(left, top);
        xf.x += left;
        xf.y += top;
        return t;
    }

    // Gives each object an id by which its element can be picked out for drawing. An existing id
    // is kept, since references may use it; otherwise one is made from the element's index and
    // lengthened until it clashes with none in the document.
    void assignId(const XmlNode& n) {
        if (n.attr("id")) {
            sc.ids[static_cast<std::size_t>(n.index)] = *n.attr("id");
            return;
        }
        std::string id = "artc-" + std::to_string(n.index);
        while (doc.byId(id))
            id += "_";
        sc.ids[static_cast<std::size_t>(n.index)] = id;
    }

    // Builds the object for a named element or the root. The three "around" arguments collect the
    // transform, opacity and hidden state of the plain groups between it and its parent object;
    // those groups get no node of their own, so their effect has to be folded in here.
    ObjNode named(const XmlNode& n, const Matrix& around, double alphaAround, bool hiddenAround) {
        ObjNode o;
        o.elem = &n;
        assignId(n);
        if (!n.parent) {
            o.name = sc.name;
            group(n, o);
            return o;
        }
        o.name = *n.attr("data-name");
        if (const std::string* t = n.attr("transform")) {
            try {
                o.xf = parseNodeTransform(*t);
            } catch (const std::invalid_argument& e) {
                doc.fail(n, std::string("bad transform on a named object: ") + e.what());
            }
        }
        // Must come before the surrounding transform is applied, because textField shifts the
        // position in the units of the element's own transform.
        if (n.isSvg("text")) o.text = textField(n, o.xf);
        // For a pure move it is enough to shift the position, which leaves the object's own
        // rotation and scale exactly as written instead of recomputing them from a matrix.
        if (around.isTranslation()) {
            o.xf.x += around.e;
            o.xf.y += around.f;
        } else {
            // The product need not be expressible as move, turn and scale. A group with scale(2,1)
            // around an object rotated by 45 degrees gives a skew, and decompose then has no
            // result.
            auto d = decompose(around * o.xf.matrix());
            if (!d)
                doc.fail(n, "the transforms of the groups around it skew it; a named object "
                            "can only be moved, turned and scaled");
            o.xf = *d;
        }
        o.alpha = opacityOf(doc, n) * alphaAround;
        o.visible = !hiddenAround && !hiddenAttr(n);
        if (const std::string* m = n.attr("data-mouse")) o.mouseEnabled = *m != "off";
        // A text field gets no pieces; its content travels in the node as text.
        if (o.text) return o;
        if (!n.isSvg("g")) {
            // A single shape is drawn whole, so the list of shown parts stays empty. It has no
            // entries in parts() either, so editsFor removes nothing from it.
            sc.pieces.push_back(Piece{&n, {}, nullptr});
            // Pieces are referred to by index, because pointers into the vector would become
            // invalid as it grows.
            o.states.push_back(static_cast<int>(sc.pieces.size()) - 1);
            return o;
        }
        group(n, o);
        return o;
    }

    // A filter, clip or mask acts on a group's combined picture, which no longer exists once its
    // content is split into separately drawn pieces. The root is let through as a holder although
    // it is not a <g>.
    void checkHolder(const XmlNode& n) {
        if (!n.isSvg("g") && n.parent) doc.fail(n, "only a <g> may hold named objects");
        if (hasEffect(n))
            doc.fail(n, "a group holding named objects cannot have a filter, clip-path or mask; "
                        "put it on the paint inside");
    }

    struct Child {
        ObjNode node;
        const XmlNode* elem;
    };
    using Run = std::vector<const XmlNode*>;

    // Divides an object's content into pieces and child objects. If a direct child has data-state,
    // each state becomes one piece; otherwise neighbouring unnamed paint is gathered into runs
    // between the named children.
    void group(const XmlNode& n, ObjNode& o) {
        if (holdsNamed(n)) checkHolder(n);
        // Names must be unique within one object, including those found inside its plain groups.
        // The same name may appear again under another object.
        std::map<std::string, int> seen; // name -> line
        auto admit = [&](const XmlNode& el) {
            const std::string& nm = *el.attr("data-name");
            auto [it, fresh] = seen.emplace(nm, el.line);
            if (!fresh)
                doc.fail(el, "the name " + q(nm) + " is used twice in " + q(o.name) +
                                 " (first at line " + std::to_string(it->second) + ")");
            parts(n).push_back(&el);
        };
        auto kids = n.elements();
        bool hasStates = std::any_of(kids.begin(), kids.end(),
                                     [](const XmlNode* k) { return k->attr("data-state"); });
        if (hasStates) {
            int expected = 1;
            bool namedSeen = false;
            // Named children may sit in plain groups after the states, but no paint may.
            auto holder = [&](auto&& self, const XmlNode& h, const Matrix& m, double a,
                              bool hid) -> void {
                // Goes down through plain groups that hold named objects, multiplying transforms
                // and opacities on the way so that each named child receives the total of the
                // groups around it.
                checkHolder(h);
                for (const XmlNode* k : h.elements()) {
                    if (isNonRendering(*k)) continue;
                    if (isNamed(*k)) {
                        admit(*k);
                        o.children.push_back(named(*k, m, a, hid));
                    } else if (holdsNamed(*k)) {
                        self(self, *k, m * matrixOf(*k), a * opacityOf(doc, *k),
                             hid || hiddenAttr(*k));
                    } else {
                        doc.fail(*k, "paint outside the states of " + q(o.name) +
                                         ": put it in every state or in a named child");
                    }
                }
            };
            for (const XmlNode* k : kids) {
                if (isNonRendering(*k)) continue;
                if (const std::string* st = k->attr("data-state")) {
                    // Once a named child, or a group holding one, has been met, no further state
                    // may follow.
                    if (namedSeen)
                        doc.fail(*k,
                                 "the states of " + q(o.name) + " come before its named children");
                    auto v = number(*st);
                    if (!v || *v != std::floor(*v) || *v < 1)
                        doc.fail(*k, "data-state is a number 1, 2, ...");
                    // States have to be numbered 1, 2, 3 in document order, so a state's position
                    // in o.states is its number less one. The sequence 1, 3 is reported as a gap
                    // and 1, 1 as a repeat.
                    if (*v != expected)
                        doc.fail(*k, *v > expected
                                         ? "state numbering gap in " + q(o.name) +
                                               ": expected data-state=\"" +
                                               std::to_string(expected) + "\""
                                         : "state " + *st + " of " + q(o.name) +
                                               " comes again: number the states 1, 2, ... "
                                               "in document order");
                    ++expected;
                    // Naming the state in the piece lets editsFor make it visible, so a state that
                    // was hidden while editing is still drawn.
                    sc.pieces.push_back(Piece{&n, {k}, k});
                    o.states.push_back(static_cast<int>(sc.pieces.size()) - 1);
                    parts(n).push_back(k);
                } else if (isNamed(*k)) {
                    namedSeen = true;
                    admit(*k);
                    o.children.push_back(named(*k, {}, 1, false));
                } else if (holdsNamed(*k)) {
                    namedSeen = true;
                    holder(holder, *k, matrixOf(*k), opacityOf(doc, *k), hiddenAttr(*k));
                } else {
                    doc.fail(*k, "paint outside the states of " + q(o.name) +
                                     ": put it in every state or in a named child");
                }
            }
            return;
        }

        // Keeps document order, which is painting order in SVG. Paint A and B, named C, then paint
        // D gives a run of A and B, the child C and a run of D.
        std::vector<std::variant<Run, Child>> entries;
        Run run;
        auto flush = [&] {
            // The standard leaves a moved-from vector in an unspecified state, so it is cleared
            // before reuse.
            if (!run.empty()) entries.emplace_back(std::move(run));
            run.clear();
        };
        auto walk = [&](auto&& self, const XmlNode& el, const Matrix& m, double a,
                        bool hid) -> void {
            for (const XmlNode* k : el.elements()) {
                if (isNonRendering(*k)) continue;
                if (isNamed(*k)) {
                    flush();
                    admit(*k);
                    entries.emplace_back(Child{named(*k, m, a, hid), k});
                } else if (holdsNamed(*k)) {
                    checkHolder(*k);
                    self(self, *k, m * matrixOf(*k), a * opacityOf(doc, *k), hid || hiddenAttr(*k));
                } else {
                    // Paint inside a plain group joins the current run without that group's
                    // transform. The group lies below the owner, where editsFor leaves transforms
                    // alone, so the transform still applies when the piece is drawn.
                    run.push_back(k);
                    parts(n).push_back(k);
                }
            }
        };
        walk(walk, n, Matrix{}, 1, false);
        // Stores paint that follows the last named child; without this it would be lost.
        flush();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (auto* r = std::get_if<Run>(&entries[i])) {
                sc.pieces.push_back(Piece{&n, std::move(*r), nullptr});
                int idx = static_cast<int>(sc.pieces.size()) - 1;
                // Only paint that comes before all named children becomes the object's own
                // picture. If the object starts with a named child, o.states stays empty.
                if (i == 0) {
                    o.states.push_back(idx);
                } else {
                    // Later paint goes into a nameless child, so that it keeps its place between
                    // the named ones. Its piece still has the enclosing element as owner and is
                    // drawn in that element's units.
                    ObjNode anon;
                    anon.states.push_back(idx);
                    o.children.push_back(std::move(anon));
                }
            } else {
                o.children.push_back(std::move(std::get<Child>(entries[i]).node));
            }
        }
    }

    // Unlike the transform of a named object, this may be any SVG transform list, as it is used as
    // a matrix. The check has already parsed it, so no exception is expected here.
    static Matrix matrixOf(const XmlNode& n) {
        const std::string* t = n.attr("transform");
        return t ? parseTransformList(*t) : Matrix{};
    }
};

// Which elements some href="#id" or url(#id) names, and which hold one.
void markReferences(const XmlDoc& doc, Scene& sc) {
    auto count = static_cast<std::size_t>(doc.elementCount());
    sc.referenced.assign(count, 0);
    sc.referencedBelow.assign(count, 0);
    // An id that is not found is skipped. The scan also enters metadata and editor data, which the
    // check leaves out, so an unknown id can turn up here without an error.
    auto mark = [&](std::string_view id) {
        if (const XmlNode* t = doc.byId(id)) sc.referenced[static_cast<std::size_t>(t->index)] = 1;
    };
    auto scan = [&](auto&& self, const XmlNode& n) -> void {
        for (const Attr& a : n.attrs) {
            std::string_view v = a.value;
            // The namespace of href is not tested. Marking too much is harmless: an extra element
            // is merely kept in the document.
            if (a.local == "href" && v.starts_with("#")) mark(v.substr(1));
            for (std::size_t pos = v.find("url("); pos != std::string_view::npos;
                 pos = v.find("url(", pos + 4)) {
                std::size_t close = v.find(')', pos);
                if (close == std::string_view::npos) break;
                std::string ref(v.substr(pos + 4, close - pos - 4));
                ref.erase(std::remove_if(ref.begin(), ref.end(),
                                         [](char c) { return c == '"' || c == '\'' || c == ' '; }),
                          ref.end());
                if (ref.starts_with("#")) mark(ref.substr(1));
            }
        }
        for (const auto& c : n.children)
            if (!c->isText) self(self, *c);
    };
    scan(scan, doc.root());
    // An element counts as holding a reference target if it is one itself. The loop does not stop
    // at the first hit, because each descendant needs its own entry.
    auto below = [&](auto&& self, const XmlNode& n) -> bool {
        bool any = sc.referenced[static_cast<std::size_t>(n.index)];
        for (const auto& c : n.children)
            if (!c->isText && self(self, *c)) any = true;
        sc.referencedBelow[static_cast<std::size_t>(n.index)] = any;
        return any;
    };
    below(below, doc.root());
}

} // namespace

bool isNonRendering(const XmlNode& n) {
    return n.isText || isEditorData(n) || (n.ns == kSvgNs && kNonRendering.count(n.local));
}

// Filled for the root and for named objects only; for other elements the result is empty, even if
// they have an id attribute.
std::string Scene::idOf(const XmlNode& n) const {
    return ids[static_cast<std::size_t>(n.index)];
}

const std::vector<const XmlNode*>& Scene::partsOf(const XmlNode& owner) const {
    return parts[static_cast<std::size_t>(owner.index)];
}

// Returns one Edit per element, found by index; an entry left at its defaults stands for no
// change. The document itself is not touched, so the edits of different pieces are independent of
// each other.
std::vector<Edit> Scene::editsFor(const Piece& p) const {
    std::vector<Edit> e(static_cast<std::size_t>(doc->elementCount()));
    auto at = [&](const XmlNode* n) -> Edit& { return e[static_cast<std::size_t>(n->index)]; };
    auto idx = [](const XmlNode* n) { return static_cast<std::size_t>(n->index); };
    std::vector<char> onPath(e.size(), 0);
    // From the owner up to the root, transform, opacity and hiding are lifted. The piece is thus
    // drawn in the owner's local units and at full strength, while the ObjNode carries placement,
    // alpha and visibility.
    for (const XmlNode* a = p.owner; a; a = a->parent) {
        at(a).dropTransform = at(a).dropOpacity = at(a).unhide = true;
        onPath[idx(a)] = 1;
    }
    if (!p.owner->attr("id")) at(p.owner).setId = idOf(*p.owner);
    // Only the owner's subtree is drawn: leave out everything else that nothing refers to,
    // which keeps librsvg's work small in large files.
    auto prune = [&](auto&& self, const XmlNode& n) -> void {
        for (const XmlNode* c : n.elements()) {
            // Ancestors of the owner are searched for things to remove, but the owner's own
            // content is left to the loop over its parts below.
            if (onPath[idx(c)]) {
                if (c != p.owner) self(self, *c);
            } else if (!referenced[idx(c)]) {
                if (referencedBelow[idx(c)])
                    self(self, *c);
                else
                    at(c).drop = true;
            }
        }
    };
    // When the root is the owner, the whole document is its subtree and nothing lies outside it.
    if (p.owner->parent) prune(prune, doc->root());
    for (const XmlNode* part : partsOf(*p.owner)) {
        if (std::find(p.shown.begin(), p.shown.end(), part) != p.shown.end()) continue;
        // A part that contains a reference target can only be hidden, since dropping it would
        // break the reference from the paint that is shown.
        if (referencedBelow[idx(part)])
            at(part).hide = true;
        else
            at(part).drop = true;
    }
    if (p.state) at(p.state).unhide = true;
    return e;
}

std::vector<std::pair<std::string, std::string>> Scene::rootAttrs(double x, double y, double w,
                                                                  double h) {
    // Width and height equal the size of the view box, so one user unit is one pixel before any
    // scaling.
    return {{"width", fmt(w)},
            {"height", fmt(h)},
            {"viewBox", fmt(x) + " " + fmt(y) + " " + fmt(w) + " " + fmt(h)}};
}

Scene buildScene(const XmlDoc& doc, const std::string& name) {
    // Must come first: the builder reads names, states and transforms on the assumption that these
    // rules hold.
    Checker{doc}.check(doc.root(), {});
    Scene sc;
    // The Scene keeps pointers to the document and its elements, so the document must outlive it
    // and stay in place.
    sc.doc = &doc;
    sc.name = name;
    const XmlNode& root = doc.root();
    if (const std::string* vb = root.attr("viewBox")) {
        std::string s = *vb;
        // A view box may separate its numbers with commas or blanks; sscanf is given blanks alone.
        std::replace(s.begin(), s.end(), ',', ' ');
        double v[4];
        int used = 0;
        // %n stores how many characters were read and is not counted in the result, so comparing
        // it with the length catches trailing text. "0 0 24 24" reads 9 of 9 characters, while "0
        // 0 24 24 x" stops short and fails.
        if (std::sscanf(s.c_str(), "%lf %lf %lf %lf %n", &v[0], &v[1], &v[2], &v[3], &used) != 4 ||
            static_cast<std::size_t>(used) != s.size() || v[2] <= 0 || v[3] <= 0)
            doc.fail(root, "bad viewBox " + q(*vb));
        sc.vx = v[0];
        sc.vy = v[1];
        sc.vw = v[2];
        sc.vh = v[3];
    } else {
        // Without a view box the picture takes its size from width and height, and the origin
        // keeps the defaults of Scene. "64px" gives 64, while other units such as "10cm" are
        // refused.
        const std::string* w = root.attr("width");
        const std::string* h = root.attr("height");
        auto wv = w ? number(*w, true) : std::nullopt;
        auto hv = h ? number(*h, true) : std::nullopt;
        if (!wv || !hv || *wv <= 0 || *hv <= 0)
            doc.fail(root, "give the picture a viewBox (or width and height in units)");
        sc.vw = *wv;
        sc.vh = *hv;
    }
    auto count = static_cast<std::size_t>(doc.elementCount());
    // Both vectors get their full size now, because the builder writes to them by element index
    // without growing them.
    sc.ids.resize(count);
    sc.parts.resize(count);
    markReferences(doc, sc);
    Builder b{doc, sc, std::vector<char>(count, 0)};
    // Has to run before named(), which decides by these marks whether a group is walked into or
    // drawn as paint.
    b.markNamed(root);
    sc.root = b.named(root, {}, 1, false);
    return sc;
}

} // namespace artc
