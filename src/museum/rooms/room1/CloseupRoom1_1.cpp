/*
 * Offers two items to pick up, each tied to its copy in the room; only the pliers name a step.
 */
#include "museum/rooms/room1/CloseupRoom1_1.h"

namespace museum::rooms::room1 {

CloseupRoom1_1::CloseupRoom1_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_1")) {
    pickup({.item = "ItemNote4", .at = "note", .roomCopy = "note4"});
    pickup({.item = "ItemPliers", .at = "pliers", .roomCopy = "pliers", .steps = {4}});
}

} // namespace museum::rooms::room1
