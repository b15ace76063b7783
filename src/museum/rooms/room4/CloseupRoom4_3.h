#pragma once
#include "engine/Room.h"

namespace museum::rooms::room4 {

// Under the chair: a note on the rug with the first half of the chest's pin order.
class CloseupRoom4_3 : public engine::Closeup {
  public:
    explicit CloseupRoom4_3(engine::Room& room);
};

} // namespace museum::rooms::room4
