#include "museum/rooms/room9/CloseupRoom9_1.h"

#include "museum/rooms/Room9.h"

namespace museum::rooms::room9 {

CloseupRoom9_1::CloseupRoom9_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom9_1")) {
    // The room's hotspot shows the fuse on the floor: it fades, and still opens this view.
    pickup({.item = "ItemFuse", .at = "fuse", .steps = {1}},
           [] { Room9::_instance->get<display::DisplayObject>("closeup_btn_1").alpha = 0; });
}

} // namespace museum::rooms::room9
