#pragma once
#include "engine/Room.h"

namespace museum::rooms::room13 {

// The vent at the top of the ladder: the key opens its grille, and through it the player leaves.
class CloseupRoom13_5 : public engine::Closeup {
  public:
    explicit CloseupRoom13_5(engine::Room& room);
};

} // namespace museum::rooms::room13
