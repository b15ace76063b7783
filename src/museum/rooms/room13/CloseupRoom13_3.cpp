/*
 * Swaps one painting for another in a single click: the blue one leaves the inventory and shows on
 * the wall, and the yellow one is added in exchange.
 */
#include "museum/rooms/room13/CloseupRoom13_3.h"

#include "engine/Inventory.h"

namespace museum::rooms::room13 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom13_3::CloseupRoom13_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom13_3")) {
    onClick("painting", [this] {
        if (Inventory::getSelectedType() != "ItemAbsBlue") return;
        auto& blue = get<DisplayObject>("painting");
        Inventory::_instance->removeItemOfType("ItemAbsBlue");
        blue.mouseEnabled = false;
        blue.alpha = 1;
        room.show({"mPainting"});
        // The yellow item is added at the picture's centre: with x 100 and w 40, that is x 120.
        const auto b = blue.bounds(&scene);
        Inventory::addItem("ItemAbsYellow", b.x + b.w / 2, b.y + b.h / 2);
        passAnswer(2);
    });
}

} // namespace museum::rooms::room13
