#pragma once
#include "display/DisplayObject.h"

#include <functional>
#include <optional>
#include <vector>

namespace display {

// What a puzzle dealt at random tells a tap script (`solve NAME`): the moves that solve it from
// where it stands now, which a script written beforehand cannot know. The game never shows it.
struct Move {
    DisplayObject* target = nullptr; // tapped where a finger would hit it
    std::optional<Point> dragTo{};   // or pressed there and dragged to this stage point
};
using Solver = std::function<std::vector<Move>()>;

// `puzzle` answers with `solver` for as long as both it and `owner` live; a second call replaces
// the first.
void setSolver(const DisplayObject& puzzle, const Lifetime& owner, Solver solver);
// The moves that solve `puzzle` now; none when it has no live solver.
std::optional<std::vector<Move>> solutionOf(const DisplayObject& puzzle);

} // namespace display
