/*
 * Offers a stick and a rock; the fire starts hidden and is shown from outside, by the rune stone's
 * win.
 */
#include "museum/rooms/room10/CloseupRoom10_2.h"

namespace museum::rooms::room10 {

CloseupRoom10_2::CloseupRoom10_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom10_2")) {
    hide({"fire"});
    pickup({.item = "ItemStick", .at = "stick", .roomCopy = "stick"});
    pickup({.item = "ItemRock", .at = "rock", .roomCopy = "rock"});
}

} // namespace museum::rooms::room10
