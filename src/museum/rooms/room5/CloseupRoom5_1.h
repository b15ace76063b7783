#pragma once
#include "engine/Room.h"

namespace museum::rooms::room5 {

// The crate on the floor: the screwdriver's handle in the straw, to take.
class CloseupRoom5_1 : public engine::Closeup {
  public:
    explicit CloseupRoom5_1(engine::Room& room);
};

} // namespace museum::rooms::room5
