/*
 * Wires a single pickup: the piece becomes ItemPiece2Room17 in the bar and is tied to step 6.
 */
#include "museum/rooms/room17/CloseupRoom17_3.h"

namespace museum::rooms::room17 {

CloseupRoom17_3::CloseupRoom17_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom17_3")) {
    pickup({.item = "ItemPiece2Room17", .at = "piece", .steps = {6}});
}

} // namespace museum::rooms::room17
