#pragma once
#include "engine/Room.h"

namespace museum::rooms::room15 {

// The crack in the wall above the weight: the sword pushed in stands loose (and is taken back
// on leaving) until hammered home; the chain tied to it lifts the weight, untied it lets go.
class CloseupRoom15_4 : public engine::Closeup {
  public:
    explicit CloseupRoom15_4(engine::Room& room);

    // Leaving: a sword left loose in the crack goes back to the bar.
    void onBack() override;
};

} // namespace museum::rooms::room15
