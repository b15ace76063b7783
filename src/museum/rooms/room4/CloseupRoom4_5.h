#pragma once
#include "engine/Room.h"

namespace museum::rooms::room4 {

// The chest and its pin lock: the lock pick opens the lock's view, where each pin steps up,
// to the middle, down and up again; up, middle, down, up opens the chest on the door key.
class CloseupRoom4_5 : public engine::Closeup {
  public:
    static constexpr int kUp = -40, kMiddle = 0, kDown = 40;
    explicit CloseupRoom4_5(engine::Room& room);

  private:
    display::DisplayObject& pin(int k) const;
    void step(int k);
    bool solved() const;
    void open();
};

} // namespace museum::rooms::room4
