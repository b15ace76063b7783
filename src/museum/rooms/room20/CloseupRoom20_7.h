#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The hook lying by the wall.
class CloseupRoom20_7 : public engine::Closeup {
  public:
    explicit CloseupRoom20_7(engine::Room& room);
};

} // namespace museum::rooms::room20
