#pragma once
#include "engine/Room.h"
#include "engine/SceneCopy.h"

namespace museum::rooms {

// Level 7, the gallery. The handle lies on the floor, a wooden piece under the table, the plate,
// the magnifying glass and the pliers on the shelf; pliers and wood make a needle. The painting
// is cut into swapped pieces; once whole it moves aside from a hidden plate, whose figures the
// glass makes legible. Handle and plate on the box give its figure lock, which gives the key;
// key and needle open the door's two locks.
class Room7 : public engine::RoomOf<Room7> {
  public:
    Room7();

    void itemClicked(display::Event& e) override;
    // The room's copy of the painting shows `area` of `zone` (all of it when empty) as it is
    // now; null clears it.
    void setPainting(const display::DisplayObject* zone, display::Rect area = {});
    const engine::SceneCopy& painting() const { return painting_; }

  protected:
    void setUp() override;

  private:
    engine::SceneCopy painting_{*this, "painting", "closeup_btn_5"};
};

} // namespace museum::rooms
