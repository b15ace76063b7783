/*
 * Turns the JSON text of a manifest into a checked Manifest, and answers hit tests against the
 * masks in it. parseManifest() checks nesting and version, reads the atlas list, then hands the
 * root to Reader::node(), which recurses through the children and calls state(), mask() and text()
 * for their parts. The first check that fails throws with the file and the path inside it, so no
 * half-filled Manifest is returned. Masks are stored either as plain bits or as run lengths; both
 * end up in the row layout that HitMask::contains() reads.
 */
#include "display/Manifest.h"

#include "display/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace display {

bool HitMask::contains(double localX, double localY) const {
    // Written so that NaN falls outside too.
    if (!(localX >= x && localX < x + w && localY >= y && localY < y + h)) return false;
    // The bounds test above keeps both differences from going negative, even for a mask with a
    // negative origin. With x = -3, y = 0 and w = 10, the point (2.4, 1.5) gives col 5 and row 1;
    // the stride is 2 bytes, so byte 2 is tested with 0x80 >> 5 = 0x04.
    auto col = static_cast<std::size_t>(std::floor(localX) - x);
    auto row = static_cast<std::size_t>(std::floor(localY) - y);
    std::size_t stride = (static_cast<std::size_t>(w) + 7) / 8;
    std::size_t at = row * stride + col / 8;
    // The size test keeps a mask whose bits are shorter than its w and h from being read past the
    // end; the absent part counts as clear.
    return at < bits.size() && (bits[at] & (0x80u >> (col % 8))) != 0;
}

namespace {

using Json = nlohmann::json;

// Reads with a path ("root.children[2].states[0]") for every error.
struct Reader {
    // Held by reference: the string must outlive the Reader.
    const std::string& file;

    // Callers rely on this not returning: need() dereferences its pointer right after the check,
    // and base64() uses v only on paths where it was set.
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(file + ": " + path + ": " + what);
    }

