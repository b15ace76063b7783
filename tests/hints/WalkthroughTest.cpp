/*
 * Checks the walkthrough lines in both languages, and the tables of hint pictures that go with
 * them, against the step counts the engine gives. The Walkthrough tests compare the two answer
 * tables with those counts, with a length limit and with the solutions listed here. The HintTable
 * tests read JSON from the source tree's art directory and match its entries to levels, steps,
 * drawn scenes and loaded pictures. Tables are indexed from 0 by level and step, while the JSON
 * counts both from 1.
 */
#include "display/Library.h"
#include "engine/AnswerPanel.h"
#include "engine/Game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using engine::AnswerPanel;

namespace {

// Indexed by level - 1, so level 12 has kSteps[11] = 10 steps. The entries add up to 186, the
// total expected below for both the lines and the pictures.
const std::vector<int> kSteps = {7, 6, 6, 8, 8, 8, 8, 8, 8, 7, 8, 10, 8, 8, 8, 8, 10, 16, 14, 22};

bool ascii(const std::string& s) {
    // The bytes must be read as unsigned: where plain char is signed, UTF-8 bytes would be
    // negative and never reach 0x80.
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    // This check does not stop the function. If the file can't be opened, parse then throws on the
    // empty input and the test fails there, with the path already reported.
    EXPECT_TRUE(in) << p;
    return nlohmann::json::parse(in);
}

std::filesystem::path artDir() {
    return std::filesystem::path(MR_SOURCE_DIR) / "art";
}

} // namespace

TEST(Walkthrough, EveryLevelHasItsStepsInBothLanguages) {
    int total = 0;
    for (int level = 1; level <= 20; ++level)
        total += engine::stepCount(level);
    EXPECT_EQ(total, 186);
    for (const auto* table : {&AnswerPanel::answerAryEN, &AnswerPanel::answerAryCH}) {
        SCOPED_TRACE(table == &AnswerPanel::answerAryEN ? "English" : "Chinese");
        // Fatal, because the loop below indexes 20 rows without a bounds check.
        ASSERT_EQ(table->size(), 20u);
        for (int level = 1; level <= 20; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            const auto& row = (*table)[static_cast<std::size_t>(level - 1)];
            // Checked per level as well as in total, since a step moved from one level to another
            // would leave the sum at 186.
            EXPECT_EQ(static_cast<int>(row.size()), kSteps[static_cast<std::size_t>(level - 1)]);
            EXPECT_EQ(static_cast<int>(row.size()), engine::stepCount(level));
            // Made afresh for each level and language, so a line may recur in another level but
            // not within its own.
            std::set<std::string> seen;
            for (const std::string& line : row) {
                EXPECT_FALSE(line.empty());
                EXPECT_TRUE(seen.insert(line).second) << "twice: " << line;
            }
        }
    }
}

TEST(Walkthrough, ChineseForLanguageTwoEnglishOtherwise) {
    // Comparing addresses requires table() to return a reference to the static table itself, not
    // to a copy.
    EXPECT_EQ(&AnswerPanel::table(2), &AnswerPanel::answerAryCH);
    EXPECT_EQ(&AnswerPanel::table(1), &AnswerPanel::answerAryEN);
    // The tables are what their names say: every English line is plain ASCII, every Chinese one
    // is not.
    for (std::size_t l = 0; l < 20; ++l)
        for (std::size_t i = 0; i < AnswerPanel::answerAryEN[l].size(); ++i) {
            EXPECT_TRUE(ascii(AnswerPanel::answerAryEN[l][i])) << l + 1 << "/" << i;
            EXPECT_FALSE(ascii(AnswerPanel::answerAryCH[l][i])) << l + 1 << "/" << i;
        }
}

TEST(Walkthrough, LinesFitTheHintPanel) {
    // Three lines of the panel's 550-unit field at size 20: about 150 Latin letters or 80
    // Chinese characters (three bytes each in UTF-8).
    for (std::size_t l = 0; l < 20; ++l)
        for (std::size_t i = 0; i < AnswerPanel::answerAryEN[l].size(); ++i) {
            // Here size() counts bytes, which equals letters because the English lines are held to
            // ASCII above.
            EXPECT_LE(AnswerPanel::answerAryEN[l][i].size(), 150u) << l + 1 << "/" << i;
            EXPECT_LE(AnswerPanel::answerAryCH[l][i].size(), 240u) << l + 1 << "/" << i;
        }
}

