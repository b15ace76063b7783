#pragma once
#include "engine/Room.h"

namespace museum::rooms::room5 {

// The wall design, whose discs show how the cabinet's circles must point, and the screwdriver
// tip stuck in the crack below it.
class CloseupRoom5_3 : public engine::Closeup {
  public:
    explicit CloseupRoom5_3(engine::Room& room);
};

} // namespace museum::rooms::room5
