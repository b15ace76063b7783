/*
 * Parses an SVG with libxml2, copies it into a tree of its own, and writes that tree back as XML
 * with changes applied on the way out. Loading numbers the elements in document order, and that
 * number is what later picks an element's entry in the edit list, so the tree itself is not
 * altered for a render. Ids are gathered during the copy and sorted afterwards, which both exposes
 * duplicates and allows binary search. Style attributes are split by one shared parser, used for
 * property lookup and for filtering declarations while writing.
 */
#include "Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>

namespace artc {

namespace {

std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// libxml2 uses null for absent strings, such as the prefix of a default namespace declaration;
// they become empty here.
std::string str(const xmlChar* s) {
    return s ? reinterpret_cast<const char*>(s) : "";
}

// Replaces libxml2's default handler, which prints to stderr; load() puts the parser's last error
// into its exception instead.
void silence(void*, const char*, ...) {}

} // namespace

const std::string* XmlNode::attr(std::string_view name) const {
    for (const Attr& a : attrs)
        if (a.ns.empty() && a.local == name) return &a.value;
    return nullptr;
}

// When an element has both forms, the one that comes first among its attributes is returned.
const std::string* XmlNode::href() const {
    for (const Attr& a : attrs)
        if (a.local == "href" && (a.ns.empty() || a.ns == kXlinkNs)) return &a.value;
    return nullptr;
}

std::optional<std::string> XmlNode::prop(std::string_view name) const {
    if (const std::string* style = attr("style")) {
        // The loop runs on after a match so that the last declaration wins, as in CSS:
        // "fill:red;fill:blue" gives blue. Values inherited from ancestors are not looked up here.
        std::optional<std::string> found;
        for (auto& [k, v] : parseStyle(*style))
            if (k == name) found = v;
        if (found) return found;
    }
    if (const std::string* a = attr(name)) return trim(*a);
    return std::nullopt;
}

std::vector<const XmlNode*> XmlNode::elements() const {
    std::vector<const XmlNode*> out;
    for (const auto& c : children)
        if (!c->isText) out.push_back(c.get());
    return out;
}

std::string describe(const XmlNode& n) {
    std::string s = "<" + n.qname;
    for (const char* key : {"data-name", "id", "data-state"})
        if (const std::string* v = n.attr(key)) s += std::string(" ") + key + "=\"" + *v + "\"";
    return s + ">";
}

std::vector<std::pair<std::string, std::string>> parseStyle(std::string_view style) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t pos = 0;
    while (pos < style.size()) {
        std::size_t end = style.find(';', pos);
        if (end == std::string_view::npos) end = style.size();
        std::string_view decl = style.substr(pos, end - pos);
        pos = end + 1;
        std::size_t colon = decl.find(':');
        // A piece without a colon is skipped, which also covers the empty piece in ";;". Only the
        // first colon splits, so a value may hold more of them.
        if (colon == std::string_view::npos) continue;
        std::string key = lower(trim(decl.substr(0, colon)));
        std::string value = trim(decl.substr(colon + 1));
        // Cutting the suffix lets callers compare bare values: " Fill : red !important" becomes
        // "fill" and "red".
        if (std::size_t imp = value.find("!important"); imp != std::string::npos)
            value = trim(std::string_view(value).substr(0, imp));
        if (!key.empty()) out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

// Copies libxml2 nodes recursively into the document being loaded. Each node is heap-allocated and
// held by its parent, so the raw pointers kept as parent links and in the id list stay valid while
// the vectors grow.
struct XmlBuilder {
    XmlDoc& doc;

    std::unique_ptr<XmlNode> build(xmlNode* x, XmlNode* parent) {
        auto n = std::make_unique<XmlNode>();
        n->parent = parent;
        n->local = str(x->name);
        if (x->ns) {
            n->ns = str(x->ns->href);
            n->qname = x->ns->prefix ? str(x->ns->prefix) + ":" + n->local : n->local;
        } else {
            n->qname = n->local;
        }
        for (xmlNs* d = x->nsDef; d; d = d->next)
            n->nsDecls.emplace_back(str(d->prefix), str(d->href));
        for (xmlAttr* a = x->properties; a; a = a->next) {
            Attr at;
            at.local = str(a->name);
            if (a->ns) {
                at.ns = str(a->ns->href);
                at.qname = a->ns->prefix ? str(a->ns->prefix) + ":" + at.local : at.local;
            } else {
                at.qname = at.local;
            }
            // libxml2 returns an allocated copy, which has to go back through xmlFree once str()
            // has copied it.
            xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNode*>(a));
            at.value = str(v);
            xmlFree(v);
            n->attrs.push_back(std::move(at));
        }
        n->line = static_cast<int>(xmlGetLineNo(x));
        // The number is taken before the children are built, so a parent precedes its descendants
        // and count_ ends as the number of elements. Text nodes take none and keep the default 0,
        // which is also the root's, so check isText before using an index.
        n->index = doc.count_++;
        if (const std::string* id = n->attr("id")) doc.ids_.emplace_back(*id, n.get());
        // Comments, processing instructions and other node kinds are left out of the tree, and so
        // out of whatever is written from it.
        for (xmlNode* c = x->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE) {
                n->children.push_back(build(c, n.get()));
            } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
                auto t = std::make_unique<XmlNode>();
                t->isText = true;
                t->parent = n.get();
                xmlChar* v = xmlNodeGetContent(c);
                t->text = str(v);
                xmlFree(v);
                n->children.push_back(std::move(t));
            }
        }
        return n;
    }
};

