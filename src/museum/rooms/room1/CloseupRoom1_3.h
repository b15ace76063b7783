#pragma once
#include "engine/Room.h"

namespace museum::rooms::room1 {

// The painting, with a note tucked into its frame.
class CloseupRoom1_3 : public engine::Closeup {
  public:
    explicit CloseupRoom1_3(engine::Room& room);
};

} // namespace museum::rooms::room1
