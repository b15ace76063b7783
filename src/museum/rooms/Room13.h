#pragma once
#include "engine/Room.h"
#include "engine/SceneCopy.h"

namespace museum::rooms {

// Level 13, the artist's room. Two paper rolls lie about, the crowbar and a rolled blue painting
// by the crate; hung in place of the yellow one, the blue painting frees the yellow. The crowbar
// opens the desk drawer: the lever blueprint and the vent key. Laid on the light table one at a
// time, the sheets show their hidden digits and where each goes on the safe; behind the safe a
// picture puzzle, behind the puzzle the lever that lowers the ladder to the vent.
class Room13 : public engine::RoomOf<Room13> {
  public:
    Room13();

    void itemClicked(display::Event& e) override;
    // Gives back a sheet left on the light table, then closes as usual.
    void goBack() override;
    // The room's copy of the picture puzzle shows `zone` as it is now.
    void setPainting(const display::DisplayObject& zone);
    const engine::SceneCopy& painting() const { return painting_; }

  protected:
    void setUp() override;

  private:
    engine::SceneCopy painting_{*this, "painting", "closeup_btn_6"};
};

} // namespace museum::rooms
