#pragma once
#include "display/Drag.h"
#include "engine/Room.h"
#include "museum/rooms/room20/SlidingTiles.h"

#include <array>
#include <vector>

namespace museum::rooms::room20 {

// The window: the key tile's sliding puzzle, the lamp socket and its switch, and what the
// light shows. The key tile set into its place, the pieces slide along the board until it
// reaches the keyhole, which opens the window. The lamp in the socket, the light shows the
// cane, the tube and the pen with paper; switched off, the numbers painted in luminous paint.
class CloseupRoom20_4 : public engine::Closeup {
  public:
    explicit CloseupRoom20_4(engine::Room& room);

    static constexpr int kPieces = 8;
    static constexpr int kKey = 5; // the key tile, p5
    // Where the key tile opens the lock: the first column of the third row.
    static constexpr TileRect kKeyhole{0, 224, 112, 112};
    // A pointer nearer its press point than this (board units) moves nothing.
    static constexpr double kDeadZone = 20;

    SlidingTiles board;               // rects[n - 1]: piece n as it stands
    std::vector<TileRect> startRects; // as built
    std::array<double, 4> canMove{};  // the pressed piece's free distances: left, right, up, down
    int curPiece = 0;                 // the piece being dragged, 1 .. 8, or 0
    display::Point lastMouse;         // where it was pressed, in board units
    bool keyIn() const;
    bool solved = false;

  private:
    display::DisplayObject& piece(int n) const;
    void pressed(int n, display::Event& e);
    void dragTo(display::Point stagePt);
    void released();
    void putKey();
    void switchLight();
    void takenInLight();

    display::Drag drag_;
};

} // namespace museum::rooms::room20
