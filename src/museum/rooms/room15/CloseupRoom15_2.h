#pragma once
#include "engine/Room.h"

namespace museum::rooms::room15 {

// The floor by the doorway: the bucket, to take.
class CloseupRoom15_2 : public engine::Closeup {
  public:
    explicit CloseupRoom15_2(engine::Room& room);
};

} // namespace museum::rooms::room15
