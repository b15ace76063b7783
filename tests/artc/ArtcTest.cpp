// Runs the art compiler on fixture SVGs and reads the result back with the runtime's reader.
#include "display/AtlasFile.h"
#include "display/Manifest.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using display::Manifest;
using display::NodeSpec;
using display::parseManifest;

namespace {

const fs::path kFixtures = ARTC_FIXTURES;
const fs::path kSource = MR_SOURCE_DIR;

// The code stays -1 when the tool could not be started or did not exit normally, so such a run
// can't pass for the 0 of success or the 1 of a rejected input.
struct ArtcRun {
    int code = -1;
    std::string output;
};

// Runs the tool through the shell and waits for its end. The arguments enter the command line as
// they stand, so callers put single quotes around each path; stderr joins stdout, which lets tests
// search the error messages in output.
ArtcRun artc(const std::string& args) {
    std::string cmd = std::string("'") + ARTC_EXE + "' " + args + " 2>&1";
    ArtcRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    // Reads to the end of the output before pclose: closing the pipe while the tool still writes
    // could end it with SIGPIPE and cost the real exit code.
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p))
        r.output.append(buf.data(), n);
    int status = pclose(p);
    // pclose gives a wait status, not an exit code; WEXITSTATUS has a meaning only after a normal
    // exit.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Test cases run as separate processes at once: each gets its own scratch folder.
fs::path scratch() {
    // The process id stays the same for the whole run, so a test can find the files that the
    // suite's set-up compiled earlier.
    return fs::path(testing::TempDir()) / ("artc_tests_" + std::to_string(getpid()));
}

// The one instance is destroyed when the process ends, after the tests, and takes the scratch
// folder with it. The error_code form of remove_all reports a file error instead of throwing it;
// an exception leaving a destructor would end the program.
struct ScratchCleanup {
    ~ScratchCleanup() {
        std::error_code ignored;
        fs::remove_all(scratch(), ignored);
    }
} const kCleanup;

