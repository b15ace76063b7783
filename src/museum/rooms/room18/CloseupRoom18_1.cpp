/*
 * Hands over one item through pickup(), whose callback shows keyHider in the close-up once the
 * item is taken.
 */
#include "museum/rooms/room18/CloseupRoom18_1.h"

namespace museum::rooms::room18 {

CloseupRoom18_1::CloseupRoom18_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom18_1")) {
    hide({"keyHider"});
    pickup({.item = "ItemKeyRoom18", .at = "keyBtn", .roomCopy = "keyTop", .steps = {13}},
           [this] { show({"keyHider"}); });
}

} // namespace museum::rooms::room18
