/*
 * Handles the three hangings and the two-stage exit. A tap on a hanging lights its glow and feeds
 * its digit to doorSequence; once that reports a match, the hangings stop taking taps and the door
 * appears. The door then needs one press to open and another, on openDoor, to finish the room.
 */
#include "museum/rooms/Room17.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "museum/rooms/room17/CloseupRoom17_1.h"
#include "museum/rooms/room17/CloseupRoom17_2.h"
#include "museum/rooms/room17/CloseupRoom17_3.h"
#include "museum/rooms/room17/CloseupRoom17_4.h"
#include "museum/rooms/room17/CloseupRoom17_5.h"

namespace museum::rooms {

using app::SoundManager;
using display::DisplayObject;

Room17::Room17()
    : RoomOf(17,
             {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
              "door", "openDoor", "d1", "d2", "d3"},
             engine::closeupsOf<room17::CloseupRoom17_1, room17::CloseupRoom17_2,
                                room17::CloseupRoom17_3, room17::CloseupRoom17_4,
                                room17::CloseupRoom17_5>()) {}

void Room17::setUp() {
    hide({"d1", "d2", "d3", "door", "globusRotate", "piano", "globus", "openDoor"});
    for (const char* glow : {"h1", "h2", "h3"}) {
        auto& h = get<DisplayObject>(glow);
        h.alpha = 0;
        // The glows lie ready at zero alpha and must not catch taps meant for the hangings.
        h.mouseEnabled = false;
    }
}

void Room17::itemClicked(display::Event& e) {
    const std::string name = e.target->name;
    Room::itemClicked(e);

    if (name == "d1" || name == "d2" || name == "d3") {
        // The digit character becomes a number: "d2" gives '2' - '0' = 2, which hanging uses for
        // the glow "h2" and the digit "2".
        hanging(name[1] - '0');
    } else if (name == "door") {
        hide({"door"});
        show({"openDoor"});
    } else if (name == "openDoor") {
        roomReady();
        passAnswer(9);
    }
}

void Room17::hanging(int n) {
    const std::string k = std::to_string(n);
    SoundManager::doPlay("SFXRoom17Tap");
    auto& glow = get<DisplayObject>("h" + k);
    // A quick second tap must drop the fade still running, or two tweens would pull at the same
    // alpha.
    display::killTweensOf(&glow);
    glow.alpha = 0;
    display::tweenTo(glow, 300, {.alpha = 0.5},
                     {.onFinish = [&glow] { display::tweenTo(glow, 200, {.alpha = 0}); }});
    // Stray taps do no lasting harm because only the latest eight count: 2 followed by 1 3 2 1 2 1
    // 3 3 still opens the door.
    if (!doorSequence.push(k)) return;
    for (const char* d : {"d1", "d2", "d3"})
        get<DisplayObject>(d).mouseEnabled = false;
    // The wait equals the glow's 300 ms rise plus its 200 ms fall, so the door comes as the last
    // light goes out.
    display::delayedCall(*this, 500, [this] {
        show({"door"});
        SoundManager::doPlay("SFXRoom16Statue");
    });
}

} // namespace museum::rooms
