/*
 * Checks the mapping between window pixels, window coordinates and a 960 by 540 stage, in both
 * directions. The first test pins pixelToStage to worked values. The second sends stage points
 * through the stageToOutput matrix and back through windowToStage, so a change to one of these two
 * needs the matching change in the other.
 */
#include "platform/sdl/StageView.h"

#include <gtest/gtest.h>

using platform::sdl::pixelToStage;
using platform::sdl::stageToOutput;
using platform::sdl::windowToStage;

TEST(StageView, WindowPixelsMapToStageUnitsOnEachAxisAlone) {
    struct Case {
        int winW, winH, px, py;
        double sx, sy;
    };
    // Each pixel counts at its centre: column 1919 of 1920 gives (1919 + 0.5) * 960 / 1920 =
    // 959.75.
    const Case cases[] = {
        {960, 540, 0, 0, 0.5, 0.5},
        {960, 540, 959, 539, 959.5, 539.5},
        {1920, 1080, 0, 0, 0.25, 0.25},
        {1920, 1080, 1919, 1079, 959.75, 539.75},
        {1920, 1080, 960, 540, 480.25, 270.25},
        // Stretched unevenly: each axis has its own scale, nothing is letterboxed.
        {1000, 1000, 499, 499, 479.52, 269.73},
        {480, 1080, 239, 539, 479.0, 269.75},
        {2560, 1080, 2559, 0, 959.8125, 0.25},
    };
    for (const auto& c : cases) {
        auto p = pixelToStage(c.px, c.py, c.winW, c.winH);
        EXPECT_NEAR(p.x, c.sx, 0.01) << c.winW << "x" << c.winH << " px " << c.px;
        EXPECT_NEAR(p.y, c.sy, 0.01) << c.winW << "x" << c.winH << " py " << c.py;
    }
}

TEST(StageView, OutputMatrixIsTheInverseOfTheInputMapping) {
    for (auto [w, h] : {std::pair{960, 540}, {1280, 720}, {1000, 1000}, {333, 777}}) {
        auto m = stageToOutput(w, h);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {960.0, 540.0}, {123.4, 456.7}}) {
            auto out = m.apply({x, y});
            auto back = windowToStage(out.x, out.y, w, h);
            EXPECT_NEAR(back.x, x, 1e-9);
            EXPECT_NEAR(back.y, y, 1e-9);
        }
        // Stage far corner lands on window far corner, fixing the scales at w / 960 and h / 540.
        auto corner = m.apply({960, 540});
        EXPECT_DOUBLE_EQ(corner.x, w);
        EXPECT_DOUBLE_EQ(corner.y, h);
    }
    EXPECT_DOUBLE_EQ(windowToStage(5, 5, 0, 0).x, 0); // a window not yet sized
}
