#pragma once
#include "engine/Room.h"

namespace museum::rooms::room15 {

// The weight on its tile, which holds the gate shut: the anvil goes under it only while the
// chain holds it up. The anvil, the chain and the tub of the corner are seen from here too.
class CloseupRoom15_5 : public engine::Closeup {
  public:
    explicit CloseupRoom15_5(engine::Room& room);
};

} // namespace museum::rooms::room15
