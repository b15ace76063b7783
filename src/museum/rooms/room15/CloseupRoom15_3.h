#pragma once
#include "engine/Room.h"

namespace museum::rooms::room15 {

// The corner: the anvil, the coiled chain and the hammer to take; the tub of water fills the
// bucket once.
class CloseupRoom15_3 : public engine::Closeup {
  public:
    explicit CloseupRoom15_3(engine::Room& room);
};

} // namespace museum::rooms::room15
