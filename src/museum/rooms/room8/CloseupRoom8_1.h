#pragma once
#include "engine/Room.h"

namespace museum::rooms::room8 {

// The top of the high shelf, reached from the chair: the exit door's handle lies there.
class CloseupRoom8_1 : public engine::Closeup {
  public:
    explicit CloseupRoom8_1(engine::Room& room);
};

} // namespace museum::rooms::room8
