/*
 * Offers two items in either order and counts the pickups in one shared callback.
 */
#include "museum/rooms/room13/CloseupRoom13_1.h"

namespace museum::rooms::room13 {

CloseupRoom13_1::CloseupRoom13_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom13_1")) {
    // Whichever is taken second finishes the step.
    auto second = [this] {
        // The first pickup makes the count 1 and passes nothing; the second makes it 2.
        if (++taken_ == 2) passAnswer(1);
    };
    pickup({.item = "ItemPrybarRoom13", .at = "prybar", .roomCopy = "prybar"}, second);
    pickup({.item = "ItemAbsBlue", .at = "painting", .roomCopy = "p3"}, second);
}

} // namespace museum::rooms::room13
