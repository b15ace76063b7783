#pragma once
#include "engine/Room.h"

namespace museum::rooms::room19 {

// The radio and its drawer: the cable in the drawer; the register's handle behind the second
// speaker, which the fan blade cuts open.
class CloseupRoom19_2 : public engine::Closeup {
  public:
    explicit CloseupRoom19_2(engine::Room& room);

  private:
    void tear(int n);
};

} // namespace museum::rooms::room19
