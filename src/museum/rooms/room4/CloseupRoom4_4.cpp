#include "museum/rooms/room4/CloseupRoom4_4.h"

#include "app/SoundManager.h"

#include <cmath>

namespace museum::rooms::room4 {

using display::DisplayObject;
using display::Drag;

namespace {
constexpr const char* kTick = "SFXRoom4Clock";

// Degrees from -180 to 180, as the hands' angles are read.
double signedAngle(double a) {
    a = std::fmod(a, 360);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}
} // namespace

bool CloseupRoom4_4::showsTheTime(double hours, double mins) {
    hours = signedAngle(hours);
    mins = signedAngle(mins);
    return hours > -65 && hours < -35 && mins > -177 && mins < -170;
}

CloseupRoom4_4::CloseupRoom4_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom4_4")),
      hands_({.allowed = [this] { return !over(); },
              .begin = [](DisplayObject&) { app::SoundManager::doPlay(kTick, 0, 9999, 3); },
              .end = [this](Drag::End why) { letGo(why); }}) {
    hide({"clock", "note"});
    hands_.add(get<DisplayObject>("hours"));
    hands_.add(get<DisplayObject>("mins"));
    // The note can be taken once the trunk is open (it is hidden until then).
    pickup({.item = "ItemNoteHalf2",
            .at = "note",
            .roomCopy = "clock_note",
            .offset = {10, 20},
            .steps = {2}});
}

void CloseupRoom4_4::letGo(Drag::End why) {
    // However the drag ended, nothing ticks on without a hand held.
    app::SoundManager::doStop(kTick);
    if (why == Drag::End::Destroyed) return; // the close-up is going with its room
    auto& hours = get<DisplayObject>("hours");
    auto& mins = get<DisplayObject>("mins");
    if (hours.mouseEnabled && showsTheTime(hours.rotation, mins.rotation)) open();
}

void CloseupRoom4_4::open() {
    show({"note", "clock"});
    room.show({"clock", "clock_note"});
    get<DisplayObject>("hours").mouseEnabled = false;
    get<DisplayObject>("mins").mouseEnabled = false;
    app::SoundManager::doPlay("SFXRoom5LockerOpen");
}

} // namespace museum::rooms::room4
