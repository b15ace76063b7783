#include "engine/TipPanel.h"

#include "app/SoundManager.h"
#include "display/Library.h"
#include "engine/Game.h"

namespace engine {

namespace {
std::unique_ptr<display::Picture> anonymousArt(const std::string& name) {
    auto art = display::Library::main().create(name);
    art->name.clear(); // its paint belongs to the panel, which takes every tap that lands on it
    return art;
}
} // namespace

// The panel is made and added in one go, so what it does "when added" happens here.
TipPanel::TipPanel(std::function<void()> onClosed)
    : DisplayObject("TipPanel"), art(addChild(anonymousArt("TipPanel"))),
      levelName(display::need<display::Picture>(art, "levelName")),
      btn_close(display::need<display::Picture>(art, "btn_close")), level(TipPage::currentLevel()),
      page(*this), onClosed_(std::move(onClosed)) {
    if (level > 0) levelName.gotoAndStop(level);
    btn_close.addEventListener(
        display::ev::click,
        [this](display::Event&) {
            app::SoundManager::doPlay("Click");
            if (onClosed_) onClosed_();
            removeFromParent(); // drops this panel
        },
        this);
    if (!Game::_instance) return;
    auto& states = Game::_instance->getCurAnswerState();
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] != 0) continue;
        Game::_instance->getAnswer(static_cast<unsigned>(i));
        page.show(level, static_cast<int>(i));
        break;
    }
}

} // namespace engine
