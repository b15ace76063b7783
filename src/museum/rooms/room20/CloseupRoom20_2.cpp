#include "museum/rooms/room20/CloseupRoom20_2.h"

namespace museum::rooms::room20 {

CloseupRoom20_2::CloseupRoom20_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_2")) {}

} // namespace museum::rooms::room20
