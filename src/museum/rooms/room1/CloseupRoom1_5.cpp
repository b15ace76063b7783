/*
 * Offers the screwdriver for step 0 and, if an intro is running, hides its arrow, counts the
 * action and then moves it on through onClick2.
 */
#include "museum/rooms/room1/CloseupRoom1_5.h"

#include "engine/Intro.h"
#include "museum/rooms/Room1.h"

namespace museum::rooms::room1 {

CloseupRoom1_5::CloseupRoom1_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_5")) {
    pickup({.item = "ItemScrewdriver", .at = "screwdriver", .steps = {0}}, [] {
        if (engine::Intro* in = Room1::intro()) {
            in->hideArrow();
            ++in->actionsDone;
            in->onClick2();
        }
    });
}

} // namespace museum::rooms::room1
