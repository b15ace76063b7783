#include "Compile.h"

#include "Atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <mutex>
#include <string_view>
#include <thread>

#include <unistd.h>

namespace artc {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers print as integers; the rest keeps four decimals (1/10000 unit is invisible).
Json num(double v) {
    double r = std::round(v * 10000) / 10000;
    if (r == 0) return 0;
    if (r == std::floor(r) && std::abs(r) < 1e15) return static_cast<long long>(r);
    return r;
}

std::string base64(const std::vector<std::uint8_t>& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        std::uint32_t v = std::uint32_t(in[i]) << 16;
        if (i + 1 < in.size()) v |= std::uint32_t(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= in[i + 2];
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < in.size() ? abc[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? abc[v & 63] : '=';
    }
    return out;
}

// A hit mask as alternating run lengths of clear and set units, row after row, starting with a
// clear run, each length a LEB128 varint. Shapes are mostly long runs, so this is far smaller
// than the bit rows and quicker to read at start-up.
std::vector<std::uint8_t> maskRuns(const BitMask& m) {
    std::vector<std::uint8_t> out;
    auto put = [&out](std::uint64_t n) {
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            out.push_back(static_cast<std::uint8_t>(b | (n ? 0x80 : 0)));
        } while (n);
    };
    const std::size_t stride = (static_cast<std::size_t>(m.w) + 7) / 8;
    bool current = false;
    std::uint64_t run = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            std::size_t at = static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) / 8;
            bool set = (m.bits[at] & (0x80u >> (x % 8))) != 0;
            if (set != current) {
                put(run);
                run = 0;
                current = set;
            }
            ++run;
        }
    if (run) put(run);
    return out;
}

std::string hexColor(std::uint32_t c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", c & 0xffffffu);
    return buf;
}

struct ManifestWriter {
    const Picture& pic;
    double scale;
    const std::vector<int>& sharedAtlas; // by piece: its shared file's index in "atlases", or 0

    Json state(int piece) const {
        const PieceArt& a = (*pic.art)[static_cast<std::size_t>(piece)];
        const Raster& r = a.image;
        const int shared = sharedAtlas[static_cast<std::size_t>(piece)];
        Json j;
        // Each image is an entry of its own in the picture's atlas file, at the piece's index,
        // or the only one of a shared file.
        j["atlas"] = r.empty() ? -1 : shared;
        j["image"] = r.empty() ? -1 : shared ? 0 : piece;
        j["ax"] = r.empty() ? 0 : kAtlasPad;
        j["ay"] = r.empty() ? 0 : kAtlasPad;
        j["aw"] = r.w;
        j["ah"] = r.h;
        j["opaque"] = opaque(r);
        j["ox"] = num(r.empty() ? 0 : r.ox);
        j["oy"] = num(r.empty() ? 0 : r.oy);
        j["w"] = num(r.w / scale);
        j["h"] = num(r.h / scale);
        j["mask"] = Json{{"x", a.mask.x},
                         {"y", a.mask.y},
                         {"w", a.mask.w},
                         {"h", a.mask.h},
                         {"runs", base64(maskRuns(a.mask))}};
        return j;
    }

    Json node(const ObjNode& n) const {
        Json j;
        j["name"] = n.name;
        j["x"] = num(n.xf.x);
        j["y"] = num(n.xf.y);
        j["scaleX"] = num(n.xf.scaleX);
        j["scaleY"] = num(n.xf.scaleY);
        j["rotation"] = num(n.xf.rotation);
        j["alpha"] = num(n.alpha);
        j["visible"] = n.visible;
        j["mouseEnabled"] = n.mouseEnabled;
        j["states"] = Json::array();
        for (int p : n.states)
            j["states"].push_back(state(p));
        if (n.text) {
            const TextField& t = *n.text;
            j["text"] = Json{
                {"text", t.text},        {"size", num(t.size)},     {"color", hexColor(t.color)},
                {"width", num(t.width)}, {"height", num(t.height)}, {"align", t.align},
                {"bold", t.bold},        {"wrap", t.wrap}};
        }
        j["children"] = Json::array();
        for (const ObjNode& c : n.children)
            j["children"].push_back(node(c));
        return j;
    }
};

