#pragma once
#include "engine/Room.h"

#include <memory>

namespace museum::rooms {

// Rooms by level (Room<level>), made and initialised. A level whose room is not built yet gets
// a plain stand-in room with one close-up and a door.
std::unique_ptr<engine::Room> makeRoom(int level);
bool hasRoom(int level);
// Test only: every level plays the stand-in room, so the level sequence can be tested on its own.
void useStandInsForTests(bool on);

} // namespace museum::rooms
