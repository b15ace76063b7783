#pragma once
#include "engine/Room.h"

namespace museum::rooms::room9 {

// The painting: a tap tilts it on its corner nail, baring the niche with the code plate and the
// keycard.
class CloseupRoom9_3 : public engine::Closeup {
  public:
    explicit CloseupRoom9_3(engine::Room& room);
};

} // namespace museum::rooms::room9
