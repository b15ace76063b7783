#pragma once
#include "display/DisplayObject.h"

#include <initializer_list>
#include <vector>

namespace display {

// An object that turns about its own origin a quarter at a time, clockwise (a ring of a lock,
// a dial). It starts at the quarter nearest to the angle it was placed at (the art's), so the
// starting position is the artist's. The quarter changes at once; the picture follows in a
// short tween that dies with the object.
class QuarterTurn {
  public:
    explicit QuarterTurn(DisplayObject& obj, Ms tweenMs = 160);

    // 0 to 3: the quarters clockwise from upright.
    int quarter() const { return quarter_; }
    int degrees() const { return quarter_ * 90; }
    // A quarter clockwise: 270 goes round to 0.
    void turn();
    DisplayObject& object() const { return *obj_; }

  private:
    DisplayObject* obj_;
    Ms tweenMs_;
    int quarter_;
};

// The quarter nearest to an angle in degrees, 0 to 3 (negative and full turns fold in).
int quarterOf(double degrees);

// Whether each turn stands at its angle (degrees, in the same order).
bool standAt(const std::vector<QuarterTurn>& turns, std::initializer_list<int> degrees);

} // namespace display
