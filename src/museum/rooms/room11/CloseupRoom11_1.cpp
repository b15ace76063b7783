#include "museum/rooms/room11/CloseupRoom11_1.h"

namespace museum::rooms::room11 {

CloseupRoom11_1::CloseupRoom11_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom11_1")) {
    // The step is done with the second of the two, whichever it is.
    auto both = [this] {
        if (!get("tool").visible && !get("relic").visible) passAnswer(1);
    };
    pickup({.item = "ItemToolRoom11", .at = "tool", .roomCopy = "tool"}, both);
    pickup({.item = "ItemRelic1", .at = "relic", .roomCopy = "relic1"}, both);
}

} // namespace museum::rooms::room11
