#pragma once
#include "engine/Room.h"

namespace museum::rooms::room2 {

// The note on the table: the switch order, left, right, up. Only to be read.
class CloseupRoom2_3 : public engine::Closeup {
  public:
    explicit CloseupRoom2_3(engine::Room& room);
};

} // namespace museum::rooms::room2
