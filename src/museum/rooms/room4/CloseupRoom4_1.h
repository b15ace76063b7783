#pragma once
#include "engine/Room.h"

namespace museum::rooms::room4 {

// The top hat on its stand, a hairpin slid into its band.
class CloseupRoom4_1 : public engine::Closeup {
  public:
    explicit CloseupRoom4_1(engine::Room& room);
};

} // namespace museum::rooms::room4
