/*
 * Steps pictures from a sample scene through their states and compares several pictures with a
 * wanted list, wrapping to state 1 after the last.
 */
#include "display/StateCycle.h"
#include "display/Library.h"

#include <gtest/gtest.h>

using namespace display;

TEST(StateCycle, StepsThroughEveryStateAndComesRound) {
    Library lib;
    lib.setDirectory(MR_ASSET_DIR "/art");
    auto scene = lib.create("SampleScene");
    auto& door = need<Picture>(*scene, "door"); // two states
    auto& knob = need<Picture>(*scene, "knob"); // one
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        nextState(door);
        seen.push_back(door.currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2}));
    nextState(knob);
    EXPECT_EQ(knob.currentFrame(), 1);

    // The loop left the door in state 2. Numbers are matched to pictures by position, and the two
    // lists must be equally long.
    EXPECT_TRUE(showStates({&door, &knob}, {2, 1}));
    EXPECT_FALSE(showStates({&door, &knob}, {1, 1}));
    EXPECT_FALSE(showStates({&door}, {2, 1})); // a state for every picture, no more
}