// Empties the folder first, so files from an earlier use can't satisfy a test. Two calls with the
// same name mean the same folder: the second wipes what was written after the first, so names must
// differ between uses that have to live side by side.
fs::path freshDir(const std::string& name) {
    fs::path d = scratch() / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Binary mode keeps the bytes as they are, which the comparison of whole atlas files relies on. A
// file that can't be opened reads as an empty string, without an error.
std::string readFile(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Four bytes a pixel, row after row without padding. No range is checked: in an image 10 wide,
// pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

// Image `i` of an atlas file, as RGBA bytes.
Image readAtlasImage(const fs::path& f, int i) {
    std::string error;
    Image img;
    auto atlas = display::AtlasFile::open(f, error);
    std::vector<std::uint32_t> px;
    // A failure is recorded in the running test but does not stop it: the caller gets an image of
    // size 0 and must not call at() on it. The test for a negative index comes before the cast,
    // which would turn -1 into a huge index.
    if (!atlas || i < 0 || !atlas->decode(static_cast<std::size_t>(i), px, error)) {
        ADD_FAILURE() << error;
        return img;
    }
    img.w = atlas->images[static_cast<std::size_t>(i)].w;
    img.h = atlas->images[static_cast<std::size_t>(i)].h;
    // Each word holds alpha in its top byte, then red, green and blue. The shifts put out red,
    // green, blue, alpha: 0x80FF4020 becomes FF 40 20 80.
    for (std::uint32_t p : px)
        for (int shift : {16, 8, 0, 24})
            img.rgba.push_back(static_cast<std::uint8_t>(p >> shift));
    return img;
}

// Compiles `svg` into a fresh folder and reads the manifest back.
Manifest compile(const fs::path& svg, const std::string& extra = "") {
    // Folder and manifest both take the SVG's stem: CousinNames.svg gives
    // CousinNames/CousinNames.json. Compiling the same stem again through here replaces the
    // earlier folder.
    fs::path out = freshDir(svg.stem().string());
    ArtcRun r = artc("compile '" + svg.string() + "' '" + out.string() + "' " + extra);
    // An EXPECT, since the ASSERT macros need a function that returns void. After a failed compile
    // the parse below still runs.
    EXPECT_EQ(r.code, 0) << r.output;
    fs::path json = out / (svg.stem().string() + ".json");
    return parseManifest(readFile(json), json.string());
}

// Searches the direct children and returns the first match. A missing name is recorded as a
// failure and answered with an empty static node, so the reference stays valid while the test goes
// on. A found node lies inside the manifest, which must outlive the reference.
const NodeSpec& child(const NodeSpec& n, const std::string& name) {
    for (const NodeSpec& c : n.children)
        if (c.name == name) return c;
    ADD_FAILURE() << n.name << " has no child " << name;
    static const NodeSpec none;
    return none;
}

// Nameless children appear as empty strings, so a list compared with this one also checks where
// loose paint lies between the named objects.
std::vector<std::string> childNames(const NodeSpec& n) {
    std::vector<std::string> out;
    for (const NodeSpec& c : n.children)
        out.push_back(c.name);
    return out;
}

// A scene point in a root child's local space (children of the root only, no rotation).
bool hits(const NodeSpec& n, double sceneX, double sceneY) {
    // Undoes the child's position and then its scale: with x 600 and scale 1, scene x 625 becomes
    // local 25. Neither scale may be 0. A hit in any state counts, not just in the first one.
    double lx = (sceneX - n.x) / n.scaleX, ly = (sceneY - n.y) / n.scaleY;
    for (const display::StateArt& s : n.states)
        if (s.mask.contains(lx, ly)) return true;
    return false;
}

// Compiles the scene once for the whole suite, since the tests only read it. The manifest sits in
// an optional because it exists just between set-up and tear-down; scene() must not be called
// outside that span. The compiled files stay in the scratch folder under SampleScene, where tests
// open the atlases.
class SampleScene : public testing::Test {
  protected:
    static void SetUpTestSuite() { scene_ = compile(kSource / "art/test/SampleScene.svg"); }
    static void TearDownTestSuite() { scene_.reset(); }
    static const Manifest& scene() { return *scene_; }
    static inline std::optional<Manifest> scene_;
};

TEST_F(SampleScene, KeepsTheTreeOfNamedObjectsInStackingOrder) {
    const Manifest& m = scene();
    EXPECT_EQ(m.name, "SampleScene");
    EXPECT_EQ(m.width, 850);
    EXPECT_EQ(m.height, 540);
    // Two pixels to a unit. In a state, w and h count units while aw and ah count pixels, so the
    // room's 850 x 540 units are 1700 x 1080 pixels.
    EXPECT_EQ(m.scale, 2);
    EXPECT_EQ(m.root.name, "SampleScene");
    EXPECT_EQ(childNames(m.root), (std::vector<std::string>{"shelf", "door", "cover", "knob",
                                                            "hotspot", "lamp", "label"}));
    // The room itself is the root's own paint, cut to the view.
    ASSERT_EQ(m.root.states.size(), 1u);
    EXPECT_EQ(m.root.states[0].ox, 0);
    EXPECT_EQ(m.root.states[0].oy, 0);
    EXPECT_EQ(m.root.states[0].w, 850);
    EXPECT_EQ(m.root.states[0].h, 540);
    const NodeSpec& shelf = child(m.root, "shelf");
    EXPECT_EQ(shelf.x, 90);
    EXPECT_EQ(shelf.y, 300);
    EXPECT_EQ(childNames(shelf), (std::vector<std::string>{"book1", "book2"}));
    // Counted from the shelf's own origin at (90, 300), not from the corner of the scene.
    EXPECT_EQ(child(shelf, "book2").x, 52);
    EXPECT_EQ(child(shelf, "book2").y, 8);
}

TEST_F(SampleScene, DoorHasTwoStatesInTheAtlas) {
    const Manifest& m = scene();
    const NodeSpec& door = child(m.root, "door");
    EXPECT_EQ(door.x, 600);
    EXPECT_EQ(door.y, 140);
    ASSERT_EQ(door.states.size(), 2u);
    for (const display::StateArt& s : door.states) {
        // Atlas 0 is the picture's own file. Even at the upper bounds below, 180 x 300 units, a
        // state takes 360 x 600 pixels * 4 = 864,000 bytes, under the size of 1,048,576 at which
        // an image moves to a shared file.
        EXPECT_EQ(s.atlas, 0);
        EXPECT_GT(s.aw, 0);
        // The door is 120 x 260 in its frame; the open leaf and the shadow reach further.
        EXPECT_GE(s.w, 136);
        EXPECT_LE(s.w, 180);
        EXPECT_GE(s.h, 268);
        EXPECT_LE(s.h, 300);
    }
    // The open door is drawn differently from the closed one.
    EXPECT_NE(door.states[0].w, door.states[1].w);
}

TEST_F(SampleScene, EveryImageHasAnEntryOfItsOwnOrASharedFile) {
    const Manifest& m = scene();
    ASSERT_FALSE(m.atlases.empty());
    EXPECT_EQ(m.atlases[0], "SampleScene.mra");
    std::string error;
    // Kept in the order of m.atlases, so a state's atlas number indexes both lists.
    std::vector<std::optional<display::AtlasFile>> files;
    for (const std::string& a : m.atlases) {
        files.push_back(display::AtlasFile::open(scratch() / "SampleScene" / a, error));
        ASSERT_TRUE(files.back()) << error;
    }
    int images = 0, shared = 0;
    std::vector<int> seen;
    // A lambda can't name itself, so it receives itself as its first argument in order to recurse.
    // The void return type is what the ASSERT macros need; a failed one leaves the current node's
    // call, while the callers carry on with the other nodes.
    auto visit = [&](auto&& self, const NodeSpec& n) -> void {
        for (const display::StateArt& s : n.states) {
            // A state without paint has no pixels and therefore no image, which is marked by -1.
            // It stays out of the counts below.
            if (s.aw == 0) {
                EXPECT_EQ(s.image, -1) << n.name;
                continue;
            }
            ++images;
            ASSERT_GE(s.atlas, 0) << n.name;
            ASSERT_LT(static_cast<std::size_t>(s.atlas), files.size()) << n.name;
            const display::AtlasFile& file = *files[static_cast<std::size_t>(s.atlas)];
            ASSERT_GE(s.image, 0) << n.name;
            ASSERT_LT(static_cast<std::size_t>(s.image), file.images.size()) << n.name;
            const display::AtlasImage& img = file.images[static_cast<std::size_t>(s.image)];
            // Each image has a border of 2 pixels, which filtering at its edges reads.
            EXPECT_EQ(s.ax, 2);
            EXPECT_EQ(s.ay, 2);
            // The border lies on both sides, 2 + 2 pixels: the room's paint, 1700 pixels wide, is
            // stored as an image 1704 wide.
            EXPECT_EQ(img.w, s.aw + 4) << n.name;
            EXPECT_EQ(img.h, s.ah + 4) << n.name;
            EXPECT_EQ(img.opaque, s.opaque) << n.name;
            EXPECT_NEAR(s.aw, s.w * m.scale, 1e-6) << n.name;
            EXPECT_NEAR(s.ah, s.h * m.scale, 1e-6) << n.name;
            // Large images go to a shared file of one image; the others stay in the picture's.
            const bool large = std::size_t(s.aw) * std::size_t(s.ah) * 4 >= (std::size_t(1) << 20);
            // The limit is 1,048,576 bytes at four bytes a pixel, border not counted. The room's
            // 1700 x 1080 pixels make 7,344,000 bytes and are shared; 512 x 512 meets the limit
            // exactly and would be shared as well.
            EXPECT_EQ(s.atlas > 0, large) << n.name;
            if (s.atlas > 0) {
                ++shared;
                // With start position 0, rfind can match at the very beginning or nowhere, so a
                // result of 0 means that the name has this prefix.
                EXPECT_EQ(m.atlases[static_cast<std::size_t>(s.atlas)].rfind("Shared_", 0), 0u);
                EXPECT_EQ(file.images.size(), 1u);
            } else {
                // Collected for the picture's own file alone. A shared file holds one image,
                // numbered 0, so two shared images would look like one used twice.
                seen.push_back(s.image);
            }
        }
        for (const NodeSpec& c : n.children)
            self(self, c);
    };
    visit(visit, m.root);
    EXPECT_GE(images, 10);
    EXPECT_GE(shared, 1) << "the room's own paint fills its view";
    // adjacent_find compares neighbours, so equal numbers must first be brought side by side.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "an image used twice";
}

TEST_F(SampleScene, OpaqueFlagsAreExact) {
    const Manifest& m = scene();
    // The room's own paint fills its view; the knob is round.
    EXPECT_TRUE(m.root.states.at(0).opaque);
    EXPECT_FALSE(child(m.root, "knob").states.at(0).opaque);
    auto check = [&](auto&& self, const NodeSpec& n) -> void {
        for (const display::StateArt& s : n.states) {
            if (s.image < 0) continue;
            fs::path file =
                scratch() / "SampleScene" / m.atlases.at(static_cast<std::size_t>(s.atlas));
            Image img = readAtlasImage(file, s.image);
            // False from the start for an image that could not be decoded, which also keeps the
            // loops below away from its empty buffer.
            bool all = !img.rgba.empty();
            // Looks at the paint itself, from ax to ax + aw and ay to ay + ah, and leaves the
            // border out. The scan ends at the first pixel whose alpha is below 255.
            for (int y = s.ay; y < s.ay + s.ah && all; ++y)
                for (int x = s.ax; x < s.ax + s.aw && all; ++x)
                    all = img.at(x, y)[3] == 255;
            EXPECT_EQ(s.opaque, all) << n.name;
        }
        for (const NodeSpec& c : n.children)
            self(self, c);
    };
    check(check, m.root);
}

// Pictures compiled into one folder share a large image they both hold, down to the file.
TEST(Artc, PicturesHoldingTheSameLargeImageShareItsFile) {
    // The three pictures go into one folder through artc(); compile() would give each a folder of
    // its own, and nothing could be shared.
    fs::path out = freshDir("shared");
    for (const char* n : {"SharedA", "SharedB", "SharedC"}) {
        fs::path svg = kFixtures / "shared" / (std::string(n) + ".svg");
        ArtcRun r = artc("compile '" + svg.string() + "' '" + out.string() + "'");
        ASSERT_EQ(r.code, 0) << r.output;
    }
    // Returns the decoded vignette and, through the second parameter, the name of the atlas file
    // that holds it. The name is copied out because the manifest lives only inside the call.
    auto vignette = [&](const char* name, std::string& file) {
        fs::path json = out / (std::string(name) + ".json");
        Manifest m = parseManifest(readFile(json), json.string());
        const display::StateArt& s = child(m.root, "vignette").states.at(0);
        file = m.atlases.at(static_cast<std::size_t>(s.atlas));
        EXPECT_EQ(s.image, 0);
        // The small one stays in the picture's own file.
        EXPECT_EQ(child(m.root, "thing").states.at(0).atlas, 0);
        return readAtlasImage(out / file, s.image);
    };
    std::string a, b, c;
    Image imgA = vignette("SharedA", a), imgB = vignette("SharedB", b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.rfind("Shared_", 0), 0u) << a;
    EXPECT_EQ(imgA.rgba, imgB.rgba);
    EXPECT_EQ(imgA.w, 1700 + 4);
    // A different gradient is a different image, in a file of its own.
    fs::path json = out / "SharedC.json";
    Manifest mc = parseManifest(readFile(json), json.string());
    c = mc.atlases.at(static_cast<std::size_t>(child(mc.root, "vignette").states.at(0).atlas));
    EXPECT_NE(c, a);
    // Compiled again, the shared file is kept as it is.
    auto before = fs::last_write_time(out / a);
    ASSERT_EQ(artc("compile '" + (kFixtures / "shared" / "SharedA.svg").string() + "' '" +
                   out.string() + "'")
                  .code,
              0);
    EXPECT_EQ(fs::last_write_time(out / a), before);
    // Three pictures have a file each, SharedA and SharedB hold one vignette in common, and
    // SharedC has its own: 3 + 2 = 5. The repeated compile of SharedA must not have added another.
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(out))
        files += e.path().extension() == ".mra";
    EXPECT_EQ(files, 5u) << "three pictures' own files and two shared ones";
}

TEST_F(SampleScene, AtlasPixelsAreTheObjectsOwn) {
    const Manifest& m = scene();
    fs::path file = scratch() / "SampleScene" / m.atlases.at(0);
    // The knob's image: brass in the middle (straight, not premultiplied, colour).
    const display::StateArt& knob = child(m.root, "knob").states.at(0);
    Image knobImg = readAtlasImage(file, knob.image);
    // Fatal on purpose: with another size, or an image that failed to decode, the lookups below
    // could read outside the buffer.
    ASSERT_EQ(knobImg.w, knob.aw + 2 * knob.ax);
    // Finds the pixel of a point in the object's own space: the distance from the paint's origin
    // times the scale, moved past the border. With an origin at 100, a border of 2 and scale 2,
    // local 150 falls on pixel 2 + 50 * 2 = 102.
    auto px = [&](const Image& img, const display::StateArt& s, double localX, double localY) {
        int x = s.ax + static_cast<int>((localX - s.ox) * m.scale);
        int y = s.ay + static_cast<int>((localY - s.oy) * m.scale);
        return img.at(x, y);
    };
    const std::uint8_t* mid = px(knobImg, knob, 400, 300);
    EXPECT_EQ(mid[3], 255);
    EXPECT_GT(mid[0], 150);
    EXPECT_GT(mid[0], mid[2] + 60) << "brass is warm";
    // The invisible hotspot is still drawn white: the game fades it in or out with alpha.
    const display::StateArt& hotspot = child(m.root, "hotspot").states.at(0);
    Image hotImg = readAtlasImage(file, hotspot.image);
    const std::uint8_t* hot = px(hotImg, hotspot, 150, 150);
    EXPECT_EQ(hot[0], 255);
    EXPECT_EQ(hot[3], 255);
    // Transparent pixels beside drawn ones carry their colour, so filtering leaves no dark rim:
    // the knob's round edge, along its middle row.
    int y = knobImg.h / 2, x = 0;
    while (x < knobImg.w && knobImg.at(x, y)[3] == 0)
        ++x;
    // Both bounds guard the unchecked at() calls that follow: x above 0 means there is a
    // transparent pixel to the left, and x below the width means that the row has paint at all.
    ASSERT_GT(x, 0);
    ASSERT_LT(x, knobImg.w);
    const std::uint8_t* beside = knobImg.at(x - 1, y);
    EXPECT_NEAR(beside[0], knobImg.at(x, y)[0], 60);
    EXPECT_GT(beside[0], 60) << "not black";
}

TEST_F(SampleScene, MasksFollowTheShapes) {
    const Manifest& m = scene();
    const NodeSpec& knob = child(m.root, "knob");
    ASSERT_EQ(knob.states.size(), 1u);
    const display::HitMask& k = knob.states[0].mask;
    EXPECT_TRUE(k.contains(400, 300));
    EXPECT_TRUE(k.contains(400, 263));
    // The circle is centred on (400, 300). The point (400, 263) above lies 37 units from the
    // centre and is inside; this one is 38.5 off on both axes, about 54.4 away, so a mask made
    // from the bounding box would wrongly take it.
    EXPECT_FALSE(k.contains(361.5, 261.5)) << "the circle's bounding box corner";
    EXPECT_FALSE(k.contains(438.5, 338.5));

    const NodeSpec& hotspot = child(m.root, "hotspot");
    // Alpha 0 does not empty the mask: the hotspot can't be seen, yet its whole square still
    // answers to hits.
    EXPECT_EQ(hotspot.alpha, 0);
    ASSERT_EQ(hotspot.states.size(), 1u);
    const display::HitMask& h = hotspot.states[0].mask;
    EXPECT_EQ(h.x, 100);
    EXPECT_EQ(h.y, 100);
    EXPECT_EQ(h.w, 100);
    EXPECT_EQ(h.h, 100);
    // Samples the middles of unit squares, three units apart: 34 x 34 points from 100.5 to 199.5,
    // the last ones just inside the far edges.
    for (int y = 100; y < 200; y += 3)
        for (int x = 100; x < 200; x += 3)
            ASSERT_TRUE(h.contains(x + 0.5, y + 0.5)) << x << "," << y;
}

TEST_F(SampleScene, CoverTakesTheTapsOnTheDoorsLeftHalf) {
    const Manifest& m = scene();
    const NodeSpec& door = child(m.root, "door");
    const NodeSpec& cover = child(m.root, "cover");
    // The door's frame starts at x 600 and is 120 wide, so its middle is at 660: 625 tests the
    // left half and 700 the right. The cover comes after the door in the stacking order, so it
    // lies on top where both are hit.
    for (double y : {180.0, 270.0, 380.0}) {
        EXPECT_TRUE(hits(door, 625, y));
        EXPECT_TRUE(hits(door, 700, y));
        EXPECT_TRUE(hits(cover, 625, y)) << "cover lies over the left half at y " << y;
        EXPECT_FALSE(hits(cover, 700, y)) << "the right half stays free at y " << y;
    }
}

TEST_F(SampleScene, HiddenLampAndTextField) {
    const Manifest& m = scene();
    const NodeSpec& lamp = child(m.root, "lamp");
    EXPECT_FALSE(lamp.visible);
    // The second child has no name: it is paint that follows the glow, kept as a node of its own.
    EXPECT_EQ(childNames(lamp), (std::vector<std::string>{"glow", ""}));
    EXPECT_FALSE(child(lamp, "glow").mouseEnabled);
    EXPECT_GT(child(lamp, "glow").states.at(0).aw, 0) << "hidden objects are still drawn";
    EXPECT_GT(lamp.children.at(1).states.at(0).aw, 0);

    const NodeSpec& label = child(m.root, "label");
    ASSERT_TRUE(label.text.has_value());
    EXPECT_TRUE(label.states.empty()) << "text fields are drawn by the runtime";
    EXPECT_EQ(label.text->text, "Hello");
    EXPECT_NEAR(label.x, 20, 1e-3);
    EXPECT_NEAR(label.y, 20, 1e-3);
    EXPECT_EQ(label.text->width, 300);
    EXPECT_EQ(label.text->size, 24);
    EXPECT_EQ(label.text->color, 0xf4efe3u);
}

TEST(Artc, OutputDoesNotDependOnThreads) {
    fs::path svg = kSource / "art/test/SampleScene.svg";
    fs::path one = freshDir("jobs1"), four = freshDir("jobs4");
    ASSERT_EQ(artc("compile '" + svg.string() + "' '" + one.string() + "' --jobs 1").code, 0);
    ASSERT_EQ(artc("compile '" + svg.string() + "' '" + four.string() + "' --jobs 4").code, 0);
    // Whole files are compared byte by byte. EXPECT_TRUE on the comparison reports just the file
    // name, where EXPECT_EQ would print the binary contents of both.
    for (const char* f : {"SampleScene.json", "SampleScene.mra"})
        EXPECT_TRUE(readFile(one / f) == readFile(four / f)) << f << " differs";
}

TEST(Artc, RejectsWhatItDoesNotUnderstand) {
    struct Case {
        const char* file;
        const char* line; // where the offending element starts
        const char* expected;
    };
    // The line numbers belong to the fixtures: a line added above the offending element there must
    // be followed by a change here.
    const Case cases[] = {
        {"DuplicateNames.svg", ":4:", "the name 'box' is used twice"},
        {"UnknownData.svg", ":2:", "unknown attribute data-foo"},
        {"DropShadow.svg", ":2:", "feDropShadow"},
        {"BrokenHref.svg", ":2:", "broken reference href=\"#missing\""},
        {"BrokenUrl.svg", ":2:", "broken reference url(#nowhere)"},
        {"StateGap.svg", ":4:", "state numbering gap in 'lever': expected data-state=\"2\""},
        {"NamedInState.svg", ":3:", "named object inside state 1"},
        {"PaintOutsideStates.svg", ":3:", "paint outside the states of 'lever'"},
        {"Script.svg", ":2:", "<script>: unknown element"},
        {"ForeignObject.svg", ":2:", "<foreignObject>: unknown element"},
        {"StyleSheet.svg", ":2:", "style sheets are not supported"},
        {"MatrixOnNamed.svg", ":2:", "only translate(x,y), then rotate(a), then scale(sx,sy)"},
        {"SkewAround.svg", ":2:", "skew"},
        {"TextBadAlign.svg", ":2:", "disagrees with text-anchor"},
        {"TextNoWidth.svg", ":2:", "a text field needs data-width"},
    };
    // Each file must end with exit code 1, a message that gives its place as in "Script.svg:2:",
    // the expected words, and an output folder with nothing in it.
    for (const Case& c : cases) {
        fs::path out = freshDir(std::string("bad_") + c.file);
        ArtcRun r = artc("compile '" + (kFixtures / c.file).string() + "' '" + out.string() + "'");
        EXPECT_EQ(r.code, 1) << c.file;
        EXPECT_NE(r.output.find(std::string(c.file) + c.line), std::string::npos)
            << "names the file and line: " << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos)
            << c.file << ": expected \"" << c.expected << "\" in: " << r.output;
        EXPECT_TRUE(fs::is_empty(out)) << c.file << " left output behind";
    }
}

