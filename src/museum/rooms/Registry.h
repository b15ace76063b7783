#pragma once
#include "engine/Room.h"

#include <memory>
#include <string>
#include <vector>

namespace museum::rooms {

// Rooms by level (Room<level>, levels 1 to 20), made and initialised. There is no room for any
// other level: asking for one is a programming error (std::out_of_range).
std::unique_ptr<engine::Room> makeRoom(int level);
bool hasRoom(int level);
// What the room of `level` draws of its close-ups' art as it is built, as "Picture/object/path"
// (a swap puzzle cuts its picture into pieces then): fetched ahead with the room.
const std::vector<std::string>& drawnWhenBuilt(int level);

// Test only: rooms come from `maker` instead (nullptr: the game's own again), so the level
// sequence and engine mechanisms can be tested in a plain room of the test's own.
using TestRoomMaker = std::unique_ptr<engine::Room> (*)(int level);
void setRoomMakerForTests(TestRoomMaker maker);

} // namespace museum::rooms
