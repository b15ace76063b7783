/*
 * Sets up one thing to take, the screwdriver tip, whose copy in the room has the same name.
 */
#include "museum/rooms/room5/CloseupRoom5_3.h"

namespace museum::rooms::room5 {

CloseupRoom5_3::CloseupRoom5_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom5_3")) {
    pickup({.item = "ItemScrewdriverTip",
            .at = "screwdriverTip",
            .roomCopy = "screwdriverTip",
            .steps = {3}});
}

} // namespace museum::rooms::room5
