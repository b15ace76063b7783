#include "museum/rooms/room20/CloseupRoom20_6.h"

namespace museum::rooms::room20 {

CloseupRoom20_6::CloseupRoom20_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_6")) {
    addInnerView("puzzle");
}

} // namespace museum::rooms::room20
