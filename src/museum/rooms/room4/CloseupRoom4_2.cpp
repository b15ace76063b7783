#include "museum/rooms/room4/CloseupRoom4_2.h"

namespace museum::rooms::room4 {

CloseupRoom4_2::CloseupRoom4_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom4_2")) {
    pickup({.item = "ItemPliers2",
            .at = "pliers_btn",
            .picture = "pliers",
            .roomCopy = "pliers",
            .offset = {20, 10},
            .steps = {1}});
    // The time is only a clue: taking it marks no step.
    pickup({.item = "ItemNoteClock",
            .at = "note_btn",
            .picture = "note",
            .roomCopy = "cabin_note",
            .offset = {20, 10}});
}

} // namespace museum::rooms::room4
