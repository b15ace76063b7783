#pragma once
#include "engine/Room.h"

namespace museum::rooms::room1 {

// The table: a note and the pliers.
class CloseupRoom1_1 : public engine::Closeup {
  public:
    explicit CloseupRoom1_1(engine::Room& room);
};

} // namespace museum::rooms::room1
