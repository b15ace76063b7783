#include "museum/rooms/room6/CloseupRoom6_6.h"

namespace museum::rooms::room6 {

CloseupRoom6_6::CloseupRoom6_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom6_6")) {
    // Its origin is where it stands: the item flies from its middle.
    pickup({.item = "ItemLever1",
            .at = "lever",
            .roomCopy = "lever",
            .offset = {0, -95},
            .steps = {3}});
}

} // namespace museum::rooms::room6
