#pragma once
#include "display/Drag.h"
#include "museum/rooms/room16/Block.h"

#include <functional>
#include <string>
#include <vector>

namespace museum::rooms::room16 {

// The sliding-block board of Room 16: nine blocks on a 6 x 6 grid, dragged along their length
// until the dynamite block reaches the exit at the right end of the third row.
class UnblockGame : public display::DisplayObject {
  public:
    struct Cell {
        int x = 0, y = 0; // column, row, from 1
    };
    struct Level {
        Cell exit;
        std::vector<BlockRecord> blocks;
    };
    // The one level the puzzle plays.
    static Level level();

    // `owner` is the view that holds the puzzle; `solved` runs once, when the dynamite gets out.
    UnblockGame(display::DisplayObject& owner, std::function<void()> solved);

    struct Grid {
        int size = 6;
        double start_x = 0, start_y = 0, dimensions = 80, end_x = 480, end_y = 480;
        // Top-left corner of a cell, counted from 1.
        display::Point cell(int col, int row) const {
            return {start_x + (col - 1) * dimensions, start_y + (row - 1) * dimensions};
        }
        Cell exit;
    } grid;

    std::vector<Block*> blocks; // in level order
    Block* dynamite = nullptr;
    display::DisplayObject* block_holder = nullptr;
    display::DisplayObject* dot = nullptr;  // where the last probe stopped
    display::DisplayObject* dot2 = nullptr; // the layer's origin
    bool dragging = false;
    Block* selected = nullptr;
    display::Point drag_start;
    std::string gameState = "init";
    int moves = 0; // counted moves

    void buildLevel(const Level& level);
    // Walks from `p` in the direction (dx, dy) until it enters another block or leaves the grid;
    // returns the last point before that.
    display::Point getLimits(display::Point p, int dx, int dy, const Block& self) const;
    // A block's glide ended in another cell.
    void moveDone(Block& block);
    bool checkExit(const Block& block) const;
    void levelOver(bool won);
    // No block but `self` reaches into `self`'s rectangle placed at (x, y).
    bool freeFor(const Block& self, double x, double y) const;

  private:
    void pressed(Block& block, display::Event& e);
    void dragStep(display::Point stagePt);
    void released();

    std::function<void()> solved_;
    // Last: its end handler runs while it is destroyed, and then touches nothing.
    display::Drag drag_;
};

} // namespace museum::rooms::room16
