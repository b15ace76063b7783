#pragma once
#include "engine/Room.h"

namespace museum::rooms::room15 {

// The lever mechanism, once its fire is out: the lever pulled down springs back up when the
// player looks away, unless the chain ties it to the ring in the floor; tied, the grate rises.
class CloseupRoom15_1 : public engine::Closeup {
  public:
    explicit CloseupRoom15_1(engine::Room& room);

    // Leaving: the lever springs back unless chained; chained, the grate rises.
    void onBack() override;
};

} // namespace museum::rooms::room15
