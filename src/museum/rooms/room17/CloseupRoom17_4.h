#pragma once
#include "engine/Room.h"

namespace museum::rooms::room17 {

// The globe: a spin turns it to the side whose sea is missing; the sea from the atlas put in,
// it opens on the melody.
class CloseupRoom17_4 : public engine::Closeup {
  public:
    explicit CloseupRoom17_4(engine::Room& room);

  private:
    void spin();
    void missingPlace();
};

} // namespace museum::rooms::room17
