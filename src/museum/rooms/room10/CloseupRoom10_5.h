#pragma once
#include "engine/Room.h"

namespace museum::rooms::room10 {

// The hole in the wall: the dagger cuts the hide over it, the bone hammer breaks the grate
// behind, and the passage beyond leads out.
class CloseupRoom10_5 : public engine::Closeup {
  public:
    explicit CloseupRoom10_5(engine::Room& room);
};

} // namespace museum::rooms::room10
