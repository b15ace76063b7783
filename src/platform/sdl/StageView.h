#pragma once
#include "display/DisplayObject.h"
#include "display/Stage.h"

namespace platform::sdl {

// The stage fills the window exactly, stretched on each axis on its own (no letterbox), so a
// window point maps to the stage by two independent scales.
inline display::Point windowToStage(double wx, double wy, int winW, int winH) {
    if (winW <= 0 || winH <= 0) return {0, 0};
    return {wx * display::Stage::kWidth / winW, wy * display::Stage::kHeight / winH};
}

// The stage point under the middle of window pixel (px, py).
inline display::Point pixelToStage(int px, int py, int winW, int winH) {
    return windowToStage(px + 0.5, py + 0.5, winW, winH);
}

// Stage units to output pixels: the matrix the renderer puts above the stage's own.
inline display::Matrix stageToOutput(int outW, int outH) {
    return {outW / display::Stage::kWidth, 0, 0, outH / display::Stage::kHeight, 0, 0};
}

} // namespace platform::sdl
