/*
 * Offers the handle through one pickup, tied to the room's own picture of the same name.
 */
#include "museum/rooms/room8/CloseupRoom8_1.h"

namespace museum::rooms::room8 {

CloseupRoom8_1::CloseupRoom8_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom8_1")) {
    pickup({.item = "ItemHandleRoom8", .at = "handle", .roomCopy = "handle", .steps = {2}});
}

} // namespace museum::rooms::room8