XmlDoc XmlDoc::load(const std::filesystem::path& file, const std::string& shownPath) {
    xmlSetGenericErrorFunc(nullptr, silence);
    XmlDoc doc;
    doc.shownPath_ = shownPath;
    doc.file_ = file;
    if (!std::filesystem::is_regular_file(file)) throw Error(shownPath + ": no such file");
    // NONET forbids network access while parsing. NOENT substitutes entities with their content,
    // so the copy meets ordinary nodes instead of entity references, which it would skip.
    xmlDocPtr x = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOENT);
    if (!x) {
        const xmlError* e = xmlGetLastError();
        std::string msg = e && e->message ? trim(e->message) : "cannot read the file";
        int line = e ? e->line : 0;
        throw Error(shownPath + (line ? ":" + std::to_string(line) : "") + ": " + msg);
    }
    xmlNode* r = xmlDocGetRootElement(x);
    if (!r) {
        xmlFreeDoc(x);
        throw Error(shownPath + ": empty document");
    }
    XmlBuilder b{doc};
    doc.root_ = b.build(r, nullptr);
    // The tree holds copies of every string, so the libxml2 document can go now, before the
    // duplicate check below has a chance to throw.
    xmlFreeDoc(x);
    // Sorting puts equal ids next to each other for the check below and gives byId() the order its
    // binary search relies on. Equal ids may land in either order, so the error can name either
    // element first.
    std::sort(doc.ids_.begin(), doc.ids_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < doc.ids_.size(); ++i)
        if (doc.ids_[i].first == doc.ids_[i - 1].first)
            doc.fail(*doc.ids_[i].second, "id \"" + doc.ids_[i].first +
                                              "\" is used twice (also at line " +
                                              std::to_string(doc.ids_[i - 1].second->line) + ")");
    return doc;
}

std::string XmlDoc::where(const XmlNode& n) const {
    return shownPath_ + ":" + std::to_string(n.line) + ": " + describe(n) + ": ";
}

void XmlDoc::fail(const XmlNode& n, const std::string& what) const {
    throw Error(where(n) + what);
}

// lower_bound finds the first id not less than the one asked for, which may be a different id or
// the end; hence both tests before returning.
const XmlNode* XmlDoc::byId(std::string_view id) const {
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id,
                               [](const auto& e, std::string_view k) { return e.first < k; });
    return it != ids_.end() && it->first == id ? it->second : nullptr;
}

namespace {

// In attributes, line breaks and tabs become character references, because an XML parser would
// turn the literal characters into spaces when reading the result back.
void escape(std::string& out, std::string_view s, bool attr) {
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attr ? "&quot;" : "\"";
            break;
        case '\n':
            out += attr ? "&#10;" : "\n";
            break;
        case '\r':
            out += attr ? "&#13;" : "\r";
            break;
        case '\t':
            out += attr ? "&#9;" : "\t";
            break;
        default:
            out += c;
        }
    }
}

