#pragma once
#include "engine/Room.h"

namespace museum::rooms::room6 {

// The shoes by the clock: a key hides in one of them.
class CloseupRoom6_4 : public engine::Closeup {
  public:
    explicit CloseupRoom6_4(engine::Room& room);
};

} // namespace museum::rooms::room6
