#include "museum/rooms/room10/CloseupRoom10_1.h"

namespace museum::rooms::room10 {

CloseupRoom10_1::CloseupRoom10_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom10_1")) {
    // Whichever of the two is taken second finishes the step.
    auto second = [this] {
        if (++taken_ == 2) passAnswer(0);
    };
    pickup({.item = "ItemGem", .at = "gem", .roomCopy = "gem"}, second);
    pickup({.item = "ItemBone", .at = "bone", .roomCopy = "boneNew"}, second);
}

} // namespace museum::rooms::room10
