#include "display/Solution.h"

#include <algorithm>

namespace display {

namespace {
struct Entry {
    const DisplayObject* puzzle;
    std::weak_ptr<void> puzzleAlive, ownerAlive;
    Solver solver;
    bool dead() const { return puzzleAlive.expired() || ownerAlive.expired(); }
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
// Entries of objects that are gone; an address reused by a new object never finds an old entry.
void prune() {
    std::erase_if(entries(), [](const Entry& e) { return e.dead(); });
}
} // namespace

void setSolver(const DisplayObject& puzzle, const Lifetime& owner, Solver solver) {
    prune();
    std::erase_if(entries(), [&](const Entry& e) { return e.puzzle == &puzzle; });
    entries().push_back({&puzzle, puzzle.token(), owner.token(), std::move(solver)});
}

std::optional<std::vector<Move>> solutionOf(const DisplayObject& puzzle) {
    prune();
    for (auto& e : entries())
        if (e.puzzle == &puzzle) return e.solver();
    return std::nullopt;
}

} // namespace display
