#pragma once
#include "display/DisplayObject.h"
#include "display/Picture.h"

#include <string>

namespace museum::rooms::room16 {

class UnblockGame;

// One block of a level: "h" (horizontal) or "v", 2 or 3 cells long, its top-left cell counted
// from 1; one block of a level carries the dynamite.
struct BlockRecord {
    std::string type;
    int length = 2;
    int x = 1, y = 1;
    int dynamite = 0;
};

// The four corners of a block's outline: top-left, top-right, bottom-right, bottom-left.
struct Outline {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

// A block on the board. Its position (x, y) is its top-left corner in the block layer; it moves
// only along its length, dragged by the puzzle, and glides back to the grid when let go.
class Block : public display::DisplayObject {
  public:
    Block(UnblockGame& game, const BlockRecord& record);

    UnblockGame& game;
    // The record; x and y name the block's cell (the one it glides to while gliding), old_x and
    // old_y the cell it had before its last glide.
    struct Data : BlockRecord {
        int old_x = 1, old_y = 1;
    } dataObj;
    struct {
        double width = 0, height = 0;
    } size;
    // What the other blocks' probes stop at. While the block glides it spans both where the
    // block is and the cell it is heading for, so no other block can be dragged into the space
    // it is taking.
    Outline boundaries;
    display::Picture* mc = nullptr;

    bool horizontal() const { return dataObj.type == "h"; }
    bool gliding() const { return gliding_; }
    // Glides to the nearest free cell on its axis, at 200 units per second (0.1 s at least).
    void snapToGrid();
    // The outline where the block stands now (and, while gliding, up to its target).
    void setBoundaries();
    // Stops the running glide, if any; its end never runs.
    void resetTween();

  private:
    void glideEnded();
    bool gliding_ = false;
    double targetX_ = 0, targetY_ = 0;
};

} // namespace museum::rooms::room16
