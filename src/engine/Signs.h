#pragma once
// Words in the rooms' art: signs, plaques and labels are text fields whose names start with
// "sign" (`signExit`, `signTitle`). The art holds the English words; the table holds the same
// words in Chinese, by the English. A room and its close-ups show them in the player's language
// when they are built.
#include "display/DisplayObject.h"

#include <map>
#include <string>

namespace engine {

// Whether an object of a room's art is a sign: a text field named "sign...".
bool isSign(const display::DisplayObject& o);
// The Chinese words of every English sign, by the English.
const std::map<std::string, std::string>& chineseSigns();
// The words of a sign in `language` (1 English, 2 Chinese): the English as drawn, or the
// table's Chinese; a sign the table lacks keeps its English and writes a trace line.
std::string signText(const std::string& english, int language);
// Gives every sign in `scene` the words of `language`.
void showSigns(display::DisplayObject& scene, int language);

} // namespace engine
