#pragma once
#include "engine/Room.h"

namespace museum::rooms::room7 {

// The shelf: the plate, the magnifying glass and the pliers, to take.
class CloseupRoom7_2 : public engine::Closeup {
  public:
    explicit CloseupRoom7_2(engine::Room& room);
};

} // namespace museum::rooms::room7
