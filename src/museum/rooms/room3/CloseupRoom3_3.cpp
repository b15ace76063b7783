#include "museum/rooms/room3/CloseupRoom3_3.h"

#include "engine/Inventory.h"
#include "museum/rooms/Room3.h"

namespace museum::rooms::room3 {

using display::DisplayObject;

CloseupRoom3_3::CloseupRoom3_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom3_3")) {
    onClick("screw", [this] {
        auto& screw = get<DisplayObject>("screw");
        // Its origin is the handle's end: the item flies from its middle.
        double half = screw.bounds(screw.parent()).w / 2;
        engine::Inventory::addItem("ItemScrew", screw.x + half, screw.y);
        screw.visible = false;
        room.get<DisplayObject>("screw").visible = false;
        screw.mouseEnabled = false;
        Room3::passAnswer(4);
    });
}

} // namespace museum::rooms::room3
