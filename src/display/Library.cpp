/*
 * Turns picture names into trees of display objects, reading each manifest from disk only when no
 * live copy is at hand. create() asks load(), which tries the weak cache, then what the preloading
 * thread has read, then the disk; buildNode() then makes the objects below the root. The thread
 * and the calling code share preloaded_ without a lock, so it is touched outside the thread only
 * after finishPreload() has joined it.
 */
#include "display/Library.h"

#include "display/Trace.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace display {

Library& Library::main() {
    static Library lib;
    return lib;
}

namespace {

// Reads and checks one manifest; throws as Library::load does.
std::shared_ptr<const Manifest> readManifest(const std::filesystem::path& dir,
                                             const std::string& name) {
    // Names come from code and data; keep them to plain file names inside the art folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        throw std::runtime_error("bad picture name '" + name + "'");
    auto file = dir / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open manifest");
    std::stringstream ss;
    ss << in.rdbuf();
    auto m = std::make_shared<Manifest>(parseManifest(ss.str(), file.string()));
    // A missing atlas file is reported here, with the manifest that needs it, rather than later
    // when the picture is drawn. Only its existence is checked, not its contents.
    for (std::size_t i = 0; i < m->atlases.size(); ++i)
        if (!std::filesystem::exists(dir / m->atlases[i]))
            throw std::runtime_error((dir / m->atlases[i]).string() +
                                     ": atlas missing (needed by " + file.string() + ")");
    return m;
}

} // namespace

Library::~Library() {
    finishPreload();
}

void Library::finishPreload() {
    // Joining makes the thread's writes visible here and leaves preloader_ free to be assigned;
    // assigning to or destroying a std::thread that is still joinable terminates the program.
    if (preloader_.joinable()) preloader_.join();
    preloading_.clear();
}

void Library::clearCache() {
    finishPreload();
    preloaded_.clear();
    cache_.clear();
    recent_.clear();
}

void Library::setDirectory(std::filesystem::path dir) {
    // The cache is keyed by name alone, so manifests of the old folder would otherwise answer for
    // the new one.
    clearCache();
    dir_ = std::move(dir);
}

void Library::preload(std::vector<std::string> names) {
    finishPreload();
    preloaded_.clear();
    // A manifest that is still alive is not read again; an expired entry counts as absent.
    std::erase_if(names, [this](const std::string& n) {
        auto it = cache_.find(n);
        return it != cache_.end() && !it->second.expired();
    });
    if (names.empty()) return;
    preloading_ = names;
    preloader_ = std::thread([this, dir = dir_, names = std::move(names)] {
        for (const auto& n : names) {
            try {
                preloaded_[n] = readManifest(dir, n);
            } catch (const std::exception&) {
                // load() reads it again and says what is wrong.
            }
        }
    });
}

bool Library::has(const std::string& name) const {
    return cache_.count(name) || std::filesystem::exists(dir_ / (name + ".json"));
}

std::shared_ptr<const Manifest> Library::load(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end())
        if (auto m = it->second.lock()) return m;
    // Being read ahead: wait for it. (What the thread has read is looked at only once it is done.)
    if (std::find(preloading_.begin(), preloading_.end(), name) != preloading_.end())
        finishPreload();
    std::shared_ptr<const Manifest> m;
    // A thread not yet joined here is reading other names, so preloaded_ is left alone and this
    // manifest comes from disk. After finishPreload() above, joinable() is false and the lookup is
    // allowed.
    auto it = preloader_.joinable() ? preloaded_.end() : preloaded_.find(name);
    if (it != preloaded_.end()) {
        m = std::move(it->second);
        preloaded_.erase(it);
    } else {
        m = readManifest(dir_, name);
    }
    cache_[name] = m;
    // Only a fresh load enters recent_; a cache hit does not move a manifest to the back. The
    // ninth load drops the oldest, and the sweep below then removes its cache entry unless
    // something else still holds it.
    recent_.push_back(m);
    if (recent_.size() > kRecent) recent_.pop_front();
    std::erase_if(cache_, [](const auto& kv) { return kv.second.expired(); });
    return m;
}

std::filesystem::path Library::atlasPath(const Manifest& m, int atlas) const {
    if (atlas < 0 || static_cast<std::size_t>(atlas) >= m.atlases.size()) return {};
    return dir_ / m.atlases[static_cast<std::size_t>(atlas)];
}

std::unique_ptr<DisplayObject> buildNode(const std::shared_ptr<const Manifest>& asset,
                                         const NodeSpec& node) {
    std::unique_ptr<DisplayObject> obj;
    // Text decides the kind of object: a node with both text and states becomes a TextField.
    if (node.text) {
        auto tf = std::make_unique<TextField>(*node.text, node.name);
        tf->x = node.x;
        tf->y = node.y;
        tf->scaleX = node.scaleX;
        tf->scaleY = node.scaleY;
        tf->rotation = node.rotation;
        tf->alpha = node.alpha;
        tf->visible = node.visible;
        obj = std::move(tf);
    } else {
        obj = std::make_unique<Picture>(asset, &node);
    }
    for (const auto& c : node.children)
        obj->addChild(buildNode(asset, c));
    return obj;
}

std::unique_ptr<Picture> Library::create(const std::string& name) {
    try {
        auto m = load(name);
        auto root = std::make_unique<Picture>(m, &m->root);
        root->name = name;
        // The root's own position and visibility in the manifest are overridden, so a new picture
        // starts visible at its parent's origin.
        root->x = root->y = 0;
        root->visible = true;
        for (const auto& c : m->root.children)
            root->addChild(buildNode(m, c));
        return root;
    } catch (const std::exception& e) {
        trace("Missing picture " + name + ": " + e.what());
        return std::make_unique<Picture>(name);
    }
}

} // namespace display
