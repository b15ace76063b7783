/*
 * Offers the tape through one pickup and keeps no state of its own.
 */
#include "museum/rooms/room9/CloseupRoom9_2.h"

namespace museum::rooms::room9 {

CloseupRoom9_2::CloseupRoom9_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom9_2")) {
    pickup({.item = "ItemDucktape", .at = "ducktape", .steps = {2}});
}

} // namespace museum::rooms::room9
