// Words in the rooms' art: signs are text fields in the player's language, and nothing else in a
// room or close-up carries words.
#include "Harness.h"

#include "engine/Signs.h"

#include <fstream>
#include <regex>
#include <sstream>

using testing_support::Harness;

namespace {

void collectSigns(display::DisplayObject& o, std::vector<display::TextField*>& out) {
    if (engine::isSign(o)) out.push_back(static_cast<display::TextField*>(&o));
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        collectSigns(o.childAt(i), out);
}

// The compiled rooms and close-ups: every picture named Room<N> or CloseupRoom<N>_<k>.
std::vector<std::string> roomPictures() {
    std::vector<std::string> names;
    std::regex room("(Closeup)?Room[0-9]+(_[0-9]+)?");
    for (auto& e : std::filesystem::directory_iterator(MR_ASSET_DIR "/art"))
        if (e.path().extension() == ".json" && std::regex_match(e.path().stem().string(), room))
            names.push_back(e.path().stem().string());
    return names;
}

} // namespace

TEST(Signs, EverySignInTheRoomsHasChineseWords) {
    Harness h; // the library on the compiled art
    auto names = roomPictures();
    ASSERT_GE(names.size(), 15u); // Rooms 1 to 3 and their close-ups at least
    int signs = 0;
    for (const auto& name : names) {
        auto pic = display::Library::main().create(name);
        std::vector<display::TextField*> found;
        collectSigns(*pic, found);
        for (auto* f : found) {
            ++signs;
            SCOPED_TRACE(name + "/" + f->name);
            auto it = engine::chineseSigns().find(f->text);
            ASSERT_NE(it, engine::chineseSigns().end()) << "no Chinese for \"" << f->text << "\"";
            EXPECT_NE(it->second, f->text);
            EXPECT_FALSE(f->mouseEnabled) << "a sign never takes a tap";
        }
    }
    EXPECT_GE(signs, 10);
}

// Words outside signs would be baked into the atlas in one language: the sources of rooms and
// close-ups keep their unnamed text to digits and marks.
TEST(Signs, RoomArtCarriesNoWordsOutsideItsSigns) {
    std::regex text(R"(<text\b([^>]*)>([\s\S]*?)</text>)");
    std::regex sign(R"(data-name="sign)");
    std::regex letters(R"([A-Za-z]|[\xE4-\xE9][\x80-\xBF]{2})"); // Latin letters or CJK
    int files = 0;
    for (const char* dir : {"/art/rooms", "/art/closeups"})
        for (auto& e : std::filesystem::directory_iterator(std::string(MR_SOURCE_DIR) + dir)) {
            if (e.path().extension() != ".svg") continue;
            ++files;
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string svg = ss.str();
            for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
                if (std::regex_search((*it)[1].str(), sign)) continue;
                std::string words = std::regex_replace((*it)[2].str(), std::regex("<[^>]*>"), "");
                EXPECT_FALSE(std::regex_search(words, letters))
                    << e.path().filename().string() << ": \"" << words
                    << "\" is words in one language; make it a sign (see art/README.md)";
            }
        }
    EXPECT_GE(files, 15);
}

// A room and its close-ups are built with their signs in the player's language.
TEST(Signs, RoomsShowTheirSignsInThePlayersLanguage) {
    struct Case {
        int level, closeup; // close-up 0: the room itself
        const char* sign;
        const char* en;
        const char* zh;
    };
    const Case cases[] = {
        {1, 0, "signExit", "EXIT", "出口"},
        {1, 2, "closed/signCover", "SECURITY PANEL", "密码板"},
        {3, 0, "signPainting", "FOUR", "四"},
        {3, 2, "signTitle", "LASER GRID", "激光网"},
    };
    for (int language : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(language) + ": level " + std::to_string(c.level) + " " +
                         c.sign);
            Harness h;
            h.start(language);
            h.advance(2100);
            h.enter(c.level);
            engine::Room& room = *h.main->game->room;
            display::DisplayObject& view = c.closeup ? room.closeup(c.closeup).scene : room.scene;
            EXPECT_EQ(display::need<display::TextField>(view, c.sign).text,
                      language == 2 ? c.zh : c.en);
        }
}
