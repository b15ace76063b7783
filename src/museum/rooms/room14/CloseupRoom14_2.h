#pragma once
#include "engine/Room.h"

namespace museum::rooms::room14 {

// The mannequin's feet: a cannonball and a match, to take. The match lights at once on the
// matchbox if that is already in the bar.
class CloseupRoom14_2 : public engine::Closeup {
  public:
    explicit CloseupRoom14_2(engine::Room& room);
};

} // namespace museum::rooms::room14
