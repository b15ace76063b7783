#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The window: the key tile's sliding puzzle, the lamp socket and its switch, and what the
// light shows.
class CloseupRoom20_4 : public engine::Closeup {
  public:
    explicit CloseupRoom20_4(engine::Room& room);
};

} // namespace museum::rooms::room20
