#pragma once
#include "engine/Room.h"

#include <string>

namespace museum::rooms::room1 {

// The security panel: a cover over four switches and a wire. Set the switches to 2, 1, 4, 3 and
// cut the wire, in either order, and the panel opens the door.
class CloseupRoom1_2 : public engine::Closeup {
  public:
    explicit CloseupRoom1_2(engine::Room& room);

    static constexpr int kSolution[4] = {2, 1, 4, 3};
    bool dialsReady = false;

  private:
    display::Picture& switchAt(int k) { return get("switch" + std::to_string(k)); }
    void checkDials();
    void solved();
};

} // namespace museum::rooms::room1
