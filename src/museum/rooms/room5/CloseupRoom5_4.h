#pragma once
#include "engine/Room.h"

namespace museum::rooms::room5 {

// The pipe's inspection box: the spike prises its cap open on the cabinet's key.
class CloseupRoom5_4 : public engine::Closeup {
  public:
    explicit CloseupRoom5_4(engine::Room& room);

  private:
    bool opened_ = false;
};

} // namespace museum::rooms::room5
