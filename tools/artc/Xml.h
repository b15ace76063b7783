// A small read-only element tree of an SVG file, and its serialisation with per-render edits.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace artc {

// Every failure artc reports; the message already names the file and the element.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kSvgNs = "http://www.w3.org/2000/svg";
inline constexpr std::string_view kXlinkNs = "http://www.w3.org/1999/xlink";

struct Attr {
    std::string qname; // as written, with its prefix
    std::string ns;    // namespace URI, empty for plain attributes
    std::string local;
    std::string value;
};

struct XmlNode {
    bool isText = false;
    std::string text; // text nodes only

    std::string qname; // elements: name as written
    std::string ns;    // elements: namespace URI
    std::string local;
    std::vector<Attr> attrs;
    std::vector<std::pair<std::string, std::string>> nsDecls; // prefix ("" = default), URI
    std::vector<std::unique_ptr<XmlNode>> children;
    XmlNode* parent = nullptr;
    int line = 0;
    int index = 0; // document order among elements

    bool isSvg(std::string_view name) const { return !isText && ns == kSvgNs && local == name; }
    // A plain (namespace-less) attribute, or nullptr.
    const std::string* attr(std::string_view name) const;
    // An href, plain or xlink.
    const std::string* href() const;
    // The element's own value of a presentation property: the style attribute wins over the
    // presentation attribute.
    std::optional<std::string> prop(std::string_view name) const;
    std::vector<const XmlNode*> elements() const;
};

// "<g data-name="door">" style description used in error messages.
std::string describe(const XmlNode& n);

// Declarations of a style attribute, in order; names lower-case, values trimmed.
std::vector<std::pair<std::string, std::string>> parseStyle(std::string_view style);

class XmlDoc {
  public:
    // Parses `file`; `shownPath` is how errors name it.
    static XmlDoc load(const std::filesystem::path& file, const std::string& shownPath);

    const XmlNode& root() const { return *root_; }
    const std::string& path() const { return shownPath_; }
    const std::filesystem::path& file() const { return file_; }
    // An error prefix "file:line: <elem>: ".
    std::string where(const XmlNode& n) const;
    [[noreturn]] void fail(const XmlNode& n, const std::string& what) const;

    const XmlNode* byId(std::string_view id) const;
    int elementCount() const { return count_; }

  private:
    std::unique_ptr<XmlNode> root_;
    std::string shownPath_;
    std::filesystem::path file_;
    std::vector<std::pair<std::string, const XmlNode*>> ids_; // sorted
    int count_ = 0;
    friend struct XmlBuilder;
};

// What one render changes in the document on its way to librsvg.
struct Edit {
    bool hide = false;   // display:none
    bool unhide = false; // drop display:none / visibility:hidden
    bool dropTransform = false;
    bool dropOpacity = false;
    bool drop = false; // leave the element and its content out
    std::string setId; // give the element this id (when it has none)
};

struct SerializeOptions {
    // Edits by element index (size = element count, or empty for none).
    std::vector<Edit> edits;
    // Force every opacity to 1 and drop filters everywhere (hit-mask renders).
    bool opaque = false;
    // Root attributes to replace (width, height, viewBox); preserveAspectRatio is dropped.
    std::vector<std::pair<std::string, std::string>> rootAttrs;
};

std::string serialize(const XmlDoc& doc, const SerializeOptions& opts);

} // namespace artc
