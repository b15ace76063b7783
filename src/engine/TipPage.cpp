/*
 * Fills a host panel with one walkthrough step. The text field is made once and reused, while the
 * picture is replaced at each show().
 */
#include "engine/TipPage.h"

#include "display/Library.h"
#include "engine/AnswerPanel.h"
#include "engine/Game.h"

namespace engine {

int TipPage::currentLevel() {
    // TipPanel leaves its level name untouched when this is 0.
    return Game::_instance ? Game::_instance->currentRoom : 0;
}

TipPage::TipPage(display::DisplayObject& panel) : panel_(panel) {
    auto field = std::make_unique<display::TextField>("tipText");
    field->x = kText.x;
    field->y = kText.y;
    field->size = 20;
    field->color = 0x000000;
    field->width = 550;
    field->height = 75; // three lines
    field->wrap = true;
    field->mouseEnabled = false; // the player reads it; it takes no taps
    text_ = &panel.addChild(std::move(field));
}

void TipPage::show(int level, int step) {
    // There is no picture before the first show(); later the old one must go before its pointer is
    // overwritten.
    if (picture_) panel_.removeChild(*picture_);
    // Picture names count steps from 1: level 2, step 0 loads "LV2_1".
    auto pic = display::Library::main().create("LV" + std::to_string(level) + "_" +
                                               std::to_string(step + 1));
    pic->x = kPicture.x;
    pic->y = kPicture.y;
    pic->mouseEnabled = false;
    picture_ = &panel_.addChild(std::move(pic));
    text_->text = AnswerPanel::text(level, step);
    step_ = step;
}

} // namespace engine
