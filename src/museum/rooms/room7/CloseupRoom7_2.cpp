/*
 * Registers three pickups, each paired with the room's own picture of the same item.
 */
#include "museum/rooms/room7/CloseupRoom7_2.h"

namespace museum::rooms::room7 {

CloseupRoom7_2::CloseupRoom7_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom7_2")) {
    pickup({.item = "ItemPanel", .at = "panel", .roomCopy = "panel_part", .offset = {50, 50}});
    pickup({.item = "ItemGlass", .at = "glass", .roomCopy = "mag_glass", .offset = {50, 50}});
    // Of the three, only the pliers carry a step number; the other two pickups leave it out.
    pickup({.item = "ItemPliersRoom7",
            .at = "pliers",
            .roomCopy = "pliers",
            .offset = {50, 50},
            .steps = {2}});
}

} // namespace museum::rooms::room7
