#pragma once
#include "display/Picture.h"

#include <initializer_list>
#include <vector>

namespace display {

// Steps a picture to its next visual state; after the last comes the first again (a switch, a
// key of a figure lock).
void nextState(Picture& p);

// Whether the pictures show these states, in the same order.
bool showStates(const std::vector<Picture*>& pictures, std::initializer_list<int> states);

} // namespace display
