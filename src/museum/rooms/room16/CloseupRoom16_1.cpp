/*
 * Runs a sliding picture in which piece 4 is the gap. A click swaps a neighbouring piece with the
 * gap in grid, and layOut then places the pictures again from grid and the saved positions. Once
 * the order is right the board locks, and the gap accepts the plate.
 */
#include "museum/rooms/room16/CloseupRoom16_1.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

#include <cstdlib>
#include <string>

namespace museum::rooms::room16 {

using engine::Inventory;

namespace {
std::string piece(int n) {
    return "p" + std::to_string(n);
}
} // namespace

CloseupRoom16_1::CloseupRoom16_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom16_1")) {
    // The places are where the pieces are drawn, in order.
    for (int n = 1; n <= 6; ++n) {
        auto& p = get(piece(n));
        origPos[static_cast<std::size_t>(n - 1)] = {p.x, p.y};
    }
    get("p4").alpha = 0;
    // Must follow the loop that saves the positions, because it moves the pieces away from them.
    layOut();
    for (int n = 1; n <= 6; ++n)
        onClick(piece(n), [this, n] {
            // While its alpha is 0, piece 4 is the gap, so a click on it tries the plate instead
            // of a slide.
            if (n == 4 && get("p4").alpha == 0) {
                putPlate();
                return;
            }
            clicked(n);
        });
}

void CloseupRoom16_1::layOut() {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            auto& p = get(piece(grid[r][c]));
            const auto at = origPos[static_cast<std::size_t>(r * 3 + c)];
            p.x = at.x;
            p.y = at.y;
        }
}

void CloseupRoom16_1::clicked(int n) {
    if (gridComplete) return;
    app::SoundManager::doPlay("SFXRoom16Pieces");
    int pr = 0, pc = 0, gr = 0, gc = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            if (grid[r][c] == n) pr = r, pc = c;
            if (grid[r][c] == 4) gr = r, gc = c;
        }
    // Row and column distances must add up to 1. At the start piece 3 is beside the gap and
    // slides, while piece 2 is diagonal to it (1 + 1 = 2) and stays.
    if (std::abs(pr - gr) + std::abs(pc - gc) == 1) std::swap(grid[pr][pc], grid[gr][gc]);
    layOut();
    // Nothing resets this flag, so later clicks cannot disturb the order and the gap stays at the
    // start of the second row.
    if (grid == std::array<std::array<int, 3>, 2>{{{1, 2, 3}, {4, 5, 6}}}) gridComplete = true;
}

void CloseupRoom16_1::putPlate() {
    if (!gridComplete || Inventory::getSelectedType() != "ItemPuzzlePiece") return;
    Inventory::_instance->removeItemOfType("ItemPuzzlePiece");
    auto& gap = get("p4");
    gap.alpha = 1;
    gap.mouseEnabled = false;
    app::SoundManager::doPlay("SFXRoom16Statue");
    room.hide({"door_left"});
    room.closeup(6).hide({"doorLeft"});
    passAnswer(2);
    closeLater(1000);
}

} // namespace museum::rooms::room16
