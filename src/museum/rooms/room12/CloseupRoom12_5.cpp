/*
 * Lifts the carpet on one click, with no item needed, swapping the covered note for the bare one
 * here and in the room.
 */
#include "museum/rooms/room12/CloseupRoom12_5.h"

namespace museum::rooms::room12 {

CloseupRoom12_5::CloseupRoom12_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom12_5")) {
    hide({"carpet", "note_uncovered"});
    onClick("carpetBtn", [this] {
        hide({"carpetBtn", "note_covered"});
        show({"carpet", "note_uncovered"});
        room.show({"carpet", "note"});
        passAnswer(6);
    });
}

} // namespace museum::rooms::room12
