/*
 * Offers two items, one of them inside an inner view, and reports a single step for the pair. Both
 * pickups share tookOne(), whose count makes the order irrelevant.
 */
#include "museum/rooms/room19/CloseupRoom19_4.h"

namespace museum::rooms::room19 {

CloseupRoom19_4::CloseupRoom19_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom19_4")) {
    hide({"vase"});
    // Back first leaves the view into the vase.
    addInnerView("vase");
    pickup({.item = "ItemHandleRoom19",
            .at = "handleBtn",
            .picture = "handle",
            .roomCopy = "shelfHandle"},
           [this] { tookOne(); });
    onClick("vaseBtn", [this] { show({"vase"}); });
    pickup({.item = "ItemScrewdriverRoom19", .at = "vase/screwdriver"}, [this] { tookOne(); });
}

void CloseupRoom19_4::tookOne() {
    if (++taken_ == 2) passAnswer(3);
}

} // namespace museum::rooms::room19
