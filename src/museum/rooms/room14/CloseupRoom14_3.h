#pragma once
#include "engine/Room.h"

namespace museum::rooms::room14 {

// The smashed weapon case: the knife and the powder magazine, to take.
class CloseupRoom14_3 : public engine::Closeup {
  public:
    explicit CloseupRoom14_3(engine::Room& room);
};

} // namespace museum::rooms::room14