TEST(Artc, SameNameUnderDifferentParentsIsFine) {
    Manifest m = compile(kFixtures / "CousinNames.svg");
    // The lookup goes one level at a time, so each box is reached through its own parent. Two
    // boxes under the same parent could not be told apart this way.
    EXPECT_EQ(child(child(m.root, "left"), "box").name, "box");
    EXPECT_EQ(child(child(m.root, "right"), "box").name, "box");
}

TEST(Artc, TransformsBecomeNodeProperties) {
    Manifest m = compile(kFixtures / "Transforms.svg");
    struct Case {
        const char* name;
        double x, y, rotation, scaleX, scaleY, alpha;
    };
    // Groups without a name leave no node behind; their effect passes into the named object. For
    // the last row, rotate(90) turns the point (x, y) into (-y, x), so (10, -20) becomes (20, 10),
    // and the angle itself goes to the node.
    const Case cases[] = {
        {"dial", 100, 50, 30, 2, 0.5, 1},
        {"dot", 25, 35, 0, 1, 1, 0.25},  // plain groups around it move and fade it
        {"turned", 20, 10, 90, 1, 1, 1}, // rotate(90) around translate(10,-20)
    };
    for (const Case& c : cases) {
        const NodeSpec& n = child(m.root, c.name);
        EXPECT_NEAR(n.x, c.x, 1e-4) << c.name;
        EXPECT_NEAR(n.y, c.y, 1e-4) << c.name;
        EXPECT_NEAR(n.rotation, c.rotation, 1e-4) << c.name;
        EXPECT_NEAR(n.scaleX, c.scaleX, 1e-4) << c.name;
        EXPECT_NEAR(n.scaleY, c.scaleY, 1e-4) << c.name;
        EXPECT_NEAR(n.alpha, c.alpha, 1e-4) << c.name;
    }
    // Content is drawn around the object's own origin.
    const display::StateArt& dial = child(m.root, "dial").states.at(0);
    // Measured before the node's own transform: the paint runs from -10 to 10 and from -5 to 5.
    // The scales 2 and 0.5 then make these 20 x 10 units 40 x 5, ahead of the turn by 30 degrees.
    EXPECT_EQ(dial.ox, -10);
    EXPECT_EQ(dial.oy, -5);
    EXPECT_EQ(dial.w, 20);
    EXPECT_EQ(dial.h, 10);
    EXPECT_TRUE(dial.mask.contains(0, 0));
}

