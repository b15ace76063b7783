/*
 * Finds the text fields that count as signs in a display tree and swaps their words through a
 * lookup table keyed by the English. showSigns() walks the tree and signText() picks the words.
 */
#include "engine/Signs.h"

#include "display/Picture.h"
#include "display/Trace.h"

namespace engine {

bool isSign(const display::DisplayObject& o) {
    // Searching backwards from position 0 can match only at the start of the name.
    return o.name.rfind("sign", 0) == 0 && dynamic_cast<const display::TextField*>(&o);
}

const std::map<std::string, std::string>& chineseSigns() {
    static const std::map<std::string, std::string> table = {
        // Room 1
        {"EXIT", "出口"},
        {"SECURITY", "安全"},
        {"SECURITY PANEL", "密码板"}, // the tutorial's name for it
        {"NOCTURNE", "夜曲"},
        // Room 3: the plaques name what the code box's dials show, the 4 in words
        {"AMPHORA", "双耳瓶"},
        {"FOUR", "四"},
        {"LASER GRID", "激光网"},
        {"TOOL, c. 1900", "工具，约1900年"},
    };
    return table;
}

std::string signText(const std::string& english, int language) {
    if (language != 2) return english;
    const auto& t = chineseSigns();
    if (auto it = t.find(english); it != t.end()) return it->second;
    display::trace("No Chinese words for the sign \"" + english + "\"");
    return english;
}

void showSigns(display::DisplayObject& scene, int language) {
    if (isSign(scene)) {
        auto& field = static_cast<display::TextField&>(scene);
        // The field's current text is the key, so it must still be English: a second Chinese pass
        // finds no entry and traces each sign.
        field.text = signText(field.text, language);
    }
    for (std::size_t i = 0; i < scene.numChildren(); ++i)
        showSigns(scene.childAt(i), language);
}

} // namespace engine
