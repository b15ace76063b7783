#pragma once
#include "engine/Room.h"

namespace museum::rooms::room18 {

// The steel door: the charge goes on its lock, then the cables on the charge.
class CloseupRoom18_6 : public engine::Closeup {
  public:
    explicit CloseupRoom18_6(engine::Room& room);
};

} // namespace museum::rooms::room18
