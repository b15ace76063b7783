/*
 * Keeps at most one sheet on a table, moving it between the inventory and a picture shown here. A
 * click looks the selected item up in kSheets, returns the sheet already there and lays the new
 * one. currentSheet_ and currentPaint_ change together: both are set, or both are empty.
 */
#include "museum/rooms/room13/CloseupRoom13_4.h"

#include "engine/Inventory.h"

#include <array>
#include <utility>

namespace museum::rooms::room13 {

using display::DisplayObject;
using engine::Inventory;

namespace {
// Each sheet and its picture on the table.
constexpr std::array<std::pair<const char*, const char*>, 5> kSheets{{
    {"ItemBlueprintLever", "bLever"},
    {"ItemAbsBlue", "aBlue"},
    {"ItemAbsYellow", "aYellow"},
    {"ItemDecoy1", "d1"},
    {"ItemDecoy2", "d2"},
}};
} // namespace

CloseupRoom13_4::CloseupRoom13_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom13_4")) {
    hide({"aBlue", "aYellow", "bLever", "d1", "d2"});
    onClick("tableBtn", [this] { tableClicked(); });
}

void CloseupRoom13_4::clearTable() {
    // With a bare table there is nothing to give back, and currentPaint_ is null, so this return
    // also guards the dereference below.
    if (currentSheet_.empty()) return;
    const auto b = get<DisplayObject>("tableBtn").bounds(&scene);
    Inventory::addItem(currentSheet_, b.x + b.w / 2, b.y + b.h / 2);
    currentPaint_->visible = false;
    currentSheet_.clear();
    currentPaint_ = nullptr;
}

void CloseupRoom13_4::tableClicked() {
    const std::string selected = Inventory::getSelectedType();
    // Only the blueprint is taken back by hand; the others wait to be replaced or left behind.
    if (selected == "na" && currentSheet_ == "ItemBlueprintLever") {
        clearTable();
        return;
    }
    passAnswer(4);
    for (auto [item, picture] : kSheets) {
        // An item that is not in kSheets matches no row, so the sheet on the table stays where it
        // is.
        if (selected != item) continue;
        Inventory::_instance->removeItemOfType(item);
        // Must come before the assignments below, since it reads the old sheet and picture to
        // return one and hide the other.
        clearTable();
        currentPaint_ = &get<DisplayObject>(picture);
        currentPaint_->visible = true;
        currentSheet_ = item;
    }
}

} // namespace museum::rooms::room13
