/*
 * Hands the painting to a SwapPuzzle and listens for swaps. Each one reports back through
 * swapped(), which refreshes the room's painting through Room7::setPainting() and, once the puzzle
 * is solved, uncovers code_btn and freezes the pieces. Room7::_instance must already be set when
 * the constructor runs, because the first setPainting() call is made there.
 */
#include "museum/rooms/room7/CloseupRoom7_5.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room7.h"

namespace museum::rooms::room7 {

using display::DisplayObject;

// The 15 dealt to the puzzle is cols times rows, 5 x 3, and has to change with them.
CloseupRoom7_5::CloseupRoom7_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom7_5")),
      puzzle_(*this, get<DisplayObject>("paint_zone"), get<DisplayObject>(kPainting),
              {.cols = 5, .rows = 3, .origin = {1, 0}, .selfSwap = true},
              engine::SwapPuzzle::randomDeal(15, display::Random::main())) {
    hide({"code_btn", "code_hint", "open_painting"});
    addInnerView("code_hint");
    puzzle_.onSwap = [this] { swapped(); };
    Room7::_instance->setPainting(&get<DisplayObject>("paint_zone"), puzzle_.area());

    onClick("code_btn", [this] {
        if (engine::Inventory::getSelectedType() != "ItemGlass") return;
        show({"code_hint"});
        passAnswer(4);
    });
}

void CloseupRoom7_5::swapped() {
    Room7::_instance->setPainting(&get<DisplayObject>("paint_zone"), puzzle_.area());
    app::SoundManager::doPlay("SFXRoom6Open");
    if (!puzzle_.solved()) return;
    app::SoundManager::doPlay("SFXRoom7Painting");
    show({"open_painting", "code_btn"});
    room.show({"open_painting"});
    Room7::_instance->setPainting(nullptr);
    passAnswer(3);
    puzzle_.freeze();
}

} // namespace museum::rooms::room7