TEST(Artc, PaintBetweenNamedChildrenKeepsItsPlace) {
    Manifest m = compile(kFixtures / "Layers.svg");
    // The paint between the two objects becomes a nameless child. Merged into the root's own paint
    // it would be drawn beneath "first" and lose its place.
    EXPECT_EQ(childNames(m.root), (std::vector<std::string>{"first", "", "second"}));
    ASSERT_EQ(m.root.states.size(), 1u);
    EXPECT_EQ(m.root.states[0].w, 200);
    const NodeSpec& between = m.root.children.at(1);
    ASSERT_EQ(between.states.size(), 1u);
    EXPECT_EQ(between.states[0].ox, 15);
    EXPECT_EQ(between.states[0].oy, 15);
    EXPECT_EQ(between.states[0].w, 40);
    // The paint starts at 15 and is 40 wide, so it reaches x 55: 50 is inside, while (12, 12) lies
    // before its origin on both axes.
    EXPECT_TRUE(between.states[0].mask.contains(50, 20));
    EXPECT_FALSE(between.states[0].mask.contains(12, 12)) << "only its own paint";
}

TEST(Artc, HiddenTransparentAndPassiveObjects) {
    Manifest m = compile(kFixtures / "Hidden.svg");
    struct Case {
        const char* name;
        bool visible;
        double alpha;
        bool mouse;
    };
    // Visibility, alpha and mouse are three separate properties: "gone" is invisible with alpha 1,
    // "ghost" is visible with alpha 0, and both keep the mouse enabled; "passive" is fully drawn
    // but has it off.
    const Case cases[] = {
        {"shown", true, 1, true}, {"gone", false, 1, true},    {"veiled", false, 1, true},
        {"ghost", true, 0, true}, {"passive", true, 1, false}, {"inside", false, 1, true},
    };
    for (const Case& c : cases) {
        const NodeSpec& n = child(m.root, c.name);
        EXPECT_EQ(n.visible, c.visible) << c.name;
        EXPECT_EQ(n.alpha, c.alpha) << c.name;
        EXPECT_EQ(n.mouseEnabled, c.mouse) << c.name;
        ASSERT_EQ(n.states.size(), 1u) << c.name;
        // Ten units at two pixels each, the same for hidden and shown objects, so an object hidden
        // at first has its image ready when it is made visible.
        EXPECT_EQ(n.states[0].aw, 20) << c.name << " is drawn even when hidden";
        EXPECT_EQ(n.states[0].mask.w, 10) << c.name;
    }
}

