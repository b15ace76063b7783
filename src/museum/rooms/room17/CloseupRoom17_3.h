#pragma once
#include "engine/Room.h"

namespace museum::rooms::room17 {

// The dress: a jigsaw piece peeks out of its pocket.
class CloseupRoom17_3 : public engine::Closeup {
  public:
    explicit CloseupRoom17_3(engine::Room& room);
};

} // namespace museum::rooms::room17
