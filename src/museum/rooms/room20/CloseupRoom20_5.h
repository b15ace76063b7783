#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The statues: four necklaces turned in line open the statue on the lenses.
class CloseupRoom20_5 : public engine::Closeup {
  public:
    explicit CloseupRoom20_5(engine::Room& room);
};

} // namespace museum::rooms::room20
