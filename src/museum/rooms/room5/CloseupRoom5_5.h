#pragma once
#include "engine/Room.h"

namespace museum::rooms::room5 {

// The shelf: the spike and the glue, to take.
class CloseupRoom5_5 : public engine::Closeup {
  public:
    explicit CloseupRoom5_5(engine::Room& room);
};

} // namespace museum::rooms::room5
