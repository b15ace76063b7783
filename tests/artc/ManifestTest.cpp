/*
 * Checks how JSON text becomes a display::Manifest tree, and how the hit mask inside a state
 * answers point queries. The mask tests build a HitMask by hand and call contains on it. The parse
 * tests hand literal JSON and a file name to parseManifest, then either read the result field by
 * field or catch the exception and search its message. The file name matters in the error cases,
 * where the message has to carry it.
 */
#include "display/Manifest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using display::HitMask;
using display::parseManifest;

namespace {

// x -2..7, y 1..2; row 1 sets columns 0 and 9, row 2 sets columns 0..7.
HitMask sampleMask() {
    // Each row takes whole bytes, highest bit first, so 10 columns need 2 bytes a row. Column 9 of
    // the first row is therefore bit 0x40 of that row's second byte, and the low 6 bits there are
    // padding.
    return HitMask{-2, 1, 10, 2, {0x80, 0x40, 0xff, 0x00}};
}

TEST(HitMask, ContainsReadsTheRightBit) {
    struct Case {
        double x, y;
        bool inside;
    };
    // A point falls in column floor(x + 2) and row floor(y - 1), and the far edges are outside. So
    // 7.99 is still column 9 while 8 is out, and (5.5, 2.5) is column 7 of the second row. The
    // -2.01 case guards the near edge: cutting its offset of -0.01 towards zero would give column
    // 0, which is set, and so a false hit.
    const Case cases[] = {
        {-2, 1, true},     {-1.5, 1.9, true}, {-1, 1, false},    {7, 1, true},
        {7.99, 1.5, true}, {8, 1, false},     {-2.01, 1, false}, {0, 2, true},
        {5.5, 2.5, true},  {6, 1, false},     {0, 3, false},     {0, 0.99, false},
    };
    HitMask m = sampleMask();
    for (const Case& c : cases)
        EXPECT_EQ(m.contains(c.x, c.y), c.inside) << "at " << c.x << "," << c.y;
}

TEST(HitMask, EmptyAndNanHoldNothing) {
    // A default mask has no size, so even its own origin is outside.
    HitMask empty;
    EXPECT_FALSE(empty.contains(0, 0));
    double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN makes ordered comparisons false, and converting it to an integer is undefined in C++. It
    // has to be turned away before a column or row is worked out, so each coordinate is tried as
    // NaN while the other is in range.
    EXPECT_FALSE(sampleMask().contains(nan, 1));
    EXPECT_FALSE(sampleMask().contains(-2, nan));
}

TEST(ParseManifest, ReadsEveryField) {
    // The fractions used here, such as 0.25, 0.5 and -2.5, are exact in binary, which is why plain
    // EXPECT_EQ works on the doubles below.
    const std::string json = R"({
      "version": 1, "name": "Panel", "source": "art/ui/Panel.svg", "width": 520, "height": 200,
      "scale": 2, "atlases": ["Panel.png"],
      "root": { "name": "Panel", "x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0,
        "alpha": 1, "visible": true, "mouseEnabled": true,
        "states": [ { "atlas": 0, "ax": 2, "ay": 4, "aw": 20, "ah": 10, "ox": -5, "oy": -2.5,
                      "w": 10, "h": 5, "mask": { "x": -5, "y": -3, "w": 9, "h": 2,
                      "bits": "gAD/gA==" } } ],
        "children": [
          { "name": "title", "x": 10, "y": 20, "scaleX": 2, "scaleY": 0.5, "rotation": 45,
            "alpha": 0.25, "visible": false, "mouseEnabled": false, "states": [],
            "text": { "text": "Level 1", "size": 24, "color": "#f4efe3", "width": 200,
                      "height": 30, "align": "center", "bold": true, "wrap": false },
            "children": [] } ] } })";
    display::Manifest m = parseManifest(json, "Panel.json");
    EXPECT_EQ(m.name, "Panel");
    EXPECT_EQ(m.source, "art/ui/Panel.svg");
    EXPECT_EQ(m.width, 520);
    EXPECT_EQ(m.height, 200);
    EXPECT_EQ(m.scale, 2);
    ASSERT_EQ(m.atlases, std::vector<std::string>{"Panel.png"});
    // ASSERT rather than EXPECT, because the next line indexes the vector and states[0] of an
    // empty one is undefined.
    ASSERT_EQ(m.root.states.size(), 1u);
    const display::StateArt& s = m.root.states[0];
    EXPECT_EQ(s.atlas, 0);
    EXPECT_EQ(s.ax, 2);
    EXPECT_EQ(s.ay, 4);
    EXPECT_EQ(s.aw, 20);
    EXPECT_EQ(s.ah, 10);
    EXPECT_EQ(s.ox, -5);
    EXPECT_EQ(s.oy, -2.5);
    EXPECT_EQ(s.w, 10);
    EXPECT_EQ(s.h, 5);
    // Nine columns take 2 bytes a row with 7 bits of padding, so two rows make 4 bytes. A row with
    // all nine columns set reads 0xff, 0x80.
    EXPECT_EQ(s.mask.bits, (std::vector<std::uint8_t>{0x80, 0x00, 0xff, 0x80}));
    EXPECT_TRUE(s.mask.contains(-5, -3));
    EXPECT_FALSE(s.mask.contains(-4, -3));
    // 3.5 - (-5) is 8.5, so this is column 8 of the second row: the single bit held in that row's
    // second byte.
    EXPECT_TRUE(s.mask.contains(3.5, -2));
    ASSERT_EQ(m.root.children.size(), 1u);
    const display::NodeSpec& t = m.root.children[0];
    EXPECT_EQ(t.name, "title");
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(t.scaleX, 2);
    EXPECT_EQ(t.scaleY, 0.5);
    EXPECT_EQ(t.rotation, 45);
    EXPECT_EQ(t.alpha, 0.25);
    EXPECT_FALSE(t.visible);
    EXPECT_FALSE(t.mouseEnabled);
    ASSERT_TRUE(t.text.has_value());
    EXPECT_EQ(t.text->text, "Level 1");
    EXPECT_EQ(t.text->size, 24);
    // The text form #rrggbb becomes one number with red in the high byte.
    EXPECT_EQ(t.text->color, 0xf4efe3u);
    EXPECT_EQ(t.text->width, 200);
    EXPECT_EQ(t.text->height, 30);
    EXPECT_EQ(t.text->align, "center");
    EXPECT_TRUE(t.text->bold);
    EXPECT_FALSE(t.text->wrap);
}

