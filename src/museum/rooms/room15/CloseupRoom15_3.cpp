/*
 * Wires three pickups and the water. The anvil and the chain report to Room15 through callbacks,
 * while the hammer names its room copy and step in the pickup itself.
 */
#include "museum/rooms/room15/CloseupRoom15_3.h"

#include "museum/rooms/Room15.h"

namespace museum::rooms::room15 {

CloseupRoom15_3::CloseupRoom15_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom15_3")) {
    pickup({.item = "ItemHammerRoom15", .at = "hammer", .roomCopy = "hammer", .steps = {1}});
    pickup({.item = "ItemAnvil", .at = "anvil"}, [] { Room15::_instance->tookAnvil(); });
    pickup({.item = "ItemChain", .at = "chain"}, [] { Room15::_instance->tookChain(); });
    onClick("water",
            [this] { Room15::_instance->fillBucket(get<display::DisplayObject>("water")); });
}

} // namespace museum::rooms::room15
