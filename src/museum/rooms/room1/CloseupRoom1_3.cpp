#include "museum/rooms/room1/CloseupRoom1_3.h"

#include "engine/Inventory.h"
#include "museum/rooms/Room1.h"

namespace museum::rooms::room1 {

CloseupRoom1_3::CloseupRoom1_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_3")) {
    onClick("note", [this] {
        auto& note = get("note");
        engine::Inventory::addItem("ItemNote3", note.x, note.y);
        note.mouseEnabled = false;
        note.visible = false;
        Room1::_instance->get("note3").visible = false;
        Room1::passAnswer(3);
    });
}

} // namespace museum::rooms::room1
