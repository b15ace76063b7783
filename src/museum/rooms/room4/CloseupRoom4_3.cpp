/*
 * Sets up one thing to take, the note, which also has a copy in the room named chair_note.
 */
#include "museum/rooms/room4/CloseupRoom4_3.h"

namespace museum::rooms::room4 {

CloseupRoom4_3::CloseupRoom4_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom4_3")) {
    pickup({.item = "ItemNoteChair",
            .at = "note",
            .roomCopy = "chair_note",
            .offset = {30, 30},
            .steps = {0}});
}

} // namespace museum::rooms::room4
