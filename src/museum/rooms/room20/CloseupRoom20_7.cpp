/*
 * Sets up a close-up with one thing to take, the hook; its copy in the room is named kuka.
 */
#include "museum/rooms/room20/CloseupRoom20_7.h"

namespace museum::rooms::room20 {

CloseupRoom20_7::CloseupRoom20_7(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_7")) {
    pickup({.item = "ItemHook", .at = "hook", .roomCopy = "kuka", .steps = {1}});
}

} // namespace museum::rooms::room20
