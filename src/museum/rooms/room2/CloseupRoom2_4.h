#pragma once
#include "engine/Room.h"

#include <string>

namespace museum::rooms::room2 {

// The door panel: a locked lid over three knobs. Each press turns a knob a quarter clockwise
// (states 1 up, 2 right, 3 down, 4 left); left, right, up opens the door a second later.
class CloseupRoom2_4 : public engine::Closeup {
  public:
    explicit CloseupRoom2_4(engine::Room& room);

    static constexpr int kStart[3] = {1, 2, 3};
    static constexpr int kSolution[3] = {4, 2, 1};

    display::Picture& switchAt(int k) { return get("switch" + std::to_string(k)); }

  private:
    void checkSwitches();
};

} // namespace museum::rooms::room2
