/*
 * Moves the game from level to level. gotoNextRoom() raises the level number, empties the
 * inventory and calls gotoRoom(), which tears down the old room, builds the new one and resets the
 * step states that passAnswer() and getAnswer() then mark. After level 20 it brings up the menu
 * and the end panel instead. app::Main::_instance must be set before a Game is constructed,
 * because the constructor puts the intro on it.
 */
#include "engine/Game.h"

#include "app/Main.h"
#include "billing/SDKManager.h"
#include "display/Library.h"
#include "display/Prefetch.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "engine/Room.h"
#include "museum/rooms/Registry.h"
#include "screens/Screens.h"

namespace engine {

Game* Game::_instance = nullptr;

int stepCount(int level) {
    static const int steps[20] = {7, 6, 6, 8, 8, 8, 8, 8, 8, 7, 8, 10, 8, 8, 8, 8, 10, 16, 14, 22};
    // A level outside 1 to 20 has no steps, which leaves the state list empty, so marking a step
    // there does nothing.
    return level >= 1 && level <= 20 ? steps[level - 1] : 0;
}

Game::Game() : DisplayObject("Game") {
    _instance = this;
    inventory = &addChild(std::make_unique<Inventory>());
    inventory->x = 746;
    inventory->y = 0;
    roomMask = &addChild(std::make_unique<display::FillRect>(850, 540, 0xffffff, "roomMask"));
    roomMask->mouseEnabled = false;
    // With 22 entries, levels 0 to 21 can be used as indexes directly, without subtracting 1.
    rooms.assign(22, nullptr);
    intro = std::make_unique<Intro>();
    app::Main::_instance->addChild(*intro);
    intro->visible = false;
}

Game::~Game() {
    // The pointer is cleared only if it still names this view, since a Game constructed later has
    // already put itself there.
    if (_instance == this) _instance = nullptr;
}

void Game::gotoRoom(int level) {
    // A level outside the list has no entry in it (and must not write past its end).
    auto entry = [this](int l) -> Room** {
        return l >= 0 && static_cast<std::size_t>(l) < rooms.size()
                   ? &rooms[static_cast<std::size_t>(l)]
                   : nullptr;
    };
    if (room) {
        room->zoomDone2();
        room->removeBackButton();
        removeChild(*room);
        // The list holds plain pointers, so the entry is cleared before reset() destroys the room
        // it points to.
        if (auto* e = entry(room->roomId)) *e = nullptr;
        room.reset();
    }
    currentRoom = level;
    room = museum::rooms::makeRoom(level);
    if (auto* e = entry(level)) *e = room.get();
    addChild(*room);
    room->setMask(roomMask);
    addChild(*inventory);
    inventory->bg().mouseEnabled = false;
    inventory->roomNum().text = "Level " + std::to_string(level);
    rebuildAnswerStates();
    auto& main = *app::Main::_instance;
    // maxLevel only grows: going back to level 3 after reaching 7 leaves it at 7 and saves nothing
    // here.
    if (main.gameInfo.maxLevel < level) {
        main.gameInfo.maxLevel = level;
        main.saveData();
    }
    billing::SDKManager::getInstance().qiv_startLevel(level);
    if (level == 2) inventory->addTip();
}

void Game::prefetchLevel(int level) {
    if (!museum::rooms::hasRoom(level)) return;
    // Every state: a room's set-up may show others than the drawing's first.
    const std::string room = "Room" + std::to_string(level);
    display::prefetchPicture(room, true);
    for (const std::string& part : museum::rooms::drawnWhenBuilt(level))
        display::prefetchPart(part);
    // Its close-ups are built with it: their manifests are read meanwhile.
    auto& lib = display::Library::main();
    std::vector<std::string> closeups;
    // The numbering must have no gaps: if _1, _2 and _4 exist, the loop ends at the missing _3 and
    // _4 is not preloaded.
    for (int k = 1; k <= kMaxCloseups && lib.has("Closeup" + room + "_" + std::to_string(k)); ++k)
        closeups.push_back("Closeup" + room + "_" + std::to_string(k));
    lib.preload(std::move(closeups));
}

void Game::gotoNextRoom() {
    int n = ++currentRoom;
    auto& main = *app::Main::_instance;
    // The end returns before gotoRoom(), so room 20 and its step states stay in place while
    // currentRoom is 21.
    if (n == 21) {
        intro->visible = false;
        inventory->clearAll();
        inventory->visible = false;
        Inventory::enabled = true;
        main.menu->visible = true;
        main.addChild(*main.menu);
        main.addChild(std::make_unique<screens::EndPanel>());
        return;
    }
    inventory->visible = true;
    inventory->clearAll();
    inventory->useNum = 0;
    inventory->flushTipsNum();
    Inventory::enabled = true;
    gotoRoom(n);
    auto& sdk = billing::SDKManager::getInstance();
    if (sdk.qiv_getIntersFlag()) sdk.showInterstitialAd(n);
    // n is already the new level, so n - 1 is the one just finished; its report follows the start
    // report that gotoRoom(n) sent.
    sdk.qiv_finishLevel(n - 1);
    if (n > 3 && !main.gameInfo.evaluate && sdk.qiv_getRateFlag())
        main.addChild(std::make_unique<screens::RatePanel>());
}

void Game::rebuildAnswerStates() {
    _curAnswerState.assign(static_cast<std::size_t>(stepCount(currentRoom)), 0);
}

void Game::passAnswer(unsigned i) {
    if (i >= _curAnswerState.size()) return;
    // Only an open step changes, so the first mark stays: a step revealed by a tip remains 1 even
    // when the player then does it.
    if (_curAnswerState[i] == 0) _curAnswerState[i] = -1;
}

void Game::getAnswer(unsigned i) {
    if (i >= _curAnswerState.size()) return;
    // A step the player has already done keeps its -1 and is not turned into a revealed one.
    if (_curAnswerState[i] == 0) _curAnswerState[i] = 1;
}

} // namespace engine
