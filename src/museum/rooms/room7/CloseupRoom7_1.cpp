/*
 * Offers the wooden piece through one pickup, which also names the room's own picture of it,
 * wooden_piece.
 */
#include "museum/rooms/room7/CloseupRoom7_1.h"

namespace museum::rooms::room7 {

CloseupRoom7_1::CloseupRoom7_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom7_1")) {
    pickup({.item = "ItemWoodenPiece",
            .at = "item",
            .roomCopy = "wooden_piece",
            .offset = {50, 50},
            .steps = {1}});
}

} // namespace museum::rooms::room7
