/*
 * Advances a picture frame by frame with wrap-around and compares a row of pictures with expected
 * frame numbers.
 */
#include "display/StateCycle.h"

#include <algorithm>

namespace display {

void nextState(Picture& p) {
    // Frames count from 1, so the remainder comes before the + 1: of 4 frames, 3 leads to 4 and 4
    // to 1.
    p.gotoAndStop(p.currentFrame() % p.totalFrames() + 1);
}

bool showStates(const std::vector<Picture*>& pictures, std::initializer_list<int> states) {
    // The sizes are compared first because std::equal takes its length from pictures alone and
    // would read past a shorter states list.
    return pictures.size() == states.size() &&
           std::equal(pictures.begin(), pictures.end(), states.begin(),
                      [](const Picture* p, int s) { return p->currentFrame() == s; });
}

} // namespace display
