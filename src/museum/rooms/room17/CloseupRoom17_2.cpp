/*
 * Wires a single pickup: the piece becomes ItemPieceRoom17 in the bar and is tied to step 7.
 */
#include "museum/rooms/room17/CloseupRoom17_2.h"

namespace museum::rooms::room17 {

CloseupRoom17_2::CloseupRoom17_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom17_2")) {
    pickup({.item = "ItemPieceRoom17", .at = "piece", .steps = {7}});
}

} // namespace museum::rooms::room17
