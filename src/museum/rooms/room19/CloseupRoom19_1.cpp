/*
 * Slides a film strip along x and offers it for pickup only within a narrow window. From 294,
 * thirteen turns left give 255, inside 251 to 256.
 */
#include "museum/rooms/room19/CloseupRoom19_1.h"

#include "app/SoundManager.h"

#include <algorithm>

namespace museum::rooms::room19 {

using display::DisplayObject;

CloseupRoom19_1::CloseupRoom19_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom19_1")) {
    get<DisplayObject>("film").x = kStart;
    hide({"filmBtn"});
    onClick("filmBtnL", [this] {
        app::SoundManager::doPlay("SFXRoom19Film");
        wind(-3);
    });
    onClick("filmBtnR", [this] { wind(1); });
    pickup({.item = "ItemFilm", .at = "filmBtn", .picture = "film", .steps = {2}}, [this] {
        for (const char* b : {"filmBtnL", "filmBtnR"})
            get<DisplayObject>(b).mouseEnabled = false;
    });
}

void CloseupRoom19_1::wind(double by) {
    auto& film = get<DisplayObject>("film");
    // Once the film is taken, winding must not bring filmBtn back.
    if (!film.visible) return;
    // The limits cut a turn short: from 210, a turn left stops at 209.
    film.x = std::clamp(film.x + by, kLeftmost, kRightmost);
    get("filmBtn").visible = film.x >= kWindowFrom && film.x <= kWindowTo;
}

} // namespace museum::rooms::room19
