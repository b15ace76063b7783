#pragma once
#include "engine/Room.h"

namespace museum::rooms::room18 {

// The flask: poured full of water, it shows the drawer's code through the glass.
class CloseupRoom18_5 : public engine::Closeup {
  public:
    explicit CloseupRoom18_5(engine::Room& room);
};

} // namespace museum::rooms::room18