TEST(Artc, TextFields) {
    Manifest m = compile(kFixtures / "TextField.svg");
    // The ascent for a text size of 1, about 0.9365. Size 20 on the baseline 30 puts the box top
    // at 30 - 18.73 = 11.27; size 16 on the baseline 60 puts it at 60 - 14.98 = 45.02.
    const double ascent = 1918.0 / 2048.0;
    const NodeSpec& plain = child(m.root, "plain");
    ASSERT_TRUE(plain.text.has_value());
    EXPECT_EQ(plain.text->text, "Level 1") << "white space collapses as SVG draws it";
    EXPECT_NEAR(plain.x, 10, 1e-4);
    EXPECT_NEAR(plain.y, 30 - 20 * ascent, 1e-3) << "the box top is the baseline less the ascent";
    EXPECT_EQ(plain.text->size, 20);
    EXPECT_EQ(plain.text->width, 120);
    EXPECT_EQ(plain.text->height, 25);
    EXPECT_EQ(plain.text->align, "left");
    EXPECT_FALSE(plain.text->bold);
    EXPECT_TRUE(plain.text->wrap);

    const NodeSpec& score = child(m.root, "score");
    ASSERT_TRUE(score.text.has_value());
    EXPECT_EQ(score.text->text, "0\npoints");
    // The SVG's x of 100 marks the middle of the text, while the node's x is the left edge of the
    // box, half a width further left at 60.
    EXPECT_NEAR(score.x, 100 - 40, 1e-4) << "a centred box is centred on x";
    EXPECT_NEAR(score.y, 60 - 16 * ascent, 1e-3);
    EXPECT_EQ(score.text->size, 16) << "inherited from the group";
    EXPECT_EQ(score.text->color, 0xe8c547u);
    EXPECT_TRUE(score.text->bold);
    EXPECT_EQ(score.text->align, "center");
    EXPECT_EQ(score.text->height, 40);
    EXPECT_FALSE(score.text->wrap);
}

