#pragma once
#include "engine/Room.h"

namespace museum::rooms::room3 {

// The niche behind the lasers: the screwdriver on its cushion, to take.
class CloseupRoom3_3 : public engine::Closeup {
  public:
    explicit CloseupRoom3_3(engine::Room& room);
};

} // namespace museum::rooms::room3
