#pragma once
#include "engine/Room.h"

namespace museum::rooms::room6 {

// The exit door: the crowbar pries its planks off, and then the door lets the player out.
class CloseupRoom6_5 : public engine::Closeup {
  public:
    explicit CloseupRoom6_5(engine::Room& room);
};

} // namespace museum::rooms::room6
