#pragma once
#include "engine/Room.h"

#include <string>
#include <vector>

namespace museum::rooms::room19 {

// The cash register: white and black keys for 1 to 9. Its handle fitted and pulled on the
// right digits typed on the right colours, it raises the flags with the tiles' symbols.
class CloseupRoom19_6 : public engine::Closeup {
  public:
    explicit CloseupRoom19_6(engine::Room& room);

    static constexpr int kMaxDigits = 6;
    static inline const std::string kCode = "3 8 2 5 2 7";
    static inline const std::vector<std::string> kColors = {"w", "b", "w", "b", "w", "b"};
    static inline const std::string kBlank = std::string(29, ' ');

    // The kinds of keys typed, "w" or "b", in step with the digits of the entry.
    std::vector<std::string> colors;
    const std::string& entry() const;

  private:
    void key(const std::string& kind, int digit);
    void del();
    void reset();
    void pull();
    void setEntry(const std::string& s);
};

} // namespace museum::rooms::room19
