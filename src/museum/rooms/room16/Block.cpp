/*
 * Builds a block from its record, keeps the outline that other blocks stop at, and glides the
 * block to a cell after a drag. The cell in dataObj changes as soon as a glide starts, while x and
 * y follow as the tween runs. Only a glide that ends in a different cell is reported to
 * UnblockGame::moveDone.
 */
#include "museum/rooms/room16/Block.h"

#include "display/Library.h"
#include "museum/rooms/room16/UnblockGame.h"

#include <algorithm>
#include <cmath>

namespace museum::rooms::room16 {

namespace {
constexpr double kCell = 80;
constexpr double kUnitsPerMs = 0.2; // 200 units per second
constexpr display::Ms kMinGlide = 100;
} // namespace

Block::Block(UnblockGame& g, const BlockRecord& record) : DisplayObject("block"), game(g) {
    static_cast<BlockRecord&>(dataObj) = record;
    dataObj.old_x = record.x;
    dataObj.old_y = record.y;
    const std::string pic = record.dynamite == 1
                                ? "DynamiteBlock_" + record.type
                                : "block_" + record.type + "_" + std::to_string(record.length);
    mc = &addChild(display::Library::main().create(pic));
    mc->mouseEnabled = true;
    // Cells count from 1 and positions from 0, so column 4 gives x = 240.
    x = (record.x - 1) * kCell;
    y = (record.y - 1) * kCell;
    size.width = horizontal() ? kCell * record.length : kCell;
    size.height = horizontal() ? kCell : kCell * record.length;
    setBoundaries();
}

void Block::setBoundaries() {
    // A two-cell horizontal block at x = 130 gliding to 160 spans 130 to 320.
    double left = x, top = y, right = x + size.width, bottom = y + size.height;
    if (gliding_) {
        left = std::min(left, targetX_);
        top = std::min(top, targetY_);
        right = std::max(right, targetX_ + size.width);
        bottom = std::max(bottom, targetY_ + size.height);
    }
    boundaries = {left, top, right, top, right, bottom, left, bottom};
}

void Block::resetTween() {
    display::killTweensOf(this);
    gliding_ = false;
}

void Block::snapToGrid() {
    resetTween();
    // Saved before the new cell is written, since glideEnded compares the two to tell a move from
    // a return to the same cell.
    dataObj.old_x = dataObj.x;
    dataObj.old_y = dataObj.y;
    // Halves round up. The target is the nearest cell, or the other one the block stands on
    // when a neighbour has taken the nearest.
    const double along = horizontal() ? x : y;
    // At x = 130 the sum is 2.125, so nearest is 2; its position, 160, lies past the block, which
    // makes the other cell 1.
    const double nearest = std::floor(along / kCell + 0.5);
    const double other = nearest * kCell > along ? nearest - 1 : nearest + 1;
    // If neither cell is free, the nearest one is still used.
    double cell = nearest;
    for (double c : {nearest, other}) {
        const double tx = horizontal() ? c * kCell : x, ty = horizontal() ? y : c * kCell;
        if (game.freeFor(*this, tx, ty)) {
            cell = c;
            break;
        }
    }
    targetX_ = horizontal() ? cell * kCell : x;
    targetY_ = horizontal() ? y : cell * kCell;
    dataObj.x = static_cast<int>(std::lround(targetX_ / kCell)) + 1;
    dataObj.y = static_cast<int>(std::lround(targetY_ / kCell)) + 1;
    const double distance = std::abs(horizontal() ? targetX_ - x : targetY_ - y);
    // The flag and the target must be set before setBoundaries, so that the outline covers the
    // destination from the start.
    gliding_ = true;
    setBoundaries();
    display::TweenProps to;
    if (horizontal())
        to.x = targetX_;
    else
        to.y = targetY_;
    // A distance of 30 takes 150 ms; a distance of 8 would take 40 ms and is raised to 100.
    display::tweenTo(*this, std::max(distance / kUnitsPerMs, kMinGlide), to,
                     {.ease = display::Ease::Linear,
                      .onStep = [this] { setBoundaries(); },
                      .onFinish = [this] { glideEnded(); }});
}

void Block::glideEnded() {
    gliding_ = false;
    setBoundaries();
    if (dataObj.x != dataObj.old_x || dataObj.y != dataObj.old_y) game.moveDone(*this);
}

} // namespace museum::rooms::room16
