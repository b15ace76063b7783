#pragma once
#include "engine/Room.h"

namespace museum::rooms::room16 {

// Behind the statue: the carving that shows where the mural opens.
class CloseupRoom16_3 : public engine::Closeup {
  public:
    explicit CloseupRoom16_3(engine::Room& room)
        : Closeup(room, display::Library::main().create("CloseupRoom16_3")) {}
};

} // namespace museum::rooms::room16
