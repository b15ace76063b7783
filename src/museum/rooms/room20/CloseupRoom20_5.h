#pragma once
#include "engine/Room.h"

namespace museum::rooms::room20 {

// The statues: four necklaces, each turning its pendant a quarter round the neck and pulling
// its neighbours' back; with every pendant at the front the statue opens on the lenses.
class CloseupRoom20_5 : public engine::Closeup {
  public:
    explicit CloseupRoom20_5(engine::Room& room);

  private:
    void turned(int n);
    bool aligned_ = false;
};

} // namespace museum::rooms::room20
