#pragma once
#include "engine/Room.h"

namespace museum::rooms::room1 {

// The statue, holding out the screwdriver.
class CloseupRoom1_5 : public engine::Closeup {
  public:
    explicit CloseupRoom1_5(engine::Room& room);
};

} // namespace museum::rooms::room1
