/*
 * Turns a level number into a ready room: a table of maker functions picks the class, and the room
 * is built, then initialised, before the caller gets it. A second table names the close-up art to
 * fetch ahead for the levels that have an entry. A test maker, once set, takes the place of the
 * first table in makeRoom until it is set back to null.
 */
#include "museum/rooms/Registry.h"

#include "museum/rooms/Room1.h"
#include "museum/rooms/Room10.h"
#include "museum/rooms/Room11.h"
#include "museum/rooms/Room12.h"
#include "museum/rooms/Room13.h"
#include "museum/rooms/Room14.h"
#include "museum/rooms/Room15.h"
#include "museum/rooms/Room16.h"
#include "museum/rooms/Room17.h"
#include "museum/rooms/Room18.h"
#include "museum/rooms/Room19.h"
#include "museum/rooms/Room2.h"
#include "museum/rooms/Room20.h"
#include "museum/rooms/Room3.h"
#include "museum/rooms/Room4.h"
#include "museum/rooms/Room5.h"
#include "museum/rooms/Room6.h"
#include "museum/rooms/Room7.h"
#include "museum/rooms/Room8.h"
#include "museum/rooms/Room9.h"
#include "museum/rooms/room13/CloseupRoom13_6.h"
#include "museum/rooms/room7/CloseupRoom7_5.h"

#include <map>
#include <stdexcept>
#include <string>

namespace museum::rooms {

namespace {
using RoomMaker = std::unique_ptr<engine::Room> (*)();
// Gives each room class a plain function of the same signature, so its address fits the table; the
// class needs a constructor without arguments.
template <class R> std::unique_ptr<engine::Room> make() {
    return std::make_unique<R>();
}

// One line per room, as it is built; the room names its own close-ups.
const std::map<int, RoomMaker>& roomTable() {
    static const std::map<int, RoomMaker> table = {
        {1, make<Room1>},   {2, make<Room2>},   {3, make<Room3>},   {4, make<Room4>},
        {5, make<Room5>},   {6, make<Room6>},   {7, make<Room7>},   {8, make<Room8>},
        {9, make<Room9>},   {10, make<Room10>}, {11, make<Room11>}, {12, make<Room12>},
        {13, make<Room13>}, {14, make<Room14>}, {15, make<Room15>}, {16, make<Room16>},
        {17, make<Room17>}, {18, make<Room18>}, {19, make<Room19>}, {20, make<Room20>},
    };
    return table;
}

// The close-up art a room draws as it is built.
const std::map<int, std::vector<std::string>>& drawnTable() {
    static const std::map<int, std::vector<std::string>> table = {
        {7, {std::string("CloseupRoom7_5/") + room7::CloseupRoom7_5::kPainting}},
        {13, {std::string("CloseupRoom13_6/") + room13::CloseupRoom13_6::kPicture}},
    };
    return table;
}

TestRoomMaker gTestMaker = nullptr;
} // namespace

// A level without an entry, such as 8, gets the shared empty list, which is static because the
// caller receives a reference that must outlive the call.
const std::vector<std::string>& drawnWhenBuilt(int level) {
    static const std::vector<std::string> none;
    auto it = drawnTable().find(level);
    return it != drawnTable().end() ? it->second : none;
}

void setRoomMakerForTests(TestRoomMaker maker) {
    gTestMaker = maker;
}

// Asks the game's own table even while a test maker is set, so level 21 is false whatever that
// maker could build.
bool hasRoom(int level) {
    return roomTable().count(level) != 0;
}

std::unique_ptr<engine::Room> makeRoom(int level) {
    std::unique_ptr<engine::Room> room;
    if (gTestMaker)
        room = gTestMaker(level);
    else if (auto it = roomTable().find(level); it != roomTable().end())
        room = it->second();
    else
        throw std::out_of_range("no room for level " + std::to_string(level));
    // Runs for test rooms too, so a test maker must not return null. The object is complete by
    // now, so virtual calls reach the room's own overrides, as they would not from a base
    // constructor.
    room->init();
    return room;
}

} // namespace museum::rooms
