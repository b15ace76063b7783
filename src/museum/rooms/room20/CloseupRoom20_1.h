#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The lamp's cage: its door is a stick puzzle; opened, the lamp and the pliers.
class CloseupRoom20_1 : public engine::Closeup {
  public:
    explicit CloseupRoom20_1(engine::Room& room);
};

} // namespace museum::rooms::room20