    // A member written as null counts as present, so an optional member set to null fails its type
    // check instead of keeping the default. The pointer leads into `obj` and is good only as long
    // as that is.
    const Json* find(const Json& obj, const char* key) const {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    const Json& need(const Json& obj, const char* key, const std::string& path) const {
        const Json* v = find(obj, key);
        if (!v) fail(path, std::string("missing \"") + key + "\"");
        return *v;
    }
    void object(const Json& v, const std::string& path) const {
        if (!v.is_object()) fail(path, "expected an object");
    }

    double number(const Json& v, const std::string& path) const {
        // Whole numbers pass too: 5 is read as 5.0.
        if (!v.is_number()) fail(path, "expected a number");
        double d = v.get<double>();
        if (!std::isfinite(d)) fail(path, "expected a finite number");
        return d;
    }
    int integer(const Json& v, const std::string& path) const {
        // A value written as 3.0 is held as a floating-point number and refused, though it is
        // whole.
        if (!v.is_number_integer()) fail(path, "expected a whole number");
        auto i = v.get<long long>();
        // What passes lies between -2^30 and 2^30, so the cast to int below loses nothing.
        if (i < -(1LL << 30) || i > (1LL << 30)) fail(path, "number out of range");
        return static_cast<int>(i);
    }
    bool boolean(const Json& v, const std::string& path) const {
        if (!v.is_boolean()) fail(path, "expected true or false");
        return v.get<bool>();
    }
    std::string string(const Json& v, const std::string& path) const {
        if (!v.is_string()) fail(path, "expected a string");
        return v.get<std::string>();
    }

    // Optional members keep the struct's default when absent.
    void opt(const Json& obj, const char* key, const std::string& path, double& out) const {
        if (const Json* v = find(obj, key)) out = number(*v, path + "." + key);
    }
    void opt(const Json& obj, const char* key, const std::string& path, bool& out) const {
        if (const Json* v = find(obj, key)) out = boolean(*v, path + "." + key);
    }
    void opt(const Json& obj, const char* key, const std::string& path, std::string& out) const {
        if (const Json* v = find(obj, key)) out = string(*v, path + "." + key);
    }

    std::vector<std::uint8_t> base64(const std::string& s, const std::string& path) const {
        std::vector<std::uint8_t> out;
        out.reserve(s.size() / 4 * 3);
        // Each character adds 6 bits at the low end, and a byte is taken off whenever 8 or more
        // are held: four characters give bytes after the second, third and fourth. Bits already
        // used stay in `acc` until they are shifted out at the top, hence the mask with 0xff.
        std::uint32_t acc = 0;
        int bitsHeld = 0;
        std::size_t padding = 0;
        for (char c : s) {
            int v;
            if (c >= 'A' && c <= 'Z')
                v = c - 'A';
            else if (c >= 'a' && c <= 'z')
                v = c - 'a' + 26;
            else if (c >= '0' && c <= '9')
                v = c - '0' + 52;
            else if (c == '+')
                v = 62;
            else if (c == '/')
                v = 63;
            else if (c == '=') {
                ++padding;
                continue;
            } else {
                fail(path, "bits are not base64");
            }
            if (padding) fail(path, "bits are not base64 (data after '=')");
            acc = (acc << 6) | static_cast<std::uint32_t>(v);
            bitsHeld += 6;
            if (bitsHeld >= 8) {
                bitsHeld -= 8;
                out.push_back(static_cast<std::uint8_t>((acc >> bitsHeld) & 0xffu));
            }
        }
        // Padding is required, not optional: "QQ==" gives one byte, while "QQ" is refused. The 4
        // bits left over in such an ending are dropped without a check. An empty string passes and
        // gives no bytes.
        if (s.size() % 4 != 0 || padding > 2) fail(path, "bits are not base64 (bad length)");
        return out;
    }

    // Sets `run` bits from unit `at` on (row-major, w per row), a byte at a time where it can.
    static void fillRun(std::vector<std::uint8_t>& bits, std::size_t stride, std::uint64_t w,
                        std::uint64_t at, std::uint64_t run) {
        // Each pass covers the part of the run within one row, so padding bits stay clear. With w
        // = 10 and a stride of 2, a run of 5 from unit 8 sets the last two units of row 0 (byte 1
        // becomes 0xC0), then three of row 1 (byte 2 becomes 0xE0). The caller must keep the run
        // inside the mask, as nothing is checked here.
        while (run > 0) {
            std::size_t row = static_cast<std::size_t>(at / w);
            std::size_t col = static_cast<std::size_t>(at % w);
            std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(run, w - col));
            std::uint8_t* r = bits.data() + row * stride;
            std::size_t c = col, end = col + n;
            for (; c < end && c % 8; ++c)
                r[c / 8] |= static_cast<std::uint8_t>(0x80u >> (c % 8));
            // With 8 or more units left, c is on a byte boundary. For units 3 to 28, the loop
            // above sets 3 to 7, memset fills the two bytes of 8 to 23, and the last loop sets 24
            // to 28.
            if (end - c >= 8) {
                std::memset(r + c / 8, 0xff, (end - c) / 8);
                c += (end - c) / 8 * 8;
            }
            for (; c < end; ++c)
                r[c / 8] |= static_cast<std::uint8_t>(0x80u >> (c % 8));
            at += n;
            run -= n;
        }
    }

    // Alternating clear and set run lengths (LEB128), row after row, into padded bit rows.
    std::vector<std::uint8_t> fromRuns(const std::vector<std::uint8_t>& bytes, int w, int h,
                                       const std::string& path) const {
        const std::size_t stride = (static_cast<std::size_t>(w) + 7) / 8;
        // Counted in 64 bits: two sides of up to 2^30 give up to 2^60 units, too many for an int.
        const std::uint64_t total = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
        std::vector<std::uint8_t> bits(stride * static_cast<std::size_t>(h), 0);
        std::uint64_t at = 0;
        // The first run is clear, so a mask whose first unit is set begins with a run of length 0.
        // For a 10x1 mask, the runs 3, 5, 2 give the bytes 0x1F 0x00.
        bool set = false;
        std::size_t i = 0;
        while (i < bytes.size()) {
            std::uint64_t run = 0;
            int shift = 0;
            for (;;) {
                // The last shift allowed is 56, so a length has at most nine bytes, or 63 bits,
                // and cannot overflow `run`. A longer one gets the same message as one that ends
                // early.
                if (i >= bytes.size() || shift > 56) fail(path, "a run length is cut short");
                std::uint8_t b = bytes[i++];
                // Low 7 bits first, the top bit meaning that more follow: 0xAC 0x02 is 44 + 2 *
                // 128 = 300.
                run |= static_cast<std::uint64_t>(b & 0x7f) << shift;
                shift += 7;
                if (!(b & 0x80)) break;
            }
            // `at` never exceeds `total`, so this subtraction cannot wrap; fillRun() depends on
            // this check to stay inside `bits`.
            if (run > total - at) fail(path, "the runs cover more than the mask");
            if (set) fillRun(bits, stride, static_cast<std::uint64_t>(w), at, run);
            at += run;
            set = !set;
        }
        // A clear run at the end must be written out too. An empty mask needs no runs at all.
        if (at != total)
            fail(path, "the runs cover " + std::to_string(at) + " of " + std::to_string(total) +
                           " units");
        return bits;
    }