TEST(Walkthrough, LinesGiveTheSolutionsTheRoomsCheck) {
    // A line that hands out a code, an order or a setting must give the one the room accepts,
    // and both languages must give the same.
    struct Case {
        // Step 6 of level 1 is thus its seventh and last line, which the picture tables call
        // LV1_7.
        int level, step; // step 0-based
        const char* en;
        const char* ch;
    };
    const Case cases[] = {
        {1, 6, "2, 1, 4, 3", "2、1、4、3"},
        {2, 4, "left, right, up", "左、右、上"},
        {3, 0, "7 and 4", "7和4"},
        {3, 3, "4256", "4256"},
        {4, 2, "1:46", "1:46"},
        {4, 5, "up, middle, down, up", "上、中、下、上"},
        {6, 2, "2, 3, 1", "2、3、1"},
        {7, 6, "triangle, circle, circle, triangle", "三角、圆、圆、三角"},
        {8, 4, "triangle, diamond, hexagon, circle", "三角形、菱形、六边形、圆形"},
        {9, 6, "705934", "705934"},
        {11, 5, "ring, triangle, square, circle", "圆环、三角、方块、圆形"},
        {11, 6, "square, circle, triangle, ring, star", "方块、圆形、三角、圆环、星星"},
        {12, 7, "2-5-7-5", "2-5-7-5"},
        {13, 5, "6724", "6724"},
        {17, 4, "D, B, B, B, C, E, E", "D、B、B、B、C、E、E"},
        {17, 9, "1, 3, 2, 1, 2, 1, 3, 3", "1、3、2、1、2、1、3、3"},
        {18, 5, "7510", "7510"},
        {18, 9, "250", "250"},
        {19, 10, "3 8 2 5 2 7 on white, black, white, black, white, black",
         "白、黑、白、黑、白、黑键上输入3 8 2 5 2 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " step " + std::to_string(c.step));
        auto l = static_cast<std::size_t>(c.level - 1), i = static_cast<std::size_t>(c.step);
        // A substring match, so the wording around a solution may change, but its separators and
        // spaces must match exactly.
        EXPECT_NE(AnswerPanel::answerAryEN[l][i].find(c.en), std::string::npos)
            << AnswerPanel::answerAryEN[l][i];
        EXPECT_NE(AnswerPanel::answerAryCH[l][i].find(c.ch), std::string::npos)
            << AnswerPanel::answerAryCH[l][i];
    }
}

TEST(HintTable, EveryStepHasExactlyOnePictureEntry) {
    // Shared by both JSON files, so a step listed once in each counts as a duplicate too.
    std::map<std::pair<int, int>, std::string> where;
    for (const char* file : {"hints.json", "hints-pending.json"}) {
        SCOPED_TRACE(file);
        auto table = readJson(artDir() / file);
        ASSERT_EQ(table.at("version"), 1);
        for (const auto& e : table.at("hints")) {
            int level = e.at("level"), step = e.at("step");
            std::string scene = e.at("scene");
            std::string name = "LV" + std::to_string(level) + "_" + std::to_string(step);
            EXPECT_TRUE(where.emplace(std::pair{level, step}, file).second) << name << " twice";
            ASSERT_GE(level, 1);
            ASSERT_LE(level, 20);
            EXPECT_GE(step, 1) << name;
            EXPECT_LE(step, engine::stepCount(level)) << name;
            // The picture shows the level's own room or one of its close-ups.
            std::string room = "Room" + std::to_string(level);
            // The trailing underscore keeps level 1 from accepting level 10's close-ups:
            // "CloseupRoom10_3" does not start with "CloseupRoom1_".
            EXPECT_TRUE(scene == room || scene.rfind("Closeup" + room + "_", 0) == 0)
                << name << ": " << scene;
            EXPECT_FALSE(e.at("highlight").empty()) << name;
        }
    }
    // With no duplicates and each step in range, 186 entries leave no step without a picture.
    EXPECT_EQ(where.size(), 186u);
}

TEST(HintTable, CompiledTableNamesOnlyDrawnScenes) {
    std::set<std::string> drawn;
    // Stems drop the folder and extension, so a scene counts as drawn wherever its SVG lies under
    // art.
    for (const auto& f : std::filesystem::recursive_directory_iterator(artDir()))
        if (f.path().extension() == ".svg") drawn.insert(f.path().stem().string());
    auto table = readJson(artDir() / "hints.json");
    for (const auto& e : table.at("hints")) {
        std::string scene = e.at("scene");
        EXPECT_TRUE(drawn.count(scene)) << scene << " is not drawn: its entry belongs in "
                                        << "hints-pending.json";
    }
}

TEST(HintTable, CompiledPicturesHaveTheHintSize) {
    auto& lib = display::Library::main();
    lib.setDirectory(MR_ASSET_DIR "/art");
    auto table = readJson(artDir() / "hints.json");
    for (const auto& e : table.at("hints")) {
        std::string name = "LV" + std::to_string(e.at("level").get<int>()) + "_" +
                           std::to_string(e.at("step").get<int>());
        // Fatal, so that load is asked only for a name the library has.
        ASSERT_TRUE(lib.has(name)) << name;
        auto m = lib.load(name);
        EXPECT_EQ(m->width, 570) << name;
        EXPECT_EQ(m->height, 360) << name;
    }
}
