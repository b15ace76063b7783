#pragma once
#include "display/Picture.h"

#include <string>

namespace engine {

// One item in a slot of the inventory bar: an invisible hit area the size of the slot under the
// item's picture, both centred on the item's origin. The object carries the item type as its
// name, so a script or a test can tap "ItemScrewdriver".
class InventoryItem : public display::DisplayObject {
  public:
    InventoryItem(std::string type, int slot);

    const std::string type;
    const int slot; // an item never changes slot
    display::Picture& clickArea;
    display::Picture& image;
    const display::Picture* states() const override { return &image; }
};

} // namespace engine
