#pragma once
// Asking the host to decode pictures' images ahead of need, so that showing them later (a room
// after the exit zoom, the menu under the start-up notice) costs no decode on the main thread.
// Without a host that decodes (headless tests) these do nothing.
#include <cstddef>
#include <filesystem>
#include <string>

namespace display {

class DisplayObject;

class ImagePrefetcher {
  public:
    virtual ~ImagePrefetcher() = default;
    // Decodes image `image` of the atlas `file` (-1: the whole file is one image) on a worker
    // thread; `bytes` is about what it will hold. Called on the main thread.
    virtual void prefetch(const std::filesystem::path& file, int image, std::size_t bytes) = 0;
};
void setImagePrefetcher(ImagePrefetcher* p);
ImagePrefetcher* imagePrefetcher();

// The images `o` shows now: its visible pictures in their current states.
void prefetchShown(const DisplayObject& o);
// The images library picture `name` shows when it is built (its visible objects in state 1),
// or every image of it; loads its manifest. Nothing when there is no such picture.
void prefetchPicture(const std::string& name, bool everyState = false);
// The images one object of a library picture shows when it is built, named "Picture/path/to/it"
// (a part drawn before the rest of its picture is shown); loads the picture's manifest.
void prefetchPart(const std::string& pictureAndPath);

} // namespace display
