#include "display/Prefetch.h"

#include "display/Library.h"
#include "display/Picture.h"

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

} // namespace display
