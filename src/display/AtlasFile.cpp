/*
 * Reads an atlas of zstd-compressed images. open() loads only the header and the image table and
 * checks each entry against the file size; decode() later reopens the file by its stored path and
 * unpacks one image. The file therefore has to stay in place and unchanged while the object is
 * used. Failures come back as false or an empty optional, with a message in error.
 */
#include "display/AtlasFile.h"

#include <zstd.h>

#include <cstring>
#include <fstream>

namespace display {

namespace {

// Assembles the value from the lowest byte up, whatever the byte order of the machine: 01 02 00 00
// gives 1 + 2 * 256 = 513.
std::uint32_t u32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint64_t u64(const unsigned char* p) {
    return std::uint64_t(u32(p)) | std::uint64_t(u32(p + 4)) << 32;
}

// The largest image a file may declare: 16384 x 16384, as far as the art compiler renders.
constexpr std::uint32_t kMaxSide = 16384;

} // namespace

bool AtlasFile::sniff(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, 4) && std::memcmp(magic, kMagic, 4) == 0;
}

std::optional<AtlasFile> AtlasFile::open(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = file.string() + ": cannot open atlas";
        return std::nullopt;
    }
    AtlasFile a;
    a.path_ = file;
    // The stream was opened at its end, so the position is the file size.
    a.fileSize_ = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char head[kHeaderSize];
    // A file shorter than the header fails here, which keeps the subtraction of kHeaderSize below
    // from wrapping.
    if (!in.read(reinterpret_cast<char*>(head), kHeaderSize) || std::memcmp(head, kMagic, 4) != 0) {
        error = file.string() + ": not an atlas file";
        return std::nullopt;
    }
    if (u32(head + 4) != kVersion) {
        error = file.string() + ": unsupported atlas version " + std::to_string(u32(head + 4));
        return std::nullopt;
    }
    std::uint32_t count = u32(head + 8);
    // Dividing the space that is left avoids overflow in count * kEntrySize and bounds the
    // allocation below by the real file size.
    if (count > (a.fileSize_ - kHeaderSize) / kEntrySize) {
        error = file.string() + ": the image table is cut short";
        return std::nullopt;
    }
    std::vector<unsigned char> table(std::size_t(count) * kEntrySize);
    // An atlas without images is valid and has no table to read.
    if (count && !in.read(reinterpret_cast<char*>(table.data()),
                          static_cast<std::streamsize>(table.size()))) {
        error = file.string() + ": the image table is cut short";
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = table.data() + std::size_t(i) * kEntrySize;
        AtlasImage img;
        std::uint32_t w = u32(e), h = u32(e + 4);
        img.opaque = (u32(e + 8) & kOpaque) != 0;
        img.codec = u32(e + 12);
        img.offset = u64(e + 16);
        img.size = u64(e + 24);
        // The offset is tested first so that the subtraction cannot wrap. In a file of 100 bytes,
        // offset 90 with size 20 fails because 20 > 10; adding offset and size instead could
        // overflow.
        if (w > kMaxSide || h > kMaxSide || img.offset > a.fileSize_ ||
            img.size > a.fileSize_ - img.offset || img.codec != kZstd) {
            error = file.string() + ": image " + std::to_string(i) + " has a bad table entry";
            return std::nullopt;
        }
        img.w = static_cast<int>(w);
        img.h = static_cast<int>(h);
        a.images.push_back(img);
    }
    return a;
}

bool AtlasFile::decode(std::size_t i, std::vector<std::uint32_t>& out, std::string& error) const {
    if (i >= images.size()) {
        error = path_.string() + ": no image " + std::to_string(i);
        return false;
    }
    out.resize(std::size_t(images[i].w) * std::size_t(images[i].h));
    if (decode(i, out.data(), out.size(), error)) return true;
    // The caller gets no half-decoded pixels after a failure.
    out.clear();
    return false;
}

bool AtlasFile::decode(std::size_t i, std::uint32_t* out, std::size_t count,
                       std::string& error) const {
    if (i >= images.size()) {
        error = path_.string() + ": no image " + std::to_string(i);
        return false;
    }
    const AtlasImage& img = images[i];
    // The caller's buffer must match the image exactly, because count also sets how many bytes may
    // be written to it.
    if (count != std::size_t(img.w) * std::size_t(img.h)) {
        error = path_.string() + ": image " + std::to_string(i) + " is not " +
                std::to_string(count) + " pixels";
        return false;
    }
    std::vector<char> packed(img.size);
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(img.offset));
    if (!in || !in.read(packed.data(), static_cast<std::streamsize>(packed.size()))) {
        error = path_.string() + ": cannot read image " + std::to_string(i);
        return false;
    }
    std::size_t bytes = count * 4;
    std::size_t got = ZSTD_decompress(out, bytes, packed.data(), packed.size());
    // A frame that unpacks without error but to fewer bytes than the image needs is refused too.
    // The buffer may already be partly written by then.
    if (ZSTD_isError(got) || got != bytes) {
        error = path_.string() + ": image " + std::to_string(i) + " is damaged" +
                (ZSTD_isError(got) ? std::string(" (") + ZSTD_getErrorName(got) + ")" : "");
        return false;
    }
    return true;
}

} // namespace display
