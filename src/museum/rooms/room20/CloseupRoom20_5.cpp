#include "museum/rooms/room20/CloseupRoom20_5.h"

namespace museum::rooms::room20 {

CloseupRoom20_5::CloseupRoom20_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_5")) {}

} // namespace museum::rooms::room20
