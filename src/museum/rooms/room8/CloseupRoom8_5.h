#pragma once
#include "engine/Room.h"

#include <array>

namespace museum::rooms::room8 {

// The four monitors above the desk. Each tap moves a monitor on: off, its camera, its symbol
// alone, off again. The symbols, from the top left, are the figure lock's order.
class CloseupRoom8_5 : public engine::Closeup {
  public:
    // Each monitor's pictures: the camera first, then the symbol under it.
    static constexpr std::array<std::array<const char*, 2>, 4> kScreens = {
        {{"b0", "b7"}, {"b6", "b5"}, {"b4", "b3"}, {"b2", "b1"}}};

    explicit CloseupRoom8_5(engine::Room& room);

  private:
    void tap(std::size_t m);
};

} // namespace museum::rooms::room8
