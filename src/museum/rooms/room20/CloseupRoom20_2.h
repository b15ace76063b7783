#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The air-conditioning unit: the pliers take off its cover, then open it on the map.
class CloseupRoom20_2 : public engine::Closeup {
  public:
    explicit CloseupRoom20_2(engine::Room& room);

  private:
    void unitClicked();
};

} // namespace museum::rooms::room20
