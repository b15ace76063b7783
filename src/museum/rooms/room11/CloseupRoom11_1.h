#pragma once
#include "engine/Room.h"

namespace museum::rooms::room11 {

// The shelf: the knife and the square relic, to take.
class CloseupRoom11_1 : public engine::Closeup {
  public:
    explicit CloseupRoom11_1(engine::Room& room);
};

} // namespace museum::rooms::room11
