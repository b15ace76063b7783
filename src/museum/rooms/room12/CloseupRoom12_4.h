#pragma once
#include "engine/Room.h"
#include "engine/Sequence.h"

namespace museum::rooms::room12 {

// The wall painting, which differs from its photo in six places. Each place ringed with the
// marker (selected anew for every ring) counts; once p1 to p6 are ringed the painting gives way
// to a dial safe. Its pointer turns to each digit dialled; 2-5-7-5 opens it on the emerald.
class CloseupRoom12_4 : public engine::Closeup {
  public:
    static constexpr display::Ms kGiveWayMs = 1000;
    static constexpr display::Ms kOpenMs = 1000;
    static constexpr int kSpots = 7; // p0 is the same in both pictures; p1 to p6 are the changes

    explicit CloseupRoom12_4(engine::Room& room);

    // The safe's second and fourth digit, set when the safe is shown.
    int correctCode = 0;
    // The digits dialled that can still open the safe.
    const engine::Sequence& safeCode() const { return safeCode_; }
    bool marked(int spot) const;

  private:
    void mark(int spot);
    void giveWay();
    void dial(int digit);
    void showDigits(bool on);

    bool givingWay_ = false;
    // A 2 starts an entry and four digits end one: the last four digits dialled are the entry.
    engine::Sequence safeCode_{{}, engine::Sequence::Match::Tail};
};

} // namespace museum::rooms::room12
