#include "museum/rooms/room3/CloseupRoom3_3.h"

namespace museum::rooms::room3 {

CloseupRoom3_3::CloseupRoom3_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom3_3")) {
    // Its origin is the handle's end: the item flies from its middle.
    auto& screw = get<display::DisplayObject>("screw");
    const double half = screw.bounds(screw.parent()).w / 2;
    pickup({.item = "ItemScrew",
            .at = "screw",
            .roomCopy = "screw",
            .offset = {half, 0},
            .steps = {4}});
}

} // namespace museum::rooms::room3
