#pragma once
#include "engine/Room.h"

namespace museum::rooms::room10 {

// The hearth: a stick and a rock among the stones, to take. Its fire burns here too once the
// rune stone has lit it.
class CloseupRoom10_2 : public engine::Closeup {
  public:
    explicit CloseupRoom10_2(engine::Room& room);
};

} // namespace museum::rooms::room10
