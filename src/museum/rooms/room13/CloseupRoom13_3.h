#pragma once
#include "engine/Room.h"

namespace museum::rooms::room13 {

// The yellow painting on the wall; the blue one hung in its place frees it.
class CloseupRoom13_3 : public engine::Closeup {
  public:
    explicit CloseupRoom13_3(engine::Room& room);
};

} // namespace museum::rooms::room13