    HitMask mask(const Json& j, const std::string& path) const {
        object(j, path);
        HitMask m;
        m.x = integer(need(j, "x", path), path + ".x");
        m.y = integer(need(j, "y", path), path + ".y");
        m.w = integer(need(j, "w", path), path + ".w");
        m.h = integer(need(j, "h", path), path + ".h");
        if (m.w < 0 || m.h < 0) fail(path, "negative mask size");
        // Run lengths win over plain bits: when both are present, "bits" is not looked at.
        if (auto runs = j.find("runs"); runs != j.end()) {
            m.bits = fromRuns(base64(string(*runs, path + ".runs"), path + ".runs"), m.w, m.h,
                              path + ".runs");
            return m;
        }
        m.bits = base64(string(need(j, "bits", path), path + ".bits"), path + ".bits");
        // Rows are padded to whole bytes: 10x3 needs 2 * 3 = 6 bytes, not 4.
        std::size_t expected =
            (static_cast<std::size_t>(m.w) + 7) / 8 * static_cast<std::size_t>(m.h);
        if (m.bits.size() != expected)
            fail(path + ".bits", "holds " + std::to_string(m.bits.size()) + " bytes, " +
                                     std::to_string(m.w) + "x" + std::to_string(m.h) + " needs " +
                                     std::to_string(expected));
        return m;
    }

    StateArt state(const Json& j, const std::string& path, std::size_t atlasCount) const {
        object(j, path);
        StateArt s;
        s.atlas = integer(need(j, "atlas", path), path + ".atlas");
        s.ax = integer(need(j, "ax", path), path + ".ax");
        s.ay = integer(need(j, "ay", path), path + ".ay");
        s.aw = integer(need(j, "aw", path), path + ".aw");
        s.ah = integer(need(j, "ah", path), path + ".ah");
        s.ox = number(need(j, "ox", path), path + ".ox");
        s.oy = number(need(j, "oy", path), path + ".oy");
        s.w = number(need(j, "w", path), path + ".w");
        s.h = number(need(j, "h", path), path + ".h");
        if (const Json* i = find(j, "image")) s.image = integer(*i, path + ".image");
        opt(j, "opaque", path, s.opaque);
        if (s.ax < 0 || s.ay < 0 || s.aw < 0 || s.ah < 0) fail(path, "negative atlas rect");
        // A rect without area means a state with no image. Its atlas may then be negative, but an
        // index past the list is still refused.
        bool image = s.aw > 0 && s.ah > 0;
        if (image && (s.atlas < 0 || static_cast<std::size_t>(s.atlas) >= atlasCount))
            fail(path + ".atlas", "no atlas " + std::to_string(s.atlas) + " (the picture has " +
                                      std::to_string(atlasCount) + ")");
        // The count is cast to int because -1 compared with an unsigned count would turn into a
        // huge number and be refused.
        if (!image && s.atlas >= static_cast<int>(atlasCount))
            fail(path + ".atlas", "no atlas " + std::to_string(s.atlas));
        if (const Json* m = find(j, "mask")) s.mask = mask(*m, path + ".mask");
        return s;
    }

