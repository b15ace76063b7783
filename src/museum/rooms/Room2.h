#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 2. The handle from the floor opens the fire-extinguisher case, the extinguisher smashes
// the vase, the lock pick inside opens the lid of the door panel, and its three switches set as
// the note shows open the door.
class Room2 : public engine::Room {
  public:
    static Room2* _instance;
    Room2();
    ~Room2() override;

    void init() override;
    void itemClicked(display::Event& e) override;
    void goBack() override;

    static void passAnswer(unsigned step);
};

} // namespace museum::rooms
