#pragma once
#include "display/DisplayObject.h"

namespace display {

// Turns `pointer` about its origin so that its upright end (drawn pointing up at rotation 0)
// points at the middle of `target`, as a dial's needle follows the digit tapped. Both are
// measured in the pointer's parent's space; the turn is immediate. Returns the rotation.
double pointAt(DisplayObject& pointer, const DisplayObject& target);

} // namespace display
