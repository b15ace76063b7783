#pragma once
#include "engine/Room.h"

namespace museum::rooms::room9 {

// The electrician's toolbox, open: the roll of tape, to take.
class CloseupRoom9_2 : public engine::Closeup {
  public:
    explicit CloseupRoom9_2(engine::Room& room);
};

} // namespace museum::rooms::room9
