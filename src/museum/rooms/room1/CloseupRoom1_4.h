#pragma once
#include "engine/Room.h"

namespace museum::rooms::room1 {

// The bust, with a note taped to its plinth.
class CloseupRoom1_4 : public engine::Closeup {
  public:
    explicit CloseupRoom1_4(engine::Room& room);
};

} // namespace museum::rooms::room1
