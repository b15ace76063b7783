/*
 * Offers one note to pick up for step 5; no room copy is named for it.
 */
#include "museum/rooms/room1/CloseupRoom1_4.h"

namespace museum::rooms::room1 {

CloseupRoom1_4::CloseupRoom1_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_4")) {
    pickup({.item = "ItemNote1", .at = "note", .steps = {5}});
}

} // namespace museum::rooms::room1
