/*
 * Builds the close-up from its library picture and adds no handlers.
 */
#include "museum/rooms/room2/CloseupRoom2_3.h"

namespace museum::rooms::room2 {

CloseupRoom2_3::CloseupRoom2_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom2_3")) {}

} // namespace museum::rooms::room2
