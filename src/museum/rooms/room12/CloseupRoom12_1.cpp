#include "museum/rooms/room12/CloseupRoom12_1.h"

#include "engine/Inventory.h"

namespace museum::rooms::room12 {

using engine::Inventory;

CloseupRoom12_1::CloseupRoom12_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom12_1")) {
    pickup({.item = "ItemMarker", .at = "marker", .roomCopy = "marker", .steps = {1}});
    // The photo is only there to compare with the painting; the spots take the marker without it.
    onClick("paintingBtn", [this] {
        if (Inventory::getSelectedType() != "ItemPainting") return;
        Inventory::_instance->removeItemOfType("ItemPainting");
        get<display::DisplayObject>("paintingBtn").mouseEnabled = false;
        show({"painting"});
        room.hide({"table"});
        passAnswer(4);
    });
}

} // namespace museum::rooms::room12
