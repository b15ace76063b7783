#pragma once
#include "engine/Room.h"

namespace museum::rooms::room10 {

// The flat rock with the stone dagger on it, to take.
class CloseupRoom10_4 : public engine::Closeup {
  public:
    explicit CloseupRoom10_4(engine::Room& room);
};

} // namespace museum::rooms::room10
