#pragma once
#include "engine/Room.h"

namespace museum::rooms::room17 {

// The clock: a jigsaw piece lies in its case.
class CloseupRoom17_2 : public engine::Closeup {
  public:
    explicit CloseupRoom17_2(engine::Room& room);
};

} // namespace museum::rooms::room17
