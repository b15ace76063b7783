/*
 * Sets up two separate things to take, the handle and the lighter; only the handle marks a step.
 */
#include "museum/rooms/room6/CloseupRoom6_1.h"

namespace museum::rooms::room6 {

CloseupRoom6_1::CloseupRoom6_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom6_1")) {
    pickup({.item = "ItemHandleRoom6", .at = "handle", .roomCopy = "handle", .steps = {0}});
    pickup({.item = "ItemLighter", .at = "lighter", .roomCopy = "lighter"});
}

} // namespace museum::rooms::room6
