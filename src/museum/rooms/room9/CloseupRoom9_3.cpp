/*
 * Swaps the straight painting for the tilted one on a tap, which also shows the card whose pickup
 * is registered in the constructor.
 */
#include "museum/rooms/room9/CloseupRoom9_3.h"

#include "app/SoundManager.h"
#include "museum/rooms/Room9.h"

namespace museum::rooms::room9 {

CloseupRoom9_3::CloseupRoom9_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom9_3")) {
    hide({"tilted", "card"});
    onClick("open_painting", [this] {
        hide({"open_painting"});
        show({"tilted", "card"});
        // The room shows the painting hanging crooked too.
        auto& painting = Room9::_instance->get<display::DisplayObject>("painting");
        // Both are set because either a false visible or an alpha of 0 would keep the painting
        // unseen.
        painting.visible = true;
        painting.alpha = 1;
        app::SoundManager::doPlay("SFXRoom9Painting");
    });
    pickup({.item = "ItemCardRoom9", .at = "card", .steps = {5}});
}

} // namespace museum::rooms::room9
