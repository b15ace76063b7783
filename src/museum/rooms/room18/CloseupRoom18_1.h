#pragma once
#include "engine/Room.h"

namespace museum::rooms::room18 {

// The top of the heater: the key lies in the dust.
class CloseupRoom18_1 : public engine::Closeup {
  public:
    explicit CloseupRoom18_1(engine::Room& room);
};

} // namespace museum::rooms::room18
