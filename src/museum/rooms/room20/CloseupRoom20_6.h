#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The radio: its circuit, two loose cables, the spark that lights the flare, and the sending
// of the copied stars.
class CloseupRoom20_6 : public engine::Closeup {
  public:
    explicit CloseupRoom20_6(engine::Room& room);
    // The copied constellation has been sent; the room reads it when the flare goes down.
    bool coordsSend = false;
};

} // namespace museum::rooms::room20
