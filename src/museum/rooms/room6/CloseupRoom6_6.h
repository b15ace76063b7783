#pragma once
#include "engine/Room.h"

namespace museum::rooms::room6 {

// The niche behind the raised painting: the brass weight, to take.
class CloseupRoom6_6 : public engine::Closeup {
  public:
    explicit CloseupRoom6_6(engine::Room& room);
};

} // namespace museum::rooms::room6