// Leaving these properties out is enough to make paint opaque, since the opacities default to 1
// and filter to none.
bool isOpacityProp(std::string_view k) {
    return k == "opacity" || k == "fill-opacity" || k == "stroke-opacity" || k == "stop-opacity" ||
           k == "filter";
}

bool isHiddenValue(std::string_view v) {
    return v == "hidden" || v == "collapse";
}

struct Writer {
    const SerializeOptions& opts;
    const XmlNode* root;
    std::string out;

    void write(const XmlNode& n) {
        if (n.isText) {
            // Text must be handled before the edit lookup: its index of 0 would fetch the root's
            // edit.
            escape(out, n.text, false);
            return;
        }
        static const Edit none;
        const Edit& e = static_cast<std::size_t>(n.index) < opts.edits.size()
                            ? opts.edits[static_cast<std::size_t>(n.index)]
                            : none;
        // Returning here skips the children as well, so their own edits have no effect.
        if (e.drop) return;
        out += '<';
        out += n.qname;
        for (auto& [prefix, uri] : n.nsDecls) {
            out += prefix.empty() ? " xmlns=\"" : " xmlns:" + prefix + "=\"";
            escape(out, uri, true);
            out += '"';
        }
        // Style is collected here and written after the other attributes, so that a hide can join
        // the existing declarations; a second style attribute would make the XML malformed.
        std::string style;
        bool isRoot = &n == root;
        auto put = [&](std::string_view qname, std::string_view value) {
            out += ' ';
            out += qname;
            out += "=\"";
            escape(out, value, true);
            out += '"';
        };
        for (const Attr& a : n.attrs) {
            if (a.ns.empty()) {
                const std::string& k = a.local;
                if (k == "style") {
                    for (auto& [sk, sv] : parseStyle(a.value)) {
                        // Any display declaration goes, whatever its value, so hide can append its
                        // own. With hide set, "fill:red;display:inline" ends up as
                        // "fill:red;display:none;". If both flags are set, hide wins.
                        if ((e.hide || e.unhide) && sk == "display") continue;
                        if (e.unhide && sk == "visibility" && isHiddenValue(sv)) continue;
                        if (e.dropOpacity && sk == "opacity") continue;
                        if (opts.opaque && isOpacityProp(sk)) continue;
                        style += sk + ":" + sv + ";";
                    }
                    continue;
                }
                if (e.hide && k == "display") continue;
                if (e.unhide && k == "display" && a.value == "none") continue;
                if (e.unhide && k == "visibility" && isHiddenValue(a.value)) continue;
                if (e.dropTransform && k == "transform") continue;
                if (e.dropOpacity && k == "opacity") continue;
                if (opts.opaque && isOpacityProp(k)) continue;
                if (isRoot && (k == "preserveAspectRatio" || k == "x" || k == "y")) continue;
                // Attributes about to be replaced are held back here, since the loop further down
                // writes the new ones and no name may appear twice.
                if (isRoot && std::any_of(opts.rootAttrs.begin(), opts.rootAttrs.end(),
                                          [&](const auto& r) { return r.first == k; }))
                    continue;
            }
            put(a.qname, a.value);
        }
        if (isRoot)
            for (auto& [k, v] : opts.rootAttrs)
                put(k, v);
        // An existing id is not removed above, so setId has to stay empty for an element that
        // already has one.
        if (!e.setId.empty()) put("id", e.setId);
        if (e.hide) style += "display:none;";
        if (!style.empty()) put("style", style);
        if (n.children.empty()) {
            out += "/>";
            return;
        }
        out += '>';
        for (const auto& c : n.children)
            write(*c);
        out += "</";
        out += n.qname;
        out += '>';
    }
};

} // namespace

// The output is declared as UTF-8 because libxml2 hands out its strings in that encoding, whatever
// the source file used.
std::string serialize(const XmlDoc& doc, const SerializeOptions& opts) {
    Writer w{opts, &doc.root(), {}};
    w.out.reserve(1 << 16);
    w.out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    w.write(doc.root());
    // A member of a local object is not moved implicitly on return, so std::move avoids copying
    // the whole text.
    return std::move(w.out);
}

} // namespace artc
