/*
 * Offers one item, the tool, tied to its room copy cutting_tool and to step 1.
 */
#include "museum/rooms/room10/CloseupRoom10_4.h"

namespace museum::rooms::room10 {

CloseupRoom10_4::CloseupRoom10_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom10_4")) {
    pickup({.item = "ItemTool", .at = "tool", .roomCopy = "cutting_tool", .steps = {1}});
}

} // namespace museum::rooms::room10
