/*
 * Sets up one thing to take, the hairpin; the place to tap, hairpin_btn, is named apart from its
 * picture.
 */
#include "museum/rooms/room4/CloseupRoom4_1.h"

namespace museum::rooms::room4 {

CloseupRoom4_1::CloseupRoom4_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom4_1")) {
    pickup({.item = "ItemHairpin",
            .at = "hairpin_btn",
            .picture = "hairpin",
            .roomCopy = "pin",
            .offset = {10, 0},
            .steps = {3}});
}

} // namespace museum::rooms::room4
