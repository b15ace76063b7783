/*
 * Offers one note to pick up, tied to its copy note3 in the room and to step 3.
 */
#include "museum/rooms/room1/CloseupRoom1_3.h"

namespace museum::rooms::room1 {

CloseupRoom1_3::CloseupRoom1_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_3")) {
    pickup({.item = "ItemNote3", .at = "note", .roomCopy = "note3", .steps = {3}});
}

} // namespace museum::rooms::room1
