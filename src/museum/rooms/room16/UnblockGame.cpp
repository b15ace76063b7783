/*
 * Runs a sliding-block board from press to win. A press selects a block, each drag step moves it
 * as far as a probe of the other blocks' outlines allows, and the release lets it glide to a cell.
 * A glide that ends in a new cell comes back through moveDone, which counts it and checks the
 * exit; levelOver then ends play and calls the solved callback. Block positions are in
 * block_holder's units, 80 to a cell.
 */
#include "museum/rooms/room16/UnblockGame.h"

#include "app/SoundManager.h"
#include "engine/GeomUtil.h"

namespace museum::rooms::room16 {

using display::Drag;
using display::Point;

UnblockGame::Level UnblockGame::level() {
    // Each record gives type, length, column, row and the dynamite mark. The last block is
    // horizontal, three cells long, starts at column 1 of row 3 and carries the dynamite.
    return {.exit = {6, 3},
            .blocks = {{"v", 2, 1, 4},
                       {"v", 2, 6, 2},
                       {"v", 2, 6, 4},
                       {"v", 3, 4, 2},
                       {"v", 3, 5, 3},
                       {"h", 3, 4, 1},
                       {"h", 3, 4, 6},
                       {"h", 2, 3, 5},
                       {"h", 3, 1, 3, 1}}};
}

UnblockGame::UnblockGame(display::DisplayObject&, std::function<void()> solved)
    : DisplayObject("unblock"), solved_(std::move(solved)),
      drag_({.move = [this](Point p) { dragStep(p); },
             .end =
                 [this](Drag::End why) {
                     // A drag that ends because it is being destroyed must not start a glide on a
                     // board that is going away.
                     if (why != Drag::End::Destroyed) released();
                 }}) {
    block_holder = &addChild(std::make_unique<DisplayObject>("block_holder"));
    block_holder->x = 163;
    block_holder->y = 30;
    const Level l = level();
    buildLevel(l);
    grid.exit = l.exit;
    gameState = "play";
}

void UnblockGame::buildLevel(const Level& l) {
    for (const auto& rec : l.blocks) {
        // block_holder owns the blocks; blocks, dynamite and selected only point to them.
        Block& b = block_holder->addChild(std::make_unique<Block>(*this, rec));
        blocks.push_back(&b);
        b.name = "block" + std::to_string(blocks.size()); // block1 .. block9, for scripts
        b.addEventListener(
            display::ev::press, [this, &b](display::Event& e) { pressed(b, e); }, this);
        if (rec.dynamite == 1) dynamite = &b;
    }
    dot = &block_holder->addChild(std::make_unique<DisplayObject>("dot"));
    dot2 = &block_holder->addChild(std::make_unique<DisplayObject>("dot2"));
}

void UnblockGame::pressed(Block& b, display::Event& e) {
    if (gameState == "over") return;
    e.stopPropagation();
    drag_start = globalToLocal({e.stageX, e.stageY});
    dragging = true;
    selected = &b;
    // The block may be caught in mid-glide. Stopping the tween clears its gliding flag, and only
    // then can setBoundaries shrink the outline to where the block stands.
    b.resetTween();
    b.setBoundaries();
    drag_.begin(b, {e.stageX, e.stageY});
}

void UnblockGame::dragStep(Point stagePt) {
    if (!dragging || !selected) return;
    Block& b = *selected;
    const Point p = globalToLocal(stagePt);
    // block_holder is shifted but not scaled, so a difference measured in this object's
    // coordinates can be added to block positions directly.
    const double dx = p.x - drag_start.x, dy = p.y - drag_start.y;
    const double w = b.size.width, h = b.size.height;
    if (b.horizontal()) {
        if (dx > 0) {
            // The probe starts on the leading edge, 30 units in from the side, so it runs inside
            // the block's own lane and not along a border shared with a neighbour.
            Point lim = getLimits({b.x + w, b.y + 30}, 1, 0, b);
            dot->x = lim.x, dot->y = b.y + 30;
            // With x = 0, a width of 160 and a limit of 320, a dx of 200 would put the right edge
            // at 360, so x becomes 160 instead.
            b.x = b.x + w + dx > lim.x ? lim.x - w : b.x + dx;
        } else {
            Point lim = getLimits({b.x, b.y + 30}, -1, 0, b);
            dot->x = lim.x, dot->y = b.y + 30;
            b.x = b.x + dx < lim.x ? lim.x : b.x + dx;
        }
    } else {
        if (dy > 0) {
            Point lim = getLimits({b.x + 30, b.y + h}, 0, 1, b);
            dot->x = b.x + 30, dot->y = lim.y;
            b.y = b.y + h + dy > lim.y ? lim.y - h : b.y + dy;
        } else {
            Point lim = getLimits({b.x + 30, b.y}, 0, -1, b);
            dot->x = b.x + 30, dot->y = lim.y;
            b.y = b.y + dy < lim.y ? lim.y : b.y + dy;
        }
    }
    // Each step is measured from the previous one, so a block held at an obstacle follows as soon
    // as the pointer turns back.
    drag_start = p;
    b.setBoundaries();
}

// Advances one unit at a time, which sets the precision of the result; 1000 steps are more than
// enough to cross the 480-unit board. The block itself is skipped because the probe starts on its
// edge.
Point UnblockGame::getLimits(Point p, int dx, int dy, const Block& self) const {
    // A vertical block already at the bottom probes from y = 480 and gets 480 back, so it cannot
    // go lower.
    if (p.y >= grid.end_y) return {0, grid.end_y};
    for (int k = 1; k <= 1000; ++k) {
        const Point q{p.x + k * dx, p.y + k * dy};
        for (const Block* o : blocks) {
            if (o == &self) continue;
            const Outline& c = o->boundaries;
            if (engine::GeomUtil::pointInQuad(q.x, q.y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4,
                                              c.y4))
                return {q.x - dx, q.y - dy};
        }
        if (q.y < grid.start_y || q.y > grid.end_y) return {q.x, q.y - dy};
        // Going right from x = 320 in an empty lane, the first point outside is 481, and one step
        // back gives the edge, 480.
        if (q.x < grid.start_x || q.x > grid.end_x) return {q.x - dx, q.y};
    }
    return p;
}

bool UnblockGame::freeFor(const Block& self, double x, double y) const {
    const double r = x + self.size.width, b = y + self.size.height;
    if (x < grid.start_x || y < grid.start_y || r > grid.end_x || b > grid.end_y) return false;
    for (const Block* o : blocks) {
        if (o == &self) continue;
        const Outline& c = o->boundaries;
        // The comparisons are strict so that blocks may touch: one ending at x = 240 does not
        // overlap one that starts there.
        if (x < c.x3 && c.x1 < r && y < c.y3 && c.y1 < b) return false;
    }
    return true;
}

void UnblockGame::released() {
    if (dragging && selected) selected->snapToGrid();
    dragging = false;
    selected = nullptr;
}

void UnblockGame::moveDone(Block& b) {
    ++moves;
    app::SoundManager::doPlay("SFXRoom8Handle");
    if (!checkExit(b)) return;
    const auto& d = b.dataObj;
    int direction = 1;
    // An exit in the first column or row is left towards smaller coordinates; the exit in column 6
    // keeps the direction at 1.
    if (b.horizontal() ? grid.exit.x == 1 : grid.exit.y == 1) direction = -1;
    display::TweenProps to;
    if (b.horizontal())
        to.x = b.x + d.length * grid.dimensions * direction;
    else
        to.y = b.y + d.length * grid.dimensions * direction;
    display::tweenTo(b, 1000, to, {.ease = display::Ease::QuadIn});
    levelOver(true);
}

bool UnblockGame::checkExit(const Block& b) const {
    if (b.dataObj.dynamite != 1) return false;
    // One cell on the exit is enough: the dynamite block at column 4 of row 3 covers columns 4 to
    // 6 and so reaches (6, 3).
    for (int k = 0; k < b.dataObj.length; ++k) {
        const int cx = b.dataObj.x + (b.horizontal() ? k : 0);
        const int cy = b.dataObj.y + (b.horizontal() ? 0 : k);
        if (cx == grid.exit.x && cy == grid.exit.y) return true;
    }
    return false;
}

void UnblockGame::levelOver(bool) {
    if (gameState == "over") return;
    // Set before the callback runs, so a repeated call stops at the check above and pressed
    // ignores further presses.
    gameState = "over";
    if (dynamite) dynamite->visible = false;
    if (solved_) solved_();
}

} // namespace museum::rooms::room16
