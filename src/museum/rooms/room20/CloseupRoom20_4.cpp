#include "museum/rooms/room20/CloseupRoom20_4.h"

namespace museum::rooms::room20 {

CloseupRoom20_4::CloseupRoom20_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_4")) {}

} // namespace museum::rooms::room20
