#include "museum/rooms/room1/CloseupRoom1_1.h"

#include "engine/Inventory.h"
#include "museum/rooms/Room1.h"

namespace museum::rooms::room1 {

using engine::Inventory;

CloseupRoom1_1::CloseupRoom1_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_1")) {
    onClick("note", [this] {
        auto& note = get("note");
        Inventory::addItem("ItemNote4", note.x, note.y);
        note.mouseEnabled = false;
        note.visible = false;
        Room1::_instance->get("note4").visible = false;
    });
    onClick("pliers", [this] {
        auto& pliers = get("pliers");
        Inventory::addItem("ItemPliers", pliers.x, pliers.y);
        pliers.mouseEnabled = false;
        pliers.visible = false;
        Room1::_instance->get("pliers").visible = false;
        Room1::passAnswer(4);
    });
}

} // namespace museum::rooms::room1
