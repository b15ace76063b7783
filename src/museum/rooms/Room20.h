#pragma once
#include "engine/Inventory.h"
#include "engine/Room.h"

#include <memory>

namespace museum::rooms {

// Level 20, the last room. The hook, bent by the cage's pliers and tied to the rope, fishes
// the window's key tile from the chimney; the window's lamp shows the telescope's numbers;
// the statues give the telescope its lenses; the stars, copied onto paper and sent by the
// mended radio, and the flare lit at its spark call the helicopter, whose ladder ends the game.
// The inventory reaches the map overlay and the two pliers flags through `engine::Room20Hooks`.
class Room20 : public engine::RoomOf<Room20>, public engine::Room20Hooks {
  public:
    Room20();
    ~Room20() override;

    void itemClicked(display::Event& e) override;
    // The star map first, then the table's and the radio's inner views, one per Back.
    void goBack() override;
    // The star map over everything the room shows, with the back button.
    void showMap() override;
    // The helicopter comes; its ladder completes the room. Runs once, whoever calls it.
    void exitRoom();

    display::Picture& starMap() const { return *starMap_; }
    bool helicopterCalled() const { return heliCalled_; }

  protected:
    void setUp() override;

  private:
    void ladder();

    static constexpr double kHeliDrop = 260; // how far above its place it appears
    static constexpr display::Ms kHeliFlightMs = 2400, kLadderMs = 1200;

    display::Picture* starMap_ = nullptr;
    bool heliCalled_ = false;
    double heliY_ = 0; // where the helicopter hovers, as drawn
};

} // namespace museum::rooms
