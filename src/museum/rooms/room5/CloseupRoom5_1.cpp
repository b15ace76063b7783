/*
 * Sets up one thing to take, the screwdriver's handle, and marks step 2 for it.
 */
#include "museum/rooms/room5/CloseupRoom5_1.h"

namespace museum::rooms::room5 {

CloseupRoom5_1::CloseupRoom5_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom5_1")) {
    pickup({.item = "ItemScrewdriverHandle", .at = "screwdriverHandle", .steps = {2}});
}

} // namespace museum::rooms::room5
