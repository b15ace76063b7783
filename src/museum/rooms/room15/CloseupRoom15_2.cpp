/*
 * Wires one pickup: taking the bucket calls Room15 through its current instance, which must exist
 * by then.
 */
#include "museum/rooms/room15/CloseupRoom15_2.h"

#include "museum/rooms/Room15.h"

namespace museum::rooms::room15 {

CloseupRoom15_2::CloseupRoom15_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom15_2")) {
    pickup({.item = "ItemBucket", .at = "bucket", .roomCopy = "bucket"},
           [] { Room15::_instance->tookSwordOrBucket(); });
}

} // namespace museum::rooms::room15
