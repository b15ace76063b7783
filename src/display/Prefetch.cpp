#include "display/Prefetch.h"

#include "display/Library.h"
#include "display/Picture.h"

#include <algorithm>
#include <exception>

namespace display {

namespace {

ImagePrefetcher* current = nullptr;

void ask(const Library& lib, const Manifest& m, const StateArt& s) {
    if (s.atlas < 0 || s.aw <= 0 || s.ah <= 0) return;
    auto file = lib.atlasPath(m, s.atlas);
    if (file.empty()) return;
    current->prefetch(file, s.image, std::size_t(s.aw) * std::size_t(s.ah) * 4);
}

void shown(const Library& lib, const DisplayObject& o) {
    // What the renderer leaves out: hidden objects and those too faint to show.
    if (!o.visible || o.alpha < 0.5 / 255) return;
    if (auto* p = dynamic_cast<const Picture*>(&o); p && p->asset())
        if (const StateArt* s = p->art()) ask(lib, *p->asset(), *s);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        shown(lib, o.childAt(i));
}

// A picture's root is shown whatever its authored visibility (Library::create does so).
void built(const Library& lib, const Manifest& m, const NodeSpec& n, bool everyState,
           bool root = false) {
    if (everyState) {
        for (const StateArt& s : n.states)
            ask(lib, m, s);
    } else {
        if (!n.visible && !root) return;
        if (!n.states.empty() && n.alpha >= 0.5 / 255) ask(lib, m, n.states.front());
    }
    for (const NodeSpec& c : n.children)
        built(lib, m, c, everyState);
}

} // namespace

void setImagePrefetcher(ImagePrefetcher* p) {
    current = p;
}

ImagePrefetcher* imagePrefetcher() {
    return current;
}

void prefetchShown(const DisplayObject& o) {
    if (current) shown(Library::main(), o);
}

void prefetchPicture(const std::string& name, bool everyState) {
    Library& lib = Library::main();
    if (!current || !lib.has(name)) return;
    try {
        auto m = lib.load(name);
        // What shows first goes first: a budget may leave out the rest.
        built(lib, *m, m->root, false, true);
        if (everyState) built(lib, *m, m->root, true, true);
    } catch (const std::exception&) {
        // A broken picture is traced when it is built; ahead of time it is simply not fetched.
    }
}

void prefetchPart(const std::string& pictureAndPath) {
    Library& lib = Library::main();
    const auto slash = pictureAndPath.find('/');
    const std::string name = pictureAndPath.substr(0, slash);
    if (!current || slash == std::string::npos || !lib.has(name)) return;
    try {
        auto m = lib.load(name);
        const NodeSpec* n = &m->root;
        for (std::size_t at = slash + 1; n && at <= pictureAndPath.size();) {
            std::size_t end = std::min(pictureAndPath.find('/', at), pictureAndPath.size());
            const std::string part = pictureAndPath.substr(at, end - at);
            const NodeSpec* next = nullptr;
            for (const NodeSpec& c : n->children)
                if (c.name == part) next = &c;
            n = next;
            at = end + 1;
        }
        if (n) built(lib, *m, *n, false);
    } catch (const std::exception&) {
        // As for prefetchPicture: traced when it is built.
    }
}

} // namespace display
