#include "museum/rooms/Registry.h"

#include "museum/rooms/Room1.h"
#include "museum/rooms/Room2.h"
#include "museum/rooms/Room3.h"
#include "museum/rooms/StandInRoom.h"
#include "museum/rooms/room1/CloseupRoom1_1.h"
#include "museum/rooms/room1/CloseupRoom1_2.h"
#include "museum/rooms/room1/CloseupRoom1_3.h"
#include "museum/rooms/room1/CloseupRoom1_4.h"
#include "museum/rooms/room1/CloseupRoom1_5.h"
#include "museum/rooms/room2/CloseupRoom2_1.h"
#include "museum/rooms/room2/CloseupRoom2_2.h"
#include "museum/rooms/room2/CloseupRoom2_3.h"
#include "museum/rooms/room2/CloseupRoom2_4.h"
#include "museum/rooms/room3/CloseupRoom3_1.h"
#include "museum/rooms/room3/CloseupRoom3_2.h"
#include "museum/rooms/room3/CloseupRoom3_3.h"

#include <functional>
#include <map>

namespace museum::rooms {

namespace {
using RoomMaker = std::function<std::unique_ptr<engine::Room>()>;
using CloseupMaker = std::function<std::unique_ptr<engine::Closeup>(engine::Room&)>;

// Add each room here as it is built.
const std::map<int, RoomMaker>& roomTable() {
    static const std::map<int, RoomMaker> table = {
        {1, [] { return std::make_unique<Room1>(); }},
        {2, [] { return std::make_unique<Room2>(); }},
        {3, [] { return std::make_unique<Room3>(); }},
    };
    return table;
}
const std::map<std::pair<int, int>, CloseupMaker>& closeupTable() {
    static const std::map<std::pair<int, int>, CloseupMaker> table = {
        {{1, 1}, [](engine::Room& r) { return std::make_unique<room1::CloseupRoom1_1>(r); }},
        {{1, 2}, [](engine::Room& r) { return std::make_unique<room1::CloseupRoom1_2>(r); }},
        {{1, 3}, [](engine::Room& r) { return std::make_unique<room1::CloseupRoom1_3>(r); }},
        {{1, 4}, [](engine::Room& r) { return std::make_unique<room1::CloseupRoom1_4>(r); }},
        {{1, 5}, [](engine::Room& r) { return std::make_unique<room1::CloseupRoom1_5>(r); }},
        {{2, 1}, [](engine::Room& r) { return std::make_unique<room2::CloseupRoom2_1>(r); }},
        {{2, 2}, [](engine::Room& r) { return std::make_unique<room2::CloseupRoom2_2>(r); }},
        {{2, 3}, [](engine::Room& r) { return std::make_unique<room2::CloseupRoom2_3>(r); }},
        {{2, 4}, [](engine::Room& r) { return std::make_unique<room2::CloseupRoom2_4>(r); }},
        {{3, 1}, [](engine::Room& r) { return std::make_unique<room3::CloseupRoom3_1>(r); }},
        {{3, 2}, [](engine::Room& r) { return std::make_unique<room3::CloseupRoom3_2>(r); }},
        {{3, 3}, [](engine::Room& r) { return std::make_unique<room3::CloseupRoom3_3>(r); }},
    };
    return table;
}
} // namespace

namespace {
bool gStandInsOnly = false;
}

void useStandInsForTests(bool on) {
    gStandInsOnly = on;
}

bool hasRoom(int level) {
    return roomTable().count(level) != 0;
}

std::unique_ptr<engine::Room> makeRoom(int level) {
    if (auto it = roomTable().find(level); !gStandInsOnly && it != roomTable().end())
        return it->second();
    return std::make_unique<StandInRoom>(level);
}

std::unique_ptr<engine::Closeup> makeCloseup(int level, int k, engine::Room& room) {
    if (auto it = closeupTable().find({level, k}); !gStandInsOnly && it != closeupTable().end())
        return it->second(room);
    return std::make_unique<StandInCloseup>(room, level, k);
}

} // namespace museum::rooms
