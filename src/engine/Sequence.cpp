/*
 * Collects entries and compares the whole list with the solution after each push.
 */
#include "engine/Sequence.h"

namespace engine {

Sequence::Sequence(std::vector<std::string> solution, Match match)
    : solution_(std::move(solution)), match_(match) {}

bool Sequence::push(const std::string& entry) {
    if (match_ == Match::Tail) {
        entries_.push_back(entry);
        if (entries_.size() > solution_.size()) entries_.erase(entries_.begin());
    } else if (entries_.size() <= solution_.size()) {
        // With a solution of 3, a fourth entry is still stored, so an overshot run stops matching;
        // a fifth is dropped.
        entries_.push_back(entry);
    }
    return !solution_.empty() && entries_ == solution_;
}

} // namespace engine
