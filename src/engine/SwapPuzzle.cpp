/*
 * Cuts one image into snapshots and lets pairs of them trade places. The list of slots is the real
 * state: place() derives the pieces' positions from it, at construction and after a swap. Piece
 * clicks arrive through the owner at clicked(), which keeps the first choice until a second click
 * ends the selection or leads to swap() and onSwap. solution() works on a copy of the list, so
 * asking for it moves nothing.
 */
#include "engine/SwapPuzzle.h"

#include "engine/Room.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace engine {

using display::DisplayObject;
using display::Snapshot;

SwapPuzzle::SwapPuzzle(Closeup& owner, DisplayObject& zone, DisplayObject& picture, Options options,
                       std::vector<int> deal)
    : zone_(zone), opt_(std::move(options)), slots_(std::move(deal)) {
    const int n = opt_.cols * opt_.rows;
    std::vector<int> sorted = slots_;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(static_cast<std::size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    // The sorted deal must equal 1 to n: for a 2 by 2 grid, {1, 2, 2, 4} throws. swap() relies on
    // this, since it looks pieces up without checking that they were found.
    if (n <= 0 || sorted != all) throw std::invalid_argument("a deal holds every piece once");

    const display::Rect b = picture.bounds(&picture);
    // Pieces get whole-unit sizes, so a remainder is cut off: a width of 500 in 3 columns gives
    // pieces of 166, and the last 2 units are not shown.
    pieceW_ = std::floor(b.w / opt_.cols);
    pieceH_ = std::floor(b.h / opt_.rows);
    const double w = pieceW_ * opt_.cols, h = pieceH_ * opt_.rows;
    // Drawn once at its own size; every piece shows its part of that one image.
    const Snapshot whole(picture, display::Rect{b.x, b.y, w, h}, w, h);
    picture.visible = false;

    auto frame = std::make_unique<display::FillRect>(
        pieceW_ + 2 * kFrameMargin, pieceH_ + 2 * kFrameMargin, kFrameColor, "selection");
    frame->mouseEnabled = false;
    frame->visible = false;
    frame_ = &zone_.addChild(std::move(frame));

    for (int k = 1; k <= n; ++k) {
        // Integer division gives the column and the remainder the row: with 3 rows, piece 5 has 4
        // / 3 = 1 and 4 % 3 = 1, so it is cut from the second column, second row.
        const double px = ((k - 1) / opt_.rows) * pieceW_, py = ((k - 1) % opt_.rows) * pieceH_;
        const std::string name = opt_.prefix + std::to_string(k);
        pieces_.push_back(&zone_.addChild(
            std::make_unique<Snapshot>(whole, display::Rect{px, py, pieceW_, pieceH_}, name)));
        owner.onClick(name, [this, k] { clicked(k); });
    }
    place();
    display::setSolver(zone_, owner, [this] { return solution(); });
}

std::vector<int> SwapPuzzle::randomDeal(int n, display::Random& random) {
    std::vector<int> deal(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(deal.begin(), deal.end(), 1);
    // With fewer than two pieces the only deal is sorted, and the loop below would never end.
    if (n < 2) return deal;
    // Fisher-Yates; a deal that comes out solved is dealt again.
    do {
        for (int i = n - 1; i > 0; --i)
            std::swap(deal[static_cast<std::size_t>(i)],
                      deal[static_cast<std::size_t>(random.below(i + 1))]);
    } while (std::is_sorted(deal.begin(), deal.end()));
    return deal;
}

bool SwapPuzzle::solved() const {
    for (int s = 1; s <= count(); ++s)
        if (pieceAt(s) != s) return false;
    return true;
}

display::Point SwapPuzzle::slotAt(int slot) const {
    return {opt_.origin.x + ((slot - 1) / opt_.rows) * pieceW_,
            opt_.origin.y + ((slot - 1) % opt_.rows) * pieceH_};
}

display::Rect SwapPuzzle::area() const {
    return {opt_.origin.x, opt_.origin.y, pieceW_ * opt_.cols, pieceH_ * opt_.rows};
}

void SwapPuzzle::freeze() {
    frozen_ = true;
    for (auto* p : pieces_)
        p->mouseEnabled = false;
}

void SwapPuzzle::place() {
    for (int s = 1; s <= count(); ++s) {
        auto& p = piece(pieceAt(s));
        const auto at = slotAt(s);
        p.x = at.x;
        p.y = at.y;
    }
}

void SwapPuzzle::clicked(int n) {
    if (frozen_) return;
    if (selected_ == 0) {
        selected_ = n;
        auto& p = piece(n);
        zone_.addChild(p); // to the front, with the frame just beneath it
        zone_.addChildAt(*frame_, static_cast<std::size_t>(zone_.childIndex(p)));
        // The frame is larger than a piece by the margin on each side, so this offset leaves an
        // even border of 10 units.
        frame_->x = p.x - kFrameMargin;
        frame_->y = p.y - kFrameMargin;
        frame_->visible = true;
        return;
    }
    const int first = selected_;
    // Cleared before the swap, so an onSwap handler that asks selected() already gets 0.
    selected_ = 0;
    frame_->visible = false;
    // With selfSwap on, a second click on the same piece goes on to swap it with itself: the slots
    // stay as they are, but onSwap still runs.
    if (first == n && !opt_.selfSwap) return;
    swap(first, n);
    if (onSwap) onSwap();
}

void SwapPuzzle::swap(int a, int b) {
    auto sa = std::find(slots_.begin(), slots_.end(), a);
    auto sb = std::find(slots_.begin(), slots_.end(), b);
    std::iter_swap(sa, sb);
    place();
}

std::vector<display::Move> SwapPuzzle::solution() const {
    std::vector<display::Move> moves;
    if (frozen_) return moves;
    std::vector<int> slots = slots_;
    // A selection the player began ends with a second tap on it, which moves nothing.
    if (selected_ != 0) moves.push_back({&piece(selected_)});
    for (int s = 1; s <= count(); ++s) {
        const auto here = static_cast<std::size_t>(s - 1);
        if (slots[here] == s) continue;
        const auto there =
            static_cast<std::size_t>(std::find(slots.begin(), slots.end(), s) - slots.begin());
        moves.push_back({&piece(slots[here])});
        moves.push_back({&piece(s)});
        // Later slots must be judged after this swap. From {2, 3, 1}, tapping 2 and 1 gives {1, 3,
        // 2}, then tapping 3 and 2 gives {1, 2, 3}: four taps.
        std::swap(slots[here], slots[there]);
    }
    return moves;
}

} // namespace engine
