#pragma once
#include "engine/Room.h"

namespace museum::rooms::room12 {

// The writing table: the marker to take, and the blotter where the photo is laid to compare.
class CloseupRoom12_1 : public engine::Closeup {
  public:
    explicit CloseupRoom12_1(engine::Room& room);
};

} // namespace museum::rooms::room12
