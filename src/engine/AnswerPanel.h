#pragma once
#include <string>
#include <vector>

namespace engine {

// The walkthrough of every level, one short instruction per step, in both languages. Level n
// is row n - 1 and step i (0-based) is its entry i; both tables have the same counts, which
// are the step counts of the game view (stepCount).
class AnswerPanel {
  public:
    using Table = std::vector<std::vector<std::string>>;
    static const Table answerAryEN;
    static const Table answerAryCH;

    // The table of a language: Chinese for 2, English otherwise.
    static const Table& table(int language);
    // The line of step `step` (0-based) of `level` (1-based) in the running game's language;
    // empty when there is no such step.
    static std::string text(int level, int step);
};

} // namespace engine
