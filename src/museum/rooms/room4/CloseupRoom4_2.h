#pragma once
#include "engine/Room.h"

namespace museum::rooms::room4 {

// Inside the glass cabinet: the pliers on the upper shelf, the note with the time on the lower.
class CloseupRoom4_2 : public engine::Closeup {
  public:
    explicit CloseupRoom4_2(engine::Room& room);
};

} // namespace museum::rooms::room4
