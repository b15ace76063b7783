/*
 * Builds a small room from coloured rectangles. A tap on the lever marks the close-up as done and
 * closes it a second later; the return to the room then swaps the shut door for the open one, and
 * a tap on that completes the room.
 */
#include "StandInRoom.h"

#include "museum/rooms/Registry.h"

#include "app/SoundManager.h"

namespace testing_support {

namespace {

std::unique_ptr<display::Picture> paint(const std::string& name, std::uint32_t wall) {
    auto p = std::make_unique<display::Picture>(name);
    p->addChild(std::make_unique<display::FillRect>(850, 540, wall));
    auto& floor = p->addChild(std::make_unique<display::FillRect>(850, 140, 0x5d5a58));
    // The floor covers the bottom of the wall: 400 + 140 = 540.
    floor.y = 400;
    return p;
}

display::DisplayObject& box(display::DisplayObject& parent, const std::string& name, double x,
                            double y, double w, double h, std::uint32_t rgb) {
    auto& b = parent.addChild(std::make_unique<display::Picture>(name));
    b.x = x;
    b.y = y;
    b.addChild(std::make_unique<display::FillRect>(w, h, rgb));
    return b;
}

} // namespace

StandInRoom::StandInRoom(int level)
    : Room(level, paint("Room" + std::to_string(level), 0x1f4e5a),
           {"door", "doorOpen", "closeup_btn_1"},
           {[level](engine::Room& r) { return std::make_unique<StandInCloseup>(r, level, 1); }}) {
    box(scene, "door", 600, 140, 120, 260, 0x7a4a2b);
    // Lies exactly over the shut door, so only one of the two is shown at a time.
    box(scene, "doorOpen", 600, 140, 120, 260, 0x111111).visible = false;
    box(scene, "closeup_btn_1", 200, 250, 100, 100, 0xc9a24a);
}

void StandInRoom::itemClicked(display::Event& e) {
    Room::itemClicked(e);
    if (e.target->name == "doorOpen") roomReady();
}

void StandInRoom::goBack() {
    Room::goBack();
    // Leaving the close-up with the lever untouched keeps the door shut.
    if (closeup(1).done) {
        get<display::DisplayObject>("door").visible = false;
        get<display::DisplayObject>("doorOpen").visible = true;
    }
}

StandInCloseup::StandInCloseup(engine::Room& room, int level, int k)
    : Closeup(room,
              paint("CloseupRoom" + std::to_string(level) + "_" + std::to_string(k), 0x2b3a55)) {
    box(scene, "lever", 375, 220, 100, 100, 0xe8c547);
    onClick("lever", [this] {
        // Further taps during the delay must not start a second close.
        if (done) return;
        done = true;
        app::SoundManager::doPlay("Toggle");
        closeLater(1000);
    });
}

void useStandIns(bool on) {
    museum::rooms::TestRoomMaker maker = [](int level) -> std::unique_ptr<engine::Room> {
        return std::make_unique<StandInRoom>(level);
    };
    museum::rooms::setRoomMakerForTests(on ? maker : nullptr);
}

} // namespace testing_support
