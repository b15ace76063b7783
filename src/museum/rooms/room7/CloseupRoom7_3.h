#pragma once
#include "engine/Room.h"

namespace museum::rooms::room7 {

// The box on the table. The handle goes on its axle and the plate in its recess, in either
// order; then the box shows its figure lock, whose four buttons turn triangle, circle, square.
// Triangle, circle, circle, triangle unlocks it; the next click opens the box on the key.
class CloseupRoom7_3 : public engine::Closeup {
  public:
    static constexpr int kCode[4] = {1, 2, 2, 1};
    explicit CloseupRoom7_3(engine::Room& room);

    bool codeSolved = false;
    display::Picture& button(int k) const;

  private:
    void boxClicked();
    void turn(int k);
};

} // namespace museum::rooms::room7
