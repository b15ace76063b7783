#pragma once
#include "engine/Room.h"

#include <array>

namespace museum::rooms::room8 {

// The desk drawer and the box in it, locked by four figure keys. A tap on the box opens the
// lock's view; each key steps through triangle, diamond, hexagon and circle. Set as the
// monitors show them (triangle, diamond, hexagon, circle from the top left), the box opens on
// the file cabinet's key and the view closes by itself.
class CloseupRoom8_3 : public engine::Closeup {
  public:
    enum Figure { kTriangle = 1, kDiamond, kHexagon, kCircle };
    static constexpr std::array<int, 4> kStart = {kTriangle, kCircle, kHexagon, kDiamond};
    static constexpr display::Ms kCloseMs = 1000;

    explicit CloseupRoom8_3(engine::Room& room);

    display::Picture& key(int k) const; // b1 to b4, from the top left
    bool solved = false;

  private:
    void step(int k);
};

} // namespace museum::rooms::room8
