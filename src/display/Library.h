#pragma once
#include "display/Manifest.h"
#include "display/Picture.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace display {

// Pictures by name from the compiled art (one manifest per picture, `<dir>/<Name>.json`).
// Manifests load on first use and stay while a picture made from them lives; the last few
// loaded stay besides (a room's is loaded ahead of the room). Rooms passed do not pile up.
class Library {
  public:
    static Library& main();

    void setDirectory(std::filesystem::path dir);
    const std::filesystem::path& directory() const { return dir_; }

    bool has(const std::string& name) const;
    // Throws std::runtime_error naming the file when the manifest is missing or corrupt.
    std::shared_ptr<const Manifest> load(const std::string& name);
    // Reads and parses these manifests on a thread of their own, so that loading them later
    // (building a room whose exit zoom is running) costs nothing. Those that fail are left to
    // load(), which reports them. Replaces what an earlier call read and nothing took.
    void preload(std::vector<std::string> names);
    // The picture as a tree of named objects; a missing or broken one gives an empty picture
    // of that name and a trace line, never a failure.
    std::unique_ptr<Picture> create(const std::string& name);
    // The file an atlas of a loaded manifest lives in.
    std::filesystem::path atlasPath(const Manifest& m, int atlas) const;
    void clearCache();
    ~Library();
    // Manifests kept though no picture holds them.
    static constexpr std::size_t kRecent = 8;

  private:
    std::filesystem::path dir_;
    std::map<std::string, std::weak_ptr<const Manifest>> cache_;
    std::deque<std::shared_ptr<const Manifest>> recent_; // newest last
    // The preloading thread and what it has read (only it writes `preloaded_` while it runs).
    void finishPreload();
    std::thread preloader_;
    std::vector<std::string> preloading_;
    std::map<std::string, std::shared_ptr<const Manifest>> preloaded_;
};

// Builds display objects for a manifest node and everything below it.
std::unique_ptr<DisplayObject> buildNode(const std::shared_ptr<const Manifest>& asset,
                                         const NodeSpec& node);

// Looks up an object a scene's code needs; throws naming the scene and the object when absent,
// so a renamed or missing instance fails the room's build test rather than a player's game.
template <class T = DisplayObject> T& need(const DisplayObject& scene, const std::string& path) {
    auto* o = dynamic_cast<T*>(scene.find(path));
    if (!o) {
        // A view's art carries no name of its own: the view's says which scene it is.
        const auto& who = scene.name.empty() && scene.parent() ? scene.parent()->name : scene.name;
        throw std::runtime_error("scene '" + who + "' has no object '" + path +
                                 "' of the needed kind");
    }
    return *o;
}

} // namespace display
