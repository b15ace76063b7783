#include "engine/TipReviewPanel.h"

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
TipReviewPanel::TipReviewPanel()
    : DisplayObject("TipReviewPanel"), art(addChild(anonymousArt("TipReviewPanel"))),
      levelName(display::need<display::Picture>(art, "levelName")),
      btn_close(display::need<display::Picture>(art, "btn_close")),
      btn_left(display::need<display::Picture>(art, "btn_left")),
      btn_right(display::need<display::Picture>(art, "btn_right")), level(TipPage::currentLevel()) {
    if (level > 0) levelName.gotoAndStop(level);
    btn_close.addEventListener(
        display::ev::click,
        [this](display::Event&) {
            app::SoundManager::doPlay("Click");
            removeFromParent(); // drops this panel
        },
        this);
    if (Game::_instance) {
        auto& states = Game::_instance->getCurAnswerState();
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i] == 1) pages.push_back(static_cast<int>(i));
    }
    if (pages.empty()) return; // only the art; the arrows stay inert
    page = std::make_unique<TipPage>(*this);
    showPage(static_cast<int>(pages.size()) - 1);
    btn_right.addEventListener(
        display::ev::click,
        [this](display::Event&) {
            if (curPage + 1 >= static_cast<int>(pages.size())) return;
            app::SoundManager::doPlay("Click");
            showPage(curPage + 1);
        },
        this);
    btn_left.addEventListener(
        display::ev::click,
        [this](display::Event&) {
            if (curPage <= 0) return;
            app::SoundManager::doPlay("Click");
            showPage(curPage - 1);
        },
        this);
}

void TipReviewPanel::showPage(int k) {
    curPage = k;
    page->show(level, pages[static_cast<std::size_t>(k)]);
}

} // namespace engine
