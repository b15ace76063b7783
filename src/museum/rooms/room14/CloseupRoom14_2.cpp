/*
 * Offers a ball and a match, where the match turns into a lit one on pickup if the matchbox is
 * already held. Each handler looks at the other object's visibility to tell whether the pair is
 * complete.
 */
#include "museum/rooms/room14/CloseupRoom14_2.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room14 {

using display::DisplayObject;
using engine::Inventory;

CloseupRoom14_2::CloseupRoom14_2(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom14_2")) {
    // The handlers keep references to these two objects, so both must outlive them.
    auto& ball = get<DisplayObject>("ball");
    auto& match = get<DisplayObject>("match");
    onClick("ball", [this, &ball, &match] {
        engine::takeItem("ItemCannonBall", ball);
        room.hide({"cannonBall"});
        if (!match.visible) passAnswer(2);
    });
    onClick("match", [this, &ball, &match] {
        room.hide({"match"});
        if (Inventory::_instance->hasItem("ItemMatchbox")) {
            // Struck on the box at once: the pair's step is not this pickup's.
            Inventory::_instance->removeItemOfType("ItemMatchbox");
            engine::takeItem("ItemLitMatch", match);
            app::SoundManager::doPlay("SFXRoom14FireMatch");
            return;
        }
        // Without the matchbox the match is kept unlit, and CloseupRoom14_4 looks for it when the
        // box is taken.
        engine::takeItem("ItemMatch", match);
        if (!ball.visible) passAnswer(2);
    });
}

} // namespace museum::rooms::room14
