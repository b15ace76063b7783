#include "museum/rooms/room20/CloseupRoom20_3.h"

namespace museum::rooms::room20 {

CloseupRoom20_3::CloseupRoom20_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_3")) {
    addInnerView("code");
    addInnerView("telescope");
    addInnerView("view");
}

} // namespace museum::rooms::room20
