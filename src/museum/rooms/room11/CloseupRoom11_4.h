#pragma once
#include "engine/Room.h"

namespace museum::rooms::room11 {

// The loose floor tile: lifted, it shows the first note and the ring relic.
class CloseupRoom11_4 : public engine::Closeup {
  public:
    explicit CloseupRoom11_4(engine::Room& room);
};

} // namespace museum::rooms::room11
