#pragma once
// The compiled atlas file (`<Name>.mra`): a table of images, each compressed on its own, so the
// game decodes only the images it shows (never the other language's, never a state not shown)
// and each one in a few milliseconds.
//
// Layout, little-endian:
//   "MRAT" u32 version (1) u32 count u32 0
//   count entries of 32 bytes: u32 w, u32 h, u32 flags (1: every pixel opaque), u32 codec
//     (1: zstd), u64 offset, u64 size (of the compressed bytes, from the file's start)
//   the compressed images
// An image is w x h pixels row after row, each a u32 0xAARRGGBB with straight (not
// premultiplied) colour: SDL's ARGB8888, which the renderer takes without converting.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace display {

struct AtlasImage {
    int w = 0, h = 0;
    bool opaque = false;
    std::uint32_t codec = 0;
    std::uint64_t offset = 0, size = 0;
};

class AtlasFile {
  public:
    static constexpr char kMagic[4] = {'M', 'R', 'A', 'T'};
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::uint32_t kZstd = 1;
    static constexpr std::uint32_t kOpaque = 1;
    static constexpr std::size_t kHeaderSize = 16, kEntrySize = 32;

    // Whether the file starts like an atlas file (other atlases are image files).
    static bool sniff(const std::filesystem::path& file);
    // Reads the table; nullopt with `error` set when the file is missing or damaged.
    static std::optional<AtlasFile> open(const std::filesystem::path& file, std::string& error);

    // Decodes image `i` into `out` (w * h pixels). Safe from several threads at once.
    bool decode(std::size_t i, std::vector<std::uint32_t>& out, std::string& error) const;
    // The same into `count` pixels the caller holds (a texture's, say); `count` must be w * h.
    bool decode(std::size_t i, std::uint32_t* out, std::size_t count, std::string& error) const;

    const std::filesystem::path& path() const { return path_; }
    std::vector<AtlasImage> images;

  private:
    std::filesystem::path path_;
    std::uint64_t fileSize_ = 0;
};

} // namespace display