TEST(ParseManifest, ReadsMasksWrittenAsRuns) {
    // 3 x 2 units: one clear, four set, one clear -> rows 011 and 110.
    auto m =
        parseManifest(R"({"version": 1, "name": "A", "atlases": ["A.png"], "root": {"name": "A",
        "states": [{"atlas": 0, "ax": 0, "ay": 0, "aw": 6, "ah": 4, "ox": 0, "oy": 0, "w": 3, "h": 2,
                    "mask": {"x": 0, "y": 0, "w": 3, "h": 2, "runs": "AQQB"}}]}})",
                      "art/A.json");
    // Runs ignore row ends: the four set units fill columns 1 and 2 of the first row, then 0 and 1
    // of the second. The stored bits do start each row on a new byte, so 011 becomes 0x60 and 110
    // becomes 0xC0.
    const HitMask& mask = m.root.states.at(0).mask;
    EXPECT_EQ(mask.bits, (std::vector<std::uint8_t>{0x60, 0xC0}));
    EXPECT_FALSE(mask.contains(0.5, 0.5));
    EXPECT_TRUE(mask.contains(1.5, 0.5));
    EXPECT_TRUE(mask.contains(0.5, 1.5));
    EXPECT_FALSE(mask.contains(2.5, 1.5));
}

TEST(ParseManifest, AbsentFieldsKeepTheirDefaults) {
    display::Manifest m = parseManifest(
        R"({"version": 1, "name": "A", "atlases": [], "root": {"name": "A",
            "states": [{"atlas": -1, "ax": 0, "ay": 0, "aw": 0, "ah": 0, "ox": 0, "oy": 0,
                        "w": 0, "h": 0}],
            "children": [{"name": "", "text": {"text": "hi"}}]}})",
        "A.json");
    // The JSON above gives no scale, position, alpha or flags, so these values come from the
    // defaults and not from the parser's input.
    EXPECT_EQ(m.scale, 2);
    EXPECT_EQ(m.root.x, 0);
    EXPECT_EQ(m.root.scaleX, 1);
    EXPECT_EQ(m.root.alpha, 1);
    EXPECT_TRUE(m.root.visible);
    EXPECT_TRUE(m.root.mouseEnabled);
    ASSERT_EQ(m.root.states.size(), 1u);
    // An atlas of -1 is accepted even with an empty atlas list, while an index past the end of the
    // list is an error, as the error cases below show.
    EXPECT_EQ(m.root.states[0].atlas, -1);
    EXPECT_EQ(m.root.states[0].mask.w, 0);
    // A state without a mask gets one of zero size, which holds no point, rather than one that
    // covers the whole picture.
    EXPECT_FALSE(m.root.states[0].mask.contains(0, 0));
    ASSERT_EQ(m.root.children.size(), 1u);
    ASSERT_TRUE(m.root.children[0].text.has_value());
    EXPECT_EQ(m.root.children[0].text->color, 0xf4efe3u);
    EXPECT_TRUE(m.root.children[0].text->wrap);
}

