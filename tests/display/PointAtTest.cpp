#include "display/PointAt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace display;

// A needle drawn upright at the middle of a dial points at a button placed anywhere around it,
// whatever its parent's offset; buttons are measured by their middle, not their corner.
TEST(PointAt, TurnsTheUprightEndToTheTargetsMiddle) {
    DisplayObject dial("dial");
    dial.x = 300; // the parent's own place must not matter
    dial.y = 200;
    auto& needle = dial.addChild(std::make_unique<DisplayObject>("needle"));
    needle.x = 100;
    needle.y = 100;
    auto& button = dial.addChild(std::make_unique<FillRect>(40, 40, 0xffffff, "b"));
    const struct {
        double cx, cy, degrees;
    } cases[] = {{100, 20, 0},   {180, 100, 90}, {100, 180, 180},
                 {20, 100, 270}, {180, 20, 45},  {20, 180, 225}};
    for (const auto& c : cases) {
        button.x = c.cx - 20;
        button.y = c.cy - 20;
        const double r = pointAt(needle, button);
        EXPECT_DOUBLE_EQ(r, needle.rotation);
        // Angles compare as turns: 270 and -90 are the same.
        EXPECT_NEAR(std::remainder(r - c.degrees, 360), 0, 1e-9) << c.cx << "," << c.cy;
    }
}
