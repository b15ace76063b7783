/*
 * Offers a single pickup, the hairpin, tied to step 0 and to the room's copy of the pin.
 */
#include "museum/rooms/room12/CloseupRoom12_3.h"

namespace museum::rooms::room12 {

CloseupRoom12_3::CloseupRoom12_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom12_3")) {
    pickup({.item = "ItemHairpin", .at = "pin", .roomCopy = "pin", .steps = {0}});
}

} // namespace museum::rooms::room12
