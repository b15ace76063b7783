/*
 * Builds a screen's art in the interface language and ties its buttons to their handlers.
 * languageArt sets the language once, as the art is made; nothing here updates finished art when
 * the language changes.
 */
#include "screens/ScreenArt.h"

#include "app/Main.h"
#include "app/SoundManager.h"
#include "display/Library.h"

namespace screens {

int language() {
    return app::Main::_instance ? app::Main::_instance->language : 2;
}

namespace {
void showLanguage(display::DisplayObject& o, int lang) {
    // The language number serves as the state number. A picture with a single state is left alone,
    // but its children are still visited.
    if (auto* p = dynamic_cast<display::Picture*>(&o); p && p->totalFrames() > 1)
        p->gotoAndStop(lang);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        showLanguage(o.childAt(i), lang);
}
} // namespace

std::unique_ptr<display::Picture> languageArt(const std::string& name) {
    auto art = display::Library::main().create(name);
    showLanguage(*art, language());
    return art;
}

display::Picture& onClick(const display::DisplayObject& art, const std::string& path,
                          const display::Lifetime& owner, std::function<void()> fn) {
    auto& btn = display::need<display::Picture>(art, path);
    btn.addEventListener(
        display::ev::click, [fn = std::move(fn)](display::Event&) { fn(); }, &owner);
    return btn;
}

void playClick() {
    app::SoundManager::doPlay("Click");
}

} // namespace screens
