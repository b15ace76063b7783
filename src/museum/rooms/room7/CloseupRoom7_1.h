#pragma once
#include "engine/Room.h"

namespace museum::rooms::room7 {

// The floor under the table: the wooden piece, to take.
class CloseupRoom7_1 : public engine::Closeup {
  public:
    explicit CloseupRoom7_1(engine::Room& room);
};

} // namespace museum::rooms::room7
