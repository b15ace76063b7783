#pragma once
#include "engine/Room.h"

namespace museum::rooms::room9 {

// The fuse box: its jammed lid gives way to the crowbar; the fuse goes into the empty socket and
// the tape round the cut wire, in either order, and the keypad has power.
class CloseupRoom9_4 : public engine::Closeup {
  public:
    explicit CloseupRoom9_4(engine::Room& room);

  private:
    // `spot` takes `item` when it is selected: the spot shows it in place and stops reacting.
    bool place(const char* spot, const char* item);
};

} // namespace museum::rooms::room9
