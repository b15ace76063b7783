#pragma once
#include "engine/Room.h"

namespace museum::rooms::room2 {

// The fire-extinguisher case. Its handle is missing: fitted, it opens the case.
class CloseupRoom2_1 : public engine::Closeup {
  public:
    explicit CloseupRoom2_1(engine::Room& room);

    bool extinguisherTaken = false;
};

} // namespace museum::rooms::room2
