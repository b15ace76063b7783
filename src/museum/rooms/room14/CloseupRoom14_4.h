#pragma once
#include "engine/Room.h"

namespace museum::rooms::room14 {

// The table: the hand grenade and the matchbox, to take. The matchbox strikes the match at once
// if that is already in the bar.
class CloseupRoom14_4 : public engine::Closeup {
  public:
    explicit CloseupRoom14_4(engine::Room& room);
};

} // namespace museum::rooms::room14
