#include "museum/rooms/room3/CloseupRoom3_2.h"

#include "app/SoundManager.h"

namespace museum::rooms::room3 {

using display::DisplayObject;

CloseupRoom3_2::CloseupRoom3_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom3_2")) {
    text("codeText").text.clear();
    text("codeText2").text.clear();
    text("codeTextGreen").visible = false;

    for (int k = 1; k <= 10; ++k) {
        const std::string name = "b" + std::to_string(k);
        // A button's digit is the last character of its name: b10 is 0.
        onClick(name, [this, digit = name.back()] { key(digit); });
    }
    onClick("del", [this] { erase(); });
}

display::TextField& CloseupRoom3_2::text(const char* name) {
    return get<display::TextField>(name);
}

void CloseupRoom3_2::key(char digit) {
    app::SoundManager::doPlay("SFXRoom3Button");
    auto& code = text("codeText");
    code.text += digit;
    if (code.text.size() > 4)
        code.text = std::string(1, digit);
    else if (code.text == kCode)
        accept();
    text("codeText2").text = code.text;
}

void CloseupRoom3_2::erase() {
    auto& echo = text("codeText2");
    if (!echo.text.empty()) echo.text.pop_back();
    text("codeText").text = echo.text;
}

void CloseupRoom3_2::accept() {
    for (int k = 1; k <= 10; ++k)
        get<DisplayObject>("b" + std::to_string(k)).mouseEnabled = false;
    get<DisplayObject>("del").mouseEnabled = false;
    room.hide({"lasers"});
    app::SoundManager::doPlay("SFXRoom3Lasers");
    auto& green = text("codeTextGreen");
    green.text = kCode;
    green.visible = true;
    text("codeText").visible = false;
    passAnswer(3);
}

} // namespace museum::rooms::room3
