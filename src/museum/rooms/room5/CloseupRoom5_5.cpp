/*
 * Sets up two separate things to take; the spike becomes ItemTrowel and marks a step, the glue
 * marks none.
 */
#include "museum/rooms/room5/CloseupRoom5_5.h"

namespace museum::rooms::room5 {

CloseupRoom5_5::CloseupRoom5_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom5_5")) {
    pickup({.item = "ItemTrowel", .at = "spike", .roomCopy = "spike", .steps = {0}});
    pickup({.item = "ItemGlue", .at = "glue", .roomCopy = "glue"});
}

} // namespace museum::rooms::room5
