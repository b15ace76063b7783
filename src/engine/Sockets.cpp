/*
 * Moves numbered pieces between the inventory bar and a row of sockets, reading what a socket
 * holds from its pictures. A tap on a filled socket hands its piece to the bar; on an empty one it
 * takes the selected item if pieceOf() recognises it. No separate record of the pieces is kept, so
 * piece and mark must change together.
 */
#include "engine/Sockets.h"

#include "engine/Inventory.h"

#include <charconv>

namespace engine {

Sockets::Sockets(std::string prefix, int count, std::vector<Socket> sockets)
    : prefix_(std::move(prefix)), count_(count), sockets_(std::move(sockets)) {}

int Sockets::pieceOf(const std::string& type) const {
    // With prefix "chip" and count 5, "chip3" gives 3, while "chip", "chip03", "chip3a" and
    // "chip9" all give 0.
    if (type.size() <= prefix_.size() || type.compare(0, prefix_.size(), prefix_) != 0) return 0;
    int n = 0;
    const char* first = type.data() + prefix_.size();
    const char* last = type.data() + type.size();
    auto [end, err] = std::from_chars(first, last, n);
    if (err != std::errc{} || end != last || *first == '0') return 0;
    return n >= 1 && n <= count_ ? n : 0;
}

int Sockets::at(int k) const {
    if (k < 1 || k > static_cast<int>(sockets_.size())) return 0;
    const Socket& s = sockets_[static_cast<std::size_t>(k - 1)];
    return s.mark.visible ? s.piece.currentFrame() : 0;
}

bool Sockets::hold(const std::vector<int>& pieces) const {
    if (pieces.size() > sockets_.size()) return false;
    // An expected 0 matches an empty socket, and an empty list always holds.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (at(static_cast<int>(i) + 1) != pieces[i]) return false;
    return true;
}

// Ignores the lock and replaces a piece already there without returning it to the bar.
void Sockets::put(int k, int n) {
    if (k < 1 || k > static_cast<int>(sockets_.size()) || n < 1 || n > count_) return;
    Socket& s = sockets_[static_cast<std::size_t>(k - 1)];
    s.piece.gotoAndStop(n);
    s.piece.visible = true;
    s.mark.visible = true;
}

bool Sockets::tap(int k) {
    if (locked_ || k < 1 || k > static_cast<int>(sockets_.size())) return false;
    Socket& s = sockets_[static_cast<std::size_t>(k - 1)];
    if (const int held = at(k)) {
        // A full bar would drop the piece: it stays where it is.
        if (Inventory::findFirstFreeSlot() < 0) return false;
        // The piece number was read before this, because at() returns 0 once the mark is hidden.
        const display::Point from = s.piece.localToGlobal({0, 0});
        s.piece.visible = false;
        s.mark.visible = false;
        Inventory::addItem(prefix_ + std::to_string(held), from.x, from.y);
        return true;
    }
    const std::string selected = Inventory::getSelectedType();
    const int n = pieceOf(selected);
    if (n == 0) return false;
    put(k, n);
    Inventory::_instance->removeItemOfType(selected);
    return true;
}

} // namespace engine
