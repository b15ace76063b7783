/*
 * Offers two items that share one callback, which passes the step when neither is still on show.
 */
#include "museum/rooms/room14/CloseupRoom14_3.h"

namespace museum::rooms::room14 {

CloseupRoom14_3::CloseupRoom14_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom14_3")) {
    // Step 3 once both are taken, whichever goes second.
    auto bothTaken = [this] {
        // Visibility serves as the record of what is taken, so no counter is needed: after the
        // first pickup the other item is still visible and the test fails.
        if (!get<display::DisplayObject>("knife").visible &&
            !get<display::DisplayObject>("magazine").visible)
            passAnswer(3);
    };
    pickup({.item = "ItemKnife", .at = "knife", .roomCopy = "knife"}, bothTaken);
    pickup({.item = "ItemMagazine", .at = "magazine", .roomCopy = "magazine"}, bothTaken);
}

} // namespace museum::rooms::room14
