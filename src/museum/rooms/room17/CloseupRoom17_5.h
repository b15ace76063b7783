#pragma once
#include "display/Drag.h"
#include "display/Solution.h"
#include "engine/Room.h"
#include "engine/Sequence.h"

#include <map>

namespace museum::rooms::room17 {

// The piano: the globe's melody opens its lid on a jigsaw. The 22 loose pieces are dragged
// home, then the two from the clock and the dress fill the gaps; the picture shows the order
// of the hangings.
class CloseupRoom17_5 : public engine::Closeup {
  public:
    explicit CloseupRoom17_5(engine::Room& room);

    static constexpr double kSnap = 40; // a piece dropped nearer than this to home snaps in
    static constexpr double kBoardW = 583, kBoardH = 426;

    // The notes played since the last d.
    engine::Sequence chain{{"d", "b", "b", "b", "c", "e", "e"}, engine::Sequence::Match::Whole};
    std::map<int, display::Point> puzzlePos; // home of each piece, by number
    int curPiece = -1;
    int donePieces = 0;

  private:
    void key(const std::string& k);
    void grab(int n, display::Point at);
    void drop(display::Drag::End why);
    void gap(int n, const char* item);
    display::DisplayObject& piece(int n) const;
    std::vector<display::Move> solution() const;

    std::map<std::string, int> keyPresses_; // per key, so only the latest press lifts it
    display::Point grabOffset_;
    display::Drag drag_;
};

} // namespace museum::rooms::room17
