#pragma once
#include "engine/Room.h"

namespace museum::rooms::room6 {

// The pendulum clock: the key unlocks its upper door, the two weights hang on its hooks in
// either order, and with both in place the cabin at its foot opens on the crowbar. The shoes
// beside it open their own close-up.
class CloseupRoom6_3 : public engine::Closeup {
  public:
    explicit CloseupRoom6_3(engine::Room& room);

  private:
    void hang();
};

} // namespace museum::rooms::room6
