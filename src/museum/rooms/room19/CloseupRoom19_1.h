#pragma once
#include "engine/Room.h"

namespace museum::rooms::room19 {

// The film viewer: the strip is wound left (3 units a turn) or right (1) until it stands in
// the viewer's window, where it can be taken.
class CloseupRoom19_1 : public engine::Closeup {
  public:
    explicit CloseupRoom19_1(engine::Room& room);

    static constexpr double kStart = 294;
    static constexpr double kLeftmost = 209, kRightmost = 295;
    static constexpr double kWindowFrom = 251, kWindowTo = 256;

  private:
    void wind(double by);
};

} // namespace museum::rooms::room19
