/*
 * Chains three stages: a four-digit code, a picture puzzle and a lever. Each digit click rebuilds
 * the code and compares it; the right one removes the safe after a delay and leaves the picture to
 * be swapped. Solving that reveals the lever, whose click lowers the ladder in the room. Digits
 * and picture are mirrored in the room as they change.
 */
#include "museum/rooms/room13/CloseupRoom13_6.h"

#include "app/SoundManager.h"
#include "display/Timer.h"
#include "museum/rooms/Room13.h"

namespace museum::rooms::room13 {

using display::DisplayObject;
using display::TextField;

namespace {
const char* const kDigits[] = {"s1", "s2", "s3", "s4"};
}

CloseupRoom13_6::CloseupRoom13_6(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom13_6")),
      // Left column 2, 4, 3 and right column 1, 5, 6, top to bottom.
      puzzle_(*this, get<DisplayObject>("paint_zone"), get<DisplayObject>(kPicture),
              {.cols = 2, .rows = 3, .prefix = "Part"}, {2, 4, 3, 1, 5, 6}) {
    hide({"leverOff", "leverOn"});
    // Set before any click can swap pieces, so each swap reaches swapped().
    puzzle_.onSwap = [this] { swapped(); };
    Room13::_instance->setPainting(get<DisplayObject>("paint_zone"));
    // The room's picture stays hidden behind the safe until digitClicked() shows it again.
    room.hide({"painting"});

    for (int k = 1; k <= 4; ++k) {
        get<TextField>(kDigits[k - 1]).mouseEnabled = true; // text fields take no taps by default
        onClick(kDigits[k - 1], [this, k] { digitClicked(k); });
    }

    onClick("leverOffBtn", [this] {
        app::SoundManager::doPlay("SFXRoom13Lever");
        hide({"leverOffBtn", "leverOff"});
        show({"leverOn"});
        room.hide({"ladder"});
        // closeup_btn_5 appears in the room only with the lowered ladder.
        room.show({"closeup_btn_5", "leverDown", "ladderDown"});
    });
}

void CloseupRoom13_6::digitClicked(int k) {
    auto& digit = get<TextField>(kDigits[k - 1]);
    // An empty field counts as 0, so its first click gives 1; a 9 wraps round, as (9 + 1) % 10 is
    // 0.
    const int now = digit.text.empty() ? 0 : digit.text[0] - '0';
    digit.text = std::to_string((now + 1) % 10);
    room.get<TextField>(kDigits[k - 1]).text = digit.text;
    app::SoundManager::doPlay("SFXRoom3Button");

    std::string code;
    for (const char* d : kDigits)
        code += get<TextField>(d).text;
    // The whole code is compared after every click, so the digits can be set in any order.
    if (code != kCode) return;
    passAnswer(5);
    passAnswer(6);
    // Locked at once, or a further click could turn a digit away from the code during the delay.
    for (const char* d : kDigits)
        get<TextField>(d).mouseEnabled = false;
    display::delayedCall(*this, 1000, [this] {
        hide({"s1", "s2", "s3", "s4", "safe"});
        room.hide({"s1", "s2", "s3", "s4", "safe", "lever"});
        room.show({"painting"});
        app::SoundManager::doPlay("SFXRoom3Safe");
    });
}

void CloseupRoom13_6::swapped() {
    app::SoundManager::doPlay("SFXRoom6Open");
    if (puzzle_.solved()) {
        // Frozen before the delay, so the finished picture cannot be swapped apart again while it
        // is still on show.
        puzzle_.freeze();
        display::delayedCall(*this, 500, [this] {
            hide({"paint_zone"});
            show({"leverOff"});
            room.show({"lever"});
            room.hide({"painting"});
            app::SoundManager::doPlay("SFXRoom3Safe");
        });
    }
    Room13::_instance->setPainting(get<DisplayObject>("paint_zone"));
}

} // namespace museum::rooms::room13
