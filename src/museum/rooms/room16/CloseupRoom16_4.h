#pragma once
#include "engine/Room.h"

namespace museum::rooms::room16 {

// The mural. Once the clue has been seen its marked stone opens; tapped again it leads into
// the block puzzle behind it.
class CloseupRoom16_4 : public engine::Closeup {
  public:
    explicit CloseupRoom16_4(engine::Room& room);
    bool canClick = false;
};

} // namespace museum::rooms::room16
