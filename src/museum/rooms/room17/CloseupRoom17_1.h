#pragma once
#include "engine/Room.h"

namespace museum::rooms::room17 {

// The bookshelf: four ordinary books and the geography book, whose map holds the globe's
// missing sea.
class CloseupRoom17_1 : public engine::Closeup {
  public:
    explicit CloseupRoom17_1(engine::Room& room);
};

} // namespace museum::rooms::room17
