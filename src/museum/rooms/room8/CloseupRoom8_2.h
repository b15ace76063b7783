#pragma once
#include "engine/Room.h"

namespace museum::rooms::room8 {

// The file cabinet: its key opens the door on the door card.
class CloseupRoom8_2 : public engine::Closeup {
  public:
    explicit CloseupRoom8_2(engine::Room& room);
};

} // namespace museum::rooms::room8
