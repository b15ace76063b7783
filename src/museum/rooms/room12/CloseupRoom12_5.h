#pragma once
#include "engine/Room.h"

namespace museum::rooms::room12 {

// The rug: lifted, it bares the slip with the sum that gives the safe's code.
class CloseupRoom12_5 : public engine::Closeup {
  public:
    explicit CloseupRoom12_5(engine::Room& room);
};

} // namespace museum::rooms::room12
