#pragma once
#include "engine/Room.h"

namespace museum::rooms::room11 {

// The wall vent: the screwdriver takes its grille off; behind it the second note and the
// round relic.
class CloseupRoom11_3 : public engine::Closeup {
  public:
    explicit CloseupRoom11_3(engine::Room& room);
};

} // namespace museum::rooms::room11
