#pragma once
#include "engine/Room.h"

namespace museum::rooms::room9 {

// Under the visitors' bench: the fuse, to take.
class CloseupRoom9_1 : public engine::Closeup {
  public:
    explicit CloseupRoom9_1(engine::Room& room);
};

} // namespace museum::rooms::room9
