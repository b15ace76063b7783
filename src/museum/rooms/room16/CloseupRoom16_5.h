#pragma once
#include "engine/Room.h"
#include "museum/rooms/room16/UnblockGame.h"

namespace museum::rooms::room16 {

// The block puzzle behind the mural: the dynamite block driven out frees the stone key.
class CloseupRoom16_5 : public engine::Closeup {
  public:
    explicit CloseupRoom16_5(engine::Room& room);
    void solvePuzzle();
    UnblockGame* game = nullptr;
};

} // namespace museum::rooms::room16
