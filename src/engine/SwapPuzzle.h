#pragma once
#include "display/Picture.h"
#include "display/Random.h"
#include "display/Solution.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Closeup;

// A picture cut into a grid of pieces that the player puts back by swapping two at a time: a
// click selects a piece (brought to the front, framed), a click on another swaps the two. Pieces
// and slots are numbered from 1, column by column (1 to `rows` down the first column); slot s
// shows its own piece when solved. The puzzle gives tap scripts its solution (`solve`).
class SwapPuzzle {
  public:
    struct Options {
        int cols = 1, rows = 1;
        display::Point origin{};      // slot 1's top-left corner in the zone
        std::string prefix = "piece"; // piece n is named prefix + n
        // A click on the selected piece swaps it with itself (it counts as a swap); otherwise it
        // only ends the selection.
        bool selfSwap = false;
    };
    static constexpr std::uint32_t kFrameColor = 0xfff000;
    static constexpr double kFrameMargin = 10;

    // Cuts `picture` (drawn at its origin, inside `zone`) into pieces laid out in `zone` by
    // `deal` (deal[s - 1] is the piece in slot s), and hides the picture. Clicks go through
    // `owner`, so they stop once its room is completed.
    SwapPuzzle(Closeup& owner, display::DisplayObject& zone, display::DisplayObject& picture,
               Options options, std::vector<int> deal);

    // Runs after every swap, once the pieces lie in their new slots.
    std::function<void()> onSwap;

    // A deal of n pieces from `random`, never already solved (for n > 1).
    static std::vector<int> randomDeal(int n, display::Random& random);

    int count() const { return static_cast<int>(slots_.size()); }
    int pieceAt(int slot) const { return slots_.at(static_cast<std::size_t>(slot - 1)); }
    int selected() const { return selected_; }
    bool solved() const;
    display::Snapshot& piece(int n) const { return *pieces_.at(static_cast<std::size_t>(n - 1)); }
    display::DisplayObject& frame() const { return *frame_; }
    // Where slot s lies in the zone.
    display::Point slotAt(int slot) const;
    // The grid's rectangle in the zone.
    display::Rect area() const;
    // The pieces stop reacting.
    void freeze();
    // The taps that solve it from here: for each slot in turn, its wrong piece, then its own.
    std::vector<display::Move> solution() const;

  private:
    void clicked(int n);
    void swap(int a, int b);
    void place();

    display::DisplayObject& zone_;
    Options opt_;
    double pieceW_ = 0, pieceH_ = 0;
    std::vector<int> slots_;                 // slots_[s - 1]: the piece in slot s
    std::vector<display::Snapshot*> pieces_; // pieces_[n - 1]: piece n, owned by the zone
    display::FillRect* frame_ = nullptr;     // beneath the selected piece, owned by the zone
    int selected_ = 0;
    bool frozen_ = false;
};

} // namespace engine
