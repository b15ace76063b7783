#include "museum/rooms/room20/CloseupRoom20_1.h"

namespace museum::rooms::room20 {

CloseupRoom20_1::CloseupRoom20_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_1")) {}

} // namespace museum::rooms::room20
