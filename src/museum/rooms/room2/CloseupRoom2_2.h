#pragma once
#include "engine/Room.h"

namespace museum::rooms::room2 {

// The vase on the table. Smashed with the extinguisher, it gives up the lock pick inside.
class CloseupRoom2_2 : public engine::Closeup {
  public:
    explicit CloseupRoom2_2(engine::Room& room);
};

} // namespace museum::rooms::room2
