#include "engine/InventoryItem.h"

#include "display/Library.h"

namespace engine {

InventoryItem::InventoryItem(std::string t, int s)
    : DisplayObject(t), type(std::move(t)), slot(s),
      clickArea(addChild(display::Library::main().create("ItemHitArea"))),
      image(addChild(display::Library::main().create(type))) {
    // Item pictures are drawn centred on their origin; the picture only draws, the item (this
    // object) takes the press anywhere on the slot.
    clickArea.name.clear();
    image.name.clear();
    image.mouseEnabled = false;
    image.mouseChildren = false;
}

} // namespace engine