// A name for the image's pixels and for how they are written: two different images (or one
// written by a different encoding) get different names. Two independent 64-bit FNV-1a sums;
// the tag stands for the encoding (a change to writeAtlasFile changes the tag too, or shared
// files written before would be taken as they are).
std::string sharedName(const Raster& r) {
    std::uint64_t a = 0xcbf29ce484222325ULL, b = 0x84222325cbf29ce4ULL;
    auto add = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            auto byte = static_cast<std::uint8_t>(v >> (8 * k));
            a = (a ^ byte) * 0x100000001b3ULL;
            b = (b ^ byte ^ 0x5a) * 0x100000001b3ULL;
        }
    };
    for (char c : std::string_view("MRAT1/pad2/zstd12"))
        add(static_cast<std::uint8_t>(c));
    add(static_cast<std::uint32_t>(r.w));
    add(static_cast<std::uint32_t>(r.h));
    for (std::uint32_t p : r.px)
        add(p);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    std::string name = "Shared_";
    name.append(buf).append(".mra");
    return name;
}

// Writes a shared image's file unless it is there: its name says what it holds. Pictures
// compiled at the same time may write the same one; each writes a file of its own and renames
// it into place, so a reader never sees half of one.
void writeShared(const Raster& r, const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return;
    std::filesystem::path tmp = file;
    tmp += ".tmp" + std::to_string(::getpid());
    writeAtlasFile({&r}, tmp);
    std::filesystem::rename(tmp, file);
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw Error(file.string() + ": cannot write");
    }
    std::filesystem::rename(tmp, file);
}

} // namespace

std::string pictureName(const std::filesystem::path& svg) {
    return svg.stem().string();
}

std::vector<PieceArt> renderPieces(const Scene& sc, double scale, int jobs) {
    std::vector<PieceArt> art(sc.pieces.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        for (std::size_t i; (i = next++) < sc.pieces.size();) {
            try {
                art[i] = renderPiece(sc, sc.pieces[i], scale);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
                next = sc.pieces.size();
            }
        }
    };
    std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), sc.pieces.size());
    if (n <= 1) {
        work();
    } else {
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < n; ++t)
            threads.emplace_back(work);
    }
    if (failure) std::rethrow_exception(failure);
    return art;
}

void writePicture(const Picture& pic, const std::filesystem::path& outDir, double scale,
                  bool share) {
    std::filesystem::create_directories(outDir);
    std::string atlas = pic.name + ".mra";
    Json atlases = Json::array({atlas});
    const Raster none;
    std::vector<const Raster*> images;
    std::vector<int> sharedAtlas(pic.art->size(), 0);
    for (std::size_t i = 0; i < pic.art->size(); ++i) {
        const Raster& r = (*pic.art)[i].image;
        if (share && !r.empty() && r.px.size() * 4 >= kSharedImageBytes) {
            std::string name = sharedName(r);
            writeShared(r, outDir / name);
            auto at = std::find(atlases.begin(), atlases.end(), name);
            sharedAtlas[i] = static_cast<int>(at - atlases.begin());
            if (at == atlases.end()) atlases.push_back(name);
            images.push_back(&none); // an empty entry keeps the other images at their index
        } else {
            images.push_back(&r);
        }
    }
    std::filesystem::path atlasTmp = outDir / (atlas + ".tmp");
    writeAtlasFile(images, atlasTmp);
    std::filesystem::rename(atlasTmp, outDir / atlas);

    ManifestWriter w{pic, scale, sharedAtlas};
    Json j;
    j["version"] = 1;
    j["name"] = pic.name;
    j["source"] = pic.source;
    j["width"] = num(pic.width);
    j["height"] = num(pic.height);
    j["scale"] = num(scale);
    j["atlases"] = atlases;
    j["root"] = w.node(*pic.root);
    writeFile(outDir / (pic.name + ".json"), j.dump(1) + "\n");
}

void compileSvg(const std::filesystem::path& in, const std::filesystem::path& outDir,
                const Options& opt) {
    std::string shown = in.lexically_normal().string();
    XmlDoc doc = XmlDoc::load(in, shown);
    std::string name = pictureName(in);
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (!plain) throw Error(shown + ": a picture's file name uses letters, digits and '_' only");
    Scene sc = buildScene(doc, name);
    std::vector<PieceArt> art = renderPieces(sc, opt.scale, opt.jobs);
    Picture pic{name, shown, sc.vw, sc.vh, &sc.root, &art};
    writePicture(pic, outDir, opt.scale, true);
}

} // namespace artc