    TextSpec text(const Json& j, const std::string& path) const {
        object(j, path);
        TextSpec t;
        t.text = string(need(j, "text", path), path + ".text");
        opt(j, "size", path, t.size);
        if (const Json* c = find(j, "color")) {
            std::string s = string(*c, path + ".color");
            // The digits are checked here because std::stoul alone would also take a sign or a 0x
            // prefix, or stop quietly at the first character it cannot read.
            bool ok = s.size() == 7 && s[0] == '#' &&
                      s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!ok) fail(path + ".color", "expected #rrggbb, not \"" + s + "\"");
            t.color = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        }
        opt(j, "width", path, t.width);
        opt(j, "height", path, t.height);
        opt(j, "align", path, t.align);
        if (t.align != "left" && t.align != "center" && t.align != "right")
            fail(path + ".align", "expected left, center or right, not \"" + t.align + "\"");
        opt(j, "bold", path, t.bold);
        opt(j, "wrap", path, t.wrap);
        return t;
    }

    NodeSpec node(const Json& j, const std::string& path, std::size_t atlasCount, int depth) const {
        object(j, path);
        // The root is at depth 0 and each level of children adds one.
        if (depth > 64) fail(path, "nested too deeply");
        NodeSpec n;
        n.name = string(need(j, "name", path), path + ".name");
        opt(j, "x", path, n.x);
        opt(j, "y", path, n.y);
        opt(j, "scaleX", path, n.scaleX);
        opt(j, "scaleY", path, n.scaleY);
        opt(j, "rotation", path, n.rotation);
        opt(j, "alpha", path, n.alpha);
        opt(j, "visible", path, n.visible);
        opt(j, "mouseEnabled", path, n.mouseEnabled);
        if (const Json* st = find(j, "states")) {
            if (!st->is_array()) fail(path + ".states", "expected an array");
            for (std::size_t i = 0; i < st->size(); ++i)
                n.states.push_back(
                    state((*st)[i], path + ".states[" + std::to_string(i) + "]", atlasCount));
        }
        if (const Json* t = find(j, "text")) n.text = text(*t, path + ".text");
        if (const Json* ch = find(j, "children")) {
            if (!ch->is_array()) fail(path + ".children", "expected an array");
            for (std::size_t i = 0; i < ch->size(); ++i)
                n.children.push_back(node((*ch)[i], path + ".children[" + std::to_string(i) + "]",
                                          atlasCount, depth + 1));
        }
        return n;
    }
};

} // namespace

Manifest parseManifest(const std::string& jsonText, const std::string& fileForErrors) {
    // Checked on the raw text, before a deep value exists. A node d levels below the root sits 2 +
    // 2d brackets deep (its object and the children array around it), so 64 levels leave room for
    // at most 31 levels of children.
    if (jsonDepth(jsonText) > kMaxJsonDepth)
        throw std::runtime_error(fileForErrors + ": nests deeper than " +
                                 std::to_string(kMaxJsonDepth) + " levels");
    Json j;
    try {
        j = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(fileForErrors + ": not JSON: " + e.what());
    }
    Reader r{fileForErrors};
    r.object(j, "top");
    const Json& version = r.need(j, "version", "top");
    // Tested before other members are read, so a manifest in another format is reported by its
    // version and not by the first member that differs.
    if (!version.is_number_integer() || version.get<long long>() != 1)
        r.fail("version", "unsupported manifest version " + version.dump());
    Manifest m;
    m.name = r.string(r.need(j, "name", "top"), "name");
    r.opt(j, "source", "top", m.source);
    r.opt(j, "width", "top", m.width);
    r.opt(j, "height", "top", m.height);
    r.opt(j, "scale", "top", m.scale);
    if (!(m.scale > 0)) r.fail("scale", "must be positive");
    const Json& atlases = r.need(j, "atlases", "top");
    if (!atlases.is_array()) r.fail("atlases", "expected an array");
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        std::string a = r.string(atlases[i], "atlases[" + std::to_string(i) + "]");
        // These names are joined to the art folder, so separators are refused, and so is ".."
        // anywhere, even in "a..b.png".
        if (a.empty() || a.find_first_of("/\\") != std::string::npos ||
            a.find("..") != std::string::npos)
            r.fail("atlases[" + std::to_string(i) + "]", "not a plain file name: \"" + a + "\"");
        m.atlases.push_back(std::move(a));
    }
    // Read after the atlases, since each state's atlas index is checked against their count.
    m.root = r.node(r.need(j, "root", "top"), "root", m.atlases.size(), 0);
    return m;
}

} // namespace display
