#pragma once
#include "engine/Room.h"

namespace museum::rooms::room6 {

// The floor in front of the table: the drawer's handle and the lighter, to take.
class CloseupRoom6_1 : public engine::Closeup {
  public:
    explicit CloseupRoom6_1(engine::Room& room);
};

} // namespace museum::rooms::room6
