#pragma once
#include "engine/Room.h"
#include "engine/Sequence.h"

namespace museum::rooms {

// Level 17. The geography book holds the sea the turned globe is missing; the globe, whole
// again, opens on the melody; the melody opens the piano on a jigsaw, whose two last pieces
// hide in the clock and the dress; the finished picture shows the order in which to tap the
// three hangings, and the hangings give way to the door.
class Room17 : public engine::RoomOf<Room17> {
  public:
    Room17();

    void itemClicked(display::Event& e) override;
    // The hangings tapped so far, as "1" to "3"; only the latest eight count.
    engine::Sequence doorSequence{{"1", "3", "2", "1", "2", "1", "3", "3"}};

  protected:
    void setUp() override;

  private:
    void hanging(int n);
};

} // namespace museum::rooms
