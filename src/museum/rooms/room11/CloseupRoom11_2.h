#pragma once
#include "engine/Room.h"

namespace museum::rooms::room11 {

// The cardboard box: the knife cuts it open on a screwdriver and the triangle relic.
class CloseupRoom11_2 : public engine::Closeup {
  public:
    explicit CloseupRoom11_2(engine::Room& room);
};

} // namespace museum::rooms::room11
