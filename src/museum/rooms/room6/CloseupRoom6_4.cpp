/*
 * Sets up one pickup for ItemKeyRoom6, naming key_btn as its spot and key as its picture.
 */
#include "museum/rooms/room6/CloseupRoom6_4.h"

namespace museum::rooms::room6 {

CloseupRoom6_4::CloseupRoom6_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom6_4")) {
    pickup({.item = "ItemKeyRoom6", .at = "key_btn", .picture = "key", .steps = {4}});
}

} // namespace museum::rooms::room6
