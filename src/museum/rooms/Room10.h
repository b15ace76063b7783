#pragma once
#include "engine/Room.h"

namespace museum::rooms {

// Level 10, a cave. Gem and bone from the skull, stick and rock from the hearth, the cloth and
// the stone dagger; stick and cloth make a torch, rock and bone a bone hammer. The gem on the
// rune stone starts a memory game whose win lights the hearth; the torch lit there lights both
// wall torches, which show the hole. The dagger cuts its hide, the hammer breaks its grate.
class Room10 : public engine::RoomOf<Room10> {
  public:
    Room10();

    void itemClicked(display::Event& e) override;

  protected:
    void setUp() override;

  private:
    void lightWallTorch(const char* flame, const char* other);
};

} // namespace museum::rooms
