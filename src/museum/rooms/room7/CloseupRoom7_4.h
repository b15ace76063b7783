#pragma once
#include "engine/Room.h"

namespace museum::rooms::room7 {

// The exit door's two locks: the key in the key lock, the needle in the pin lock, in either
// order. With both done the door stands open and the close-up closes.
class CloseupRoom7_4 : public engine::Closeup {
  public:
    explicit CloseupRoom7_4(engine::Room& room);

    bool keyUsed = false;
    bool pickUsed = false;

  private:
    void opened();
};

} // namespace museum::rooms::room7
