#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 15, a castle hall. The gate stays shut while the iron weight rests on its floor tile:
// the sword, hammered into the crack above it, takes the chain that lifts the weight, the
// anvil goes under it, and untied it rests there. The grate rises by a lever on fire: water
// from the tub puts the fire out, and the lever pulled and chained down raises the grate once
// the player looks away.
class Room15 : public engine::RoomOf<Room15> {
  public:
    Room15();

    void itemClicked(display::Event& e) override;

    // Where the weight is, as the room and the weight's close-up show it.
    enum class Weight { OnTile, Held, OnAnvil };
    void setWeight(Weight w);
    // Where the room's picture of the weight hangs from the chain, and where it comes to rest
    // on the anvil (where it is drawn, so that hint pictures show it there).
    static constexpr display::Point kHeld{120, 300};
    static constexpr display::Point kOnAnvil{120, 384};

    // Step 0 is marked by whichever of the sword and the bucket is taken second.
    void tookSwordOrBucket();
    // The anvil and the chain exist once: taken from either close-up, they go from both and
    // from the room.
    void tookAnvil();
    void tookChain();
    // Gives `item` flying from the middle of the picture `from`.
    static void give(const std::string& item, const display::DisplayObject& from);
    // A tub fills the empty bucket; `tub` then no longer does.
    void fillBucket(display::DisplayObject& tub);

  protected:
    void setUp() override;
};

} // namespace museum::rooms