TEST(Artc, LibraryPictureStatesAroundItsOrigin) {
    Manifest m = compile(kFixtures / "Library.svg");
    EXPECT_EQ(m.width, 80);
    EXPECT_EQ(m.height, 80);
    ASSERT_EQ(m.root.states.size(), 2u);
    // The origin lies in the middle of the paint: the first state runs from -30 to 30 across, the
    // second from -20 to 20 down. Both states share this origin, so a change of state does not
    // shift the picture.
    EXPECT_EQ(m.root.states[0].ox, -30);
    EXPECT_EQ(m.root.states[0].w, 60);
    EXPECT_EQ(m.root.states[0].h, 60);
    EXPECT_EQ(m.root.states[1].oy, -20) << "a state hidden in the file is still drawn";
    EXPECT_EQ(m.root.states[1].h, 40);
    EXPECT_TRUE(m.root.states[0].mask.contains(0, 0));
    // A corner of the first state's box that its shape does not reach. The second state does fill
    // its corner, half a unit inside (-30, -20).
    EXPECT_FALSE(m.root.states[0].mask.contains(-29.5, -29.5));
    EXPECT_TRUE(m.root.states[1].mask.contains(-29.5, -19.5));
}

TEST(Artc, ReadsFilesAsTheEditorSavesThem) {
    Manifest m = compile(kFixtures / "InkscapeStyle.svg");
    // The editor's layer adds no level to the tree: both objects are direct children of the root.
    EXPECT_EQ(childNames(m.root), (std::vector<std::string>{"switch", "count"}));
    EXPECT_EQ(m.root.states.at(0).w, 200) << "the layer's paint is the picture's own";
    const NodeSpec& sw = child(m.root, "switch");
    ASSERT_EQ(sw.states.size(), 2u);
    EXPECT_EQ(sw.states[0].h, 20);
    EXPECT_EQ(sw.states[1].h, 40) << "a state hidden by style is drawn too";
    const NodeSpec& count = child(m.root, "count");
    ASSERT_TRUE(count.text.has_value());
    EXPECT_EQ(count.text->text, "42");
    EXPECT_EQ(count.text->align, "right");
    // For right-aligned text the SVG's x of 190 is the right edge; less the width of 60, the box
    // starts at 130.
    EXPECT_NEAR(count.x, 190 - 60, 1e-4);
}

