#pragma once
#include "engine/Keypad.h"

namespace museum::rooms::room3 {

// The wall keypad: up to four digits, a fifth starts over; 4256 switches the lasers off.
// A second display (the laser controller) always echoes what is typed.
class CloseupRoom3_2 : public engine::Closeup {
  public:
    static constexpr const char* kCode = "4256";
    explicit CloseupRoom3_2(engine::Room& room);

  private:
    void accept();

    engine::Keypad keypad_;
};

} // namespace museum::rooms::room3
