/*
 * Spends hint tips and opens the panels and notices that go with them. help() takes a tip from the
 * saved game data, counts its use on the bar and gives the panel firstTipNotice() to run on
 * closing. The bar's use count then decides whether view() opens the review panel and whether the
 * first notice appears.
 */
#include "engine/TipActions.h"

#include "app/Main.h"
#include "app/SoundManager.h"
#include "engine/Game.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "engine/TipBubble.h"
#include "engine/TipPanel.h"
#include "engine/TipReviewPanel.h"
#include "engine/TipsDialog.h"

namespace engine::tips {

namespace {

// Where the notices sit, in the bar's coordinates.
constexpr display::Point kLevel2Notice{-675, 73};
constexpr display::Point kFirstTipNotice{-82, 73};

void notice(Inventory& bar, display::Point at, int state) {
    auto bubble = std::make_unique<TipBubble>();
    bubble->show(state);
    bubble->x = at.x;
    bubble->y = at.y;
    bar.addChild(std::move(bubble));
}

} // namespace

void help() {
    Game* game = Game::_instance;
    if (!game || !game->inventory) return;
    if (game->intro && game->intro->covering()) return; // not even a click
    app::SoundManager::doPlay("Click");
    auto& main = *app::Main::_instance;
    if (main.gameInfo.tipsNum <= 0) {
        main.addChild(std::make_unique<TipsDialog>());
        return;
    }
    auto& states = game->getCurAnswerState();
    // A zero marks an open step; this test comes before the tip is taken, so a finished level
    // costs nothing.
    if (states.empty() || states.back() != 0) return; // nothing left worth a tip
    main.gameInfo.tipsNum -= 1;
    // Saved before the panel opens, so the tip stays spent however the panel is left.
    main.saveData();
    main.addChild(std::make_unique<TipPanel>(firstTipNotice));
    game->inventory->useNum += 1;
    game->inventory->flushTipsNum();
}

void view() {
    app::SoundManager::doPlay("Click");
    Inventory* bar = Inventory::_instance;
    if (!bar || bar->useNum <= 0) return;
    app::Main::_instance->addChild(std::make_unique<TipReviewPanel>());
}

void addTip() {
    auto& main = *app::Main::_instance;
    Inventory* bar = Inventory::_instance;
    if (!bar || main.gameInfo.tipsNum <= 0) return;
    notice(*bar, kLevel2Notice, main.language);
}

void firstTipNotice() {
    auto& main = *app::Main::_instance;
    Inventory* bar = Inventory::_instance;
    // The use count was raised after the panel was built, so it is 1 when the first panel closes;
    // the saved flag stops a repeat in later levels.
    if (!bar || bar->useNum != 1 || main.gameInfo.showed) return;
    notice(*bar, kFirstTipNotice, main.language * 2);
    main.gameInfo.showed = true;
    main.saveData();
}

} // namespace engine::tips
