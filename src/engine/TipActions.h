#pragma once

namespace engine::tips {

// What the inventory bar's hint buttons do.

// Help button: spends a tip on the next open step (none when the last step is no longer
// open) or, with no tips left, opens the tips dialog.
void help();
// View button: opens the review panel once a tip has been spent in this level.
void view();
// Entering level 2: a notice about the help button, if the player has tips.
void addTip();
// Run when a hint panel closes: the first-tip notice, once for the whole game.
void firstTipNotice();

} // namespace engine::tips
