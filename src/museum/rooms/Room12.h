#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 12, a study. The hairpin pushes the key out of the door's lock; the key opens the attic
// hatch, where the photo of the wall painting lies; the six changes between them, ringed with
// the marker, let the painting give way to a dial safe; the sum under the rug gives its code;
// the emerald inside cuts the glass door.
class Room12 : public engine::RoomOf<Room12> {
  public:
    Room12();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;
};

} // namespace museum::rooms
