#include "display/PointAt.h"

#include <cmath>
#include <numbers>

namespace display {

double pointAt(DisplayObject& pointer, const DisplayObject& target) {
    const Rect b = target.bounds(pointer.parent());
    const double dx = b.x + b.w / 2 - pointer.x, dy = b.y + b.h / 2 - pointer.y;
    // atan2 measures from the right; the pointer's rest position is upright, a quarter back.
    pointer.rotation = std::atan2(dy, dx) * 180 / std::numbers::pi + 90;
    return pointer.rotation;
}

} // namespace display
