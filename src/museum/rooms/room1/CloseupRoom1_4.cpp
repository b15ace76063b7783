#include "museum/rooms/room1/CloseupRoom1_4.h"

#include "engine/Inventory.h"
#include "museum/rooms/Room1.h"

namespace museum::rooms::room1 {

CloseupRoom1_4::CloseupRoom1_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_4")) {
    onClick("note", [this] {
        auto& note = get("note");
        engine::Inventory::addItem("ItemNote1", note.x, note.y);
        note.mouseEnabled = false;
        note.visible = false;
        Room1::passAnswer(5);
    });
}

} // namespace museum::rooms::room1