TEST(ArtcHints, RendersTheHintPictureFromTheTable) {
    fs::path out = freshDir("hints");
    // The hints command takes the table, then the art folder with the scenes, then the output
    // folder. The picture is named after its entry in the table.
    ArtcRun r = artc("hints '" + (kFixtures / "hints.json").string() + "' '" +
                     (kSource / "art").string() + "' '" + out.string() + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    Manifest m = parseManifest(readFile(out / "LV2_3.json"), "LV2_3.json");
    EXPECT_EQ(m.name, "LV2_3");
    EXPECT_EQ(m.width, 570);
    EXPECT_EQ(m.height, 360);
    ASSERT_EQ(m.root.states.size(), 1u);
    const display::StateArt& s = m.root.states[0];
    EXPECT_EQ(s.ox, 0);
    EXPECT_EQ(s.oy, 0);
    EXPECT_EQ(s.aw, 1140);
    EXPECT_EQ(s.ah, 720);
    // Points at the first corner and half a unit from the last one: the mask covers the full 570 x
    // 360, so the picture can be hit anywhere.
    EXPECT_TRUE(s.mask.contains(0, 0));
    EXPECT_TRUE(s.mask.contains(569.5, 359.5));
    std::string error;
    // The pixels take 1140 * 720 * 4 = 3,283,200 bytes, above the size at which compile moves an
    // image to a shared file, yet a hint picture keeps its image in its own atlas.
    auto atlas = display::AtlasFile::open(out / "LV2_3.mra", error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->images.size(), 1u);
    EXPECT_EQ(atlas->images[0].w, 1144);
    EXPECT_EQ(atlas->images[0].h, 724);
}

// A hint picture serves both languages: the words of signs are left out, their plates stay.
TEST(ArtcHints, HintPicturesShowNoSignWords) {
    fs::path out = freshDir("hints_signs");
    fs::path dir = kFixtures / "signs";
    ArtcRun r = artc("hints '" + (dir / "hints.json").string() + "' '" + dir.string() + "' '" +
                     out.string() + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    Image img = readAtlasImage(out / "LV1_1.mra", 0);
    // Fatal, so that an image that could not be decoded, with width 0, never reaches the pixel
    // loop.
    ASSERT_EQ(img.w, 1140 + 4); // with its border of 2 pixels
    int darkest = 255;
    // The bounds are in units and doubled to pixels: 60 to 510 across and 130 to 240 down. The + 2
    // in the lookup skips the border.
    for (int y = 2 * 130; y < 2 * 240; ++y) // where the sign's glyphs would be
        for (int x = 2 * 60; x < 2 * 510; ++x)
            darkest = std::min<int>(darkest, img.at(x + 2, y + 2)[0]);
    // Looks at the red channel alone and keeps its lowest value, so a single dark glyph pixel at
    // 120 or below is enough to fail.
    EXPECT_GT(darkest, 120) << "the sign's words were drawn";
}

TEST(ArtcHints, UnknownObjectsAndEntriesAreErrors) {
    fs::path out = freshDir("hints_bad");
    std::string art = " '" + (kSource / "art").string() + "' '" + out.string() + "'";
    ArtcRun r = artc("hints '" + (kFixtures / "hints_bad.json").string() + "'" + art);
    EXPECT_EQ(r.code, 1);
    // The table names an object that its scene lacks. The message must give both the entry and the
    // object, so that the faulty row can be found.
    EXPECT_NE(r.output.find("LV1_1: the scene has no object window"), std::string::npos)
        << r.output;
    // This run takes the good table, so the error can come only from --only asking for an entry
    // that is not in it.
    r = artc("hints '" + (kFixtures / "hints.json").string() + "'" + art + " --only LV9_9");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("no entry LV9_9"), std::string::npos) << r.output;
    // Checked after both runs, which share the folder: neither may have written anything.
    EXPECT_TRUE(fs::is_empty(out));
}

} // namespace
