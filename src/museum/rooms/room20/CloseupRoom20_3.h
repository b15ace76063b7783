#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The table: the rope, the telescope's number dials, its lens slots and the sky view.
class CloseupRoom20_3 : public engine::Closeup {
  public:
    explicit CloseupRoom20_3(engine::Room& room);
};

} // namespace museum::rooms::room20
