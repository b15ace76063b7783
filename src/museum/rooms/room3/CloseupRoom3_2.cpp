/*
 * Ties a keypad to the room's lasers: the keypad handles the typing and calls accept on the right
 * code, which hides the lasers and replaces the typed text with the code in a second, green field.
 */
#include "museum/rooms/room3/CloseupRoom3_2.h"

#include "app/SoundManager.h"

namespace museum::rooms::room3 {

CloseupRoom3_2::CloseupRoom3_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom3_2")),
      keypad_(*this, {.code = kCode, .echo = "codeText2", .keySound = "SFXRoom3Button"},
              [this] { accept(); }) {
    hide({"codeTextGreen"});
}

void CloseupRoom3_2::accept() {
    room.hide({"lasers"});
    app::SoundManager::doPlay("SFXRoom3Lasers");
    auto& green = get<display::TextField>("codeTextGreen");
    green.text = kCode;
    green.visible = true;
    hide({"codeText"});
    passAnswer(3);
}

} // namespace museum::rooms::room3
