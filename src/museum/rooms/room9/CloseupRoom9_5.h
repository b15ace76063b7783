#pragma once
#include "engine/Keypad.h"

namespace museum::rooms::room9 {

// The security keypad by the door: it takes keys only with the keycard in its reader and power
// from the fuse box; six digits, a seventh starts over; 705934 lifts the bars.
class CloseupRoom9_5 : public engine::Closeup {
  public:
    static constexpr const char* kCode = "705934";
    explicit CloseupRoom9_5(engine::Room& room);

  private:
    void accept();

    engine::Keypad keypad_;
};

} // namespace museum::rooms::room9