TEST(ParseManifest, ErrorsNameTheFileAndThePlace) {
    // Puts the state one level down, so that a correct message has to build the path
    // root.children[0].states[0] and not just name the field.
    auto withState = [](const std::string& state) {
        return R"({"version": 1, "name": "A", "atlases": ["A.png"], "root": {"name": "A",
                   "children": [{"name": "b", "states": [)" +
               state + "]}]}}";
    };
    // Left without its closing brace on purpose: each case that uses it appends a mask and then
    // closes the state.
    const std::string okState =
        R"({"atlas": 0, "ax": 0, "ay": 0, "aw": 2, "ah": 2, "ox": 0, "oy": 0, "w": 1, "h": 1)";
    struct Case {
        // A fragment that the message must contain, not the whole message, so the wording around
        // it may change.
        std::string json, expected;
    };
    // Each entry breaks one rule in a document that is otherwise acceptable, so the message can be
    // tied to that rule. For the byte count, 9 columns need 2 bytes a row and 2 rows make 4. Runs
    // have to cover the mask exactly, here 3 x 2 = 6 units, so both too many and too few are
    // refused.
    const Case cases[] = {
        {"{\"version\": 1", "not JSON"},
        {R"({"version": 2, "name": "A", "atlases": [], "root": {"name": "A"}})", "version 2"},
        {R"({"version": 1, "name": "A", "atlases": []})", "missing \"root\""},
        {R"({"version": 1, "name": "A", "atlases": ["../x.png"], "root": {"name": "A"}})",
         "atlases[0]"},
        {R"({"version": 1, "name": "A", "atlases": [], "root": {"name": 3}})", "root.name"},
        {R"({"version": 1, "name": "A", "atlases": [], "root": {"name": "A", "x": "1"}})",
         "root.x: expected a number"},
        {withState(R"({"atlas": 1, "ax": 0, "ay": 0, "aw": 2, "ah": 2, "ox": 0, "oy": 0,
                       "w": 1, "h": 1})"),
         "root.children[0].states[0].atlas: no atlas 1"},
        {withState(R"({"atlas": 0, "ax": 0, "ay": 0, "aw": 2, "ah": 2, "ox": 0, "w": 1,
                       "h": 1})"),
         "missing \"oy\""},
        {withState(okState + R"(, "mask": {"x": 0, "y": 0, "w": 9, "h": 2, "bits": "gA=="}})"),
         "states[0].mask.bits: holds 1 bytes, 9x2 needs 4"},
        {withState(okState + R"(, "mask": {"x": 0, "y": 0, "w": 8, "h": 1, "bits": "g*=="}})"),
         "not base64"},
        {withState(okState + R"(, "mask": {"x": 0, "y": 0, "w": -1, "h": 1, "bits": ""}})"),
         "negative mask size"},
        {withState(okState + R"(, "mask": {"x": 0, "y": 0, "w": 3, "h": 2, "runs": "Bw=="}})"),
         "the runs cover more than the mask"},
        {withState(okState + R"(, "mask": {"x": 0, "y": 0, "w": 3, "h": 2, "runs": "Ag=="}})"),
         "the runs cover 2 of 6 units"},
        {withState(okState + R"(, "mask": {"x": 0, "y": 0, "w": 3, "h": 2, "runs": "gA=="}})"),
         "a run length is cut short"},
        {R"({"version": 1, "name": "A", "atlases": [], "root": {"name": "A",
             "text": {"text": "x", "color": "red"}}})",
         "root.text.color: expected #rrggbb"},
        {R"({"version": 1, "name": "A", "atlases": [], "root": {"name": "A",
             "text": {"text": "x", "align": "middle"}}})",
         "root.text.align"},
        // Deep nesting anywhere: writing the value into the message would overflow the stack.
        {R"({"version": )" + std::string(100000, '[') + std::string(100000, ']') +
             R"(, "name": "A", "atlases": [], "root": {"name": "A"}})",
         "nests deeper than 64"},
    };
    for (const Case& c : cases) {
        try {
            parseManifest(c.json, "art/Broken.json");
            // Reached when nothing was thrown. The cut to 80 characters keeps the deeply nested
            // case, some 200,000 characters long, out of the test output.
            ADD_FAILURE() << "accepted: " << c.json.substr(0, 80);
        } catch (const std::runtime_error& e) {
            std::string msg = e.what();
            // The name is expected just as it was passed in, with its directory.
            EXPECT_NE(msg.find("art/Broken.json"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.expected), std::string::npos)
                << "expected \"" << c.expected << "\" in: " << msg;
        }
    }
}

} // namespace
