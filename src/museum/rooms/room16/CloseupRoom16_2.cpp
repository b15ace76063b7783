#include "museum/rooms/room16/CloseupRoom16_2.h"

namespace museum::rooms::room16 {

CloseupRoom16_2::CloseupRoom16_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom16_2")) {
    // Step 1 is done with whichever of the two is taken last.
    pickup({.item = "ItemPuzzlePiece", .at = "plate", .roomCopy = "puzzle_piece"}, [this] {
        if (!get("prybar").visible) passAnswer(1);
    });
    pickup(
        {.item = "ItemPrybarRoom16", .at = "prybarBtn", .picture = "prybar", .roomCopy = "prybar"},
        [this] {
            room.closeup(6).hide({"prybar"});
            if (!get("plate").visible) passAnswer(1);
        });
}

} // namespace museum::rooms::room16
