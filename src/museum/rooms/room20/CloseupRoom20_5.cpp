/*
 * Runs a puzzle of four linked pendants. A tap goes to turned, which moves each pendant by its
 * entry in one row of kTurns and then checks whether all four stand at state 4. The tap that
 * aligns them sets aligned_ at once, so further taps do nothing, while the opened statue follows
 * from a timer half a second later.
 */
#include "museum/rooms/room20/CloseupRoom20_5.h"

#include "app/SoundManager.h"
#include "display/Timer.h"

#include <array>

namespace museum::rooms::room20 {

namespace {
// What a tap on each necklace does to the four: +1 up, -1 down (states 1 to 4, going round).
constexpr std::array<std::array<int, 4>, 4> kTurns = {{
    {+1, 0, 0, 0},
    {-1, +1, -1, 0},
    {0, -1, +1, -1},
    {0, -1, 0, +1},
}};
constexpr int kAligned = 4;
} // namespace

CloseupRoom20_5::CloseupRoom20_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_5")) {
    hide({"open", "lupi"});
    const int start[] = {2, 1, 1, 3};
    for (int n = 1; n <= 4; ++n) {
        get("p" + std::to_string(n)).gotoAndStop(start[n - 1]);
        onClick("p" + std::to_string(n), [this, n] { turned(n); });
    }
    for (const char* c : {"open/c1", "open/c2", "open/c3"})
        get(c).gotoAndStop(kAligned);
    pickup({.item = "ItemLupas", .at = "lupi", .steps = {17}});
}

void CloseupRoom20_5::turned(int n) {
    if (aligned_) return;
    app::SoundManager::doPlay("SFXRoom20Statue");
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        auto& p = get("p" + std::to_string(i + 1));
        // Adding 4 keeps the sum from going negative before the remainder: state 1 pulled back
        // gives (0 - 1 + 4) % 4 + 1 = 4, and state 4 moved on gives 8 % 4 + 1 = 1.
        const int s = (p.currentFrame() - 1 +
                       kTurns[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)] + 4) %
                          4 +
                      1;
        p.gotoAndStop(s);
        all = all && s == kAligned;
    }
    if (!all) return;
    aligned_ = true;
    passAnswer(16);
    display::delayedCall(*this, 500, [this] {
        show({"lupi", "open"});
        room.show({"statueOpen"});
    });
}

} // namespace museum::rooms::room20
