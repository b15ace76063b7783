#pragma once
#include <string>
#include <vector>

namespace engine {

// Ordered input checked against a solution: candles lit in turn, the notes of a melody, tiles
// or hangings tapped in order. What restarts it (a candle put out, a first note played) is
// the room's rule: it calls restart().
class Sequence {
  public:
    enum class Match {
        Tail,  // solved when the latest entries are the solution; earlier ones do no harm
        Whole, // solved when the entries since the last restart are exactly the solution
    };
    explicit Sequence(std::vector<std::string> solution, Match match = Match::Tail);

    // Adds an entry; true when the entries now match the solution.
    bool push(const std::string& entry);
    void restart() { entries_.clear(); }
    // The entries that can still count, oldest first: for Tail the latest ones, as many as the
    // solution has; for Whole everything since the restart, up to one more than the solution
    // (after that no entry can make it match until the next restart).
    const std::vector<std::string>& entries() const { return entries_; }
    const std::vector<std::string>& solution() const { return solution_; }

  private:
    std::vector<std::string> solution_;
    Match match_;
    std::vector<std::string> entries_;
};

} // namespace engine
