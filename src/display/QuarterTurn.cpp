/*
 * Keeps an object's angle as a whole quarter that changes at once, while a tween brings the
 * visible rotation after it.
 */
#include "display/QuarterTurn.h"

#include <cmath>

namespace display {

int quarterOf(double degrees) {
    // The remainder keeps its sign: -100 rounds to -1 and becomes 3.
    long q = std::lround(degrees / 90.0) % 4;
    return static_cast<int>(q < 0 ? q + 4 : q);
}

QuarterTurn::QuarterTurn(DisplayObject& obj, Ms tweenMs)
    : obj_(&obj), tweenMs_(tweenMs), quarter_(quarterOf(obj.rotation)) {
    obj.rotation = degrees();
}

void QuarterTurn::turn() {
    // A turn still on its way lands first, so quick taps each add a full quarter.
    killTweensOf(obj_, true);
    const double from = degrees();
    quarter_ = (quarter_ + 1) % 4;
    DisplayObject* o = obj_;
    const double rest = degrees();
    // From 270 it runs on to 360 and then settles at 0, so it never spins backwards.
    tweenFromTo(*o, tweenMs_, {.rotation = from}, {.rotation = from + 90},
                {.onFinish = [o, rest] { o->rotation = rest; }});
}

bool standAt(const std::vector<QuarterTurn>& turns, std::initializer_list<int> degrees) {
    if (turns.size() != degrees.size()) return false;
    auto d = degrees.begin();
    for (const auto& t : turns)
        if (t.degrees() != quarterOf(*d++) * 90) return false;
    return true;
}

} // namespace display
