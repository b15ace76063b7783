/*
 * Turns taps on a close-up's buttons into a text entry and compares it with the code after each
 * digit. The handlers are connected through the close-up, so they do nothing once the room is
 * completed. They hold `this`, which is why the keypad must not be moved or outlived by its
 * close-up.
 */
#include "engine/Keypad.h"

#include "app/SoundManager.h"

namespace engine {

namespace {
const char* const kDelete = "del";
std::string button(int k) {
    return "b" + std::to_string(k);
}
} // namespace

Keypad::Keypad(Closeup& c, Setup setup, std::function<void()> solved)
    : closeup_(c), setup_(std::move(setup)), onSolved_(std::move(solved)) {
    for (int k = 1; k <= 10; ++k) {
        const std::string name = button(k);
        closeup_.onClick(name, [this, digit = name.back()] { key(digit); });
    }
    closeup_.onClick(kDelete, [this] { erase(); });
    show();
}

void Keypad::key(char digit) {
    if (setup_.ready && !setup_.ready()) return;
    if (!setup_.keySound.empty()) app::SoundManager::doPlay(setup_.keySound);
    entry_ += digit;
    // With a four-digit code, typing 5 after 1234 leaves 5, not 2345.
    if (entry_.size() > setup_.code.size()) entry_ = std::string(1, digit);
    show();
    if (entry_ != setup_.code) return;
    solved_ = true;
    // Disabled before the callback runs, so the keypad cannot be solved twice.
    for (int k = 1; k <= 10; ++k)
        closeup_.get<display::DisplayObject>(button(k)).mouseEnabled = false;
    closeup_.get<display::DisplayObject>(kDelete).mouseEnabled = false;
    if (onSolved_) onSolved_();
}

void Keypad::erase() {
    if (!entry_.empty()) entry_.pop_back();
    if (!setup_.deleteSound.empty()) app::SoundManager::doPlay(setup_.deleteSound);
    show();
}

void Keypad::show() {
    closeup_.get<display::TextField>(setup_.display).text = entry_;
    if (!setup_.echo.empty()) closeup_.get<display::TextField>(setup_.echo).text = entry_;
}

} // namespace engine
