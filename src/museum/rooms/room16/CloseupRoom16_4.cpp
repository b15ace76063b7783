/*
 * Opens the mural in two taps, with the cover's alpha as the state between them: the first shows
 * it here and in the room, the next goes on to close-up 5. Taps do nothing until canClick is set
 * from outside this class.
 */
#include "museum/rooms/room16/CloseupRoom16_4.h"

#include "app/SoundManager.h"

namespace museum::rooms::room16 {

CloseupRoom16_4::CloseupRoom16_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom16_4")) {
    get("puzzle_open").alpha = 0;
    onClick("puzzle_open", [this] {
        if (!canClick) return;
        auto& cover = get("puzzle_open");
        if (cover.alpha == 0) {
            room.show({"puzzle_open", "closeup_btn_5"});
            cover.alpha = 1;
            return;
        }
        room.goBack();
        app::SoundManager::doPlay("Click", 0, 0, 0.5);
        room.openCloseup(5);
    });
}

} // namespace museum::rooms::room16
