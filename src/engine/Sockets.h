#pragma once
#include "display/Picture.h"

#include <string>
#include <vector>

namespace engine {

// A row of sockets for numbered pieces of one kind (items "<prefix>1" to "<prefix><count>"):
// relic chips in a lid, lenses in a holder. A tap on an empty socket with a piece selected sets
// it in; a tap on a filled one gives its piece back to the bar and never sets the selected one
// in the same tap, so exchanging takes two taps. The art holds the state: a socket is filled
// while its mark is shown, and its piece picture's visual state is the piece's number.
class Sockets {
  public:
    struct Socket {
        display::Picture& piece;      // states 1..count: the piece in it
        display::DisplayObject& mark; // shown while filled
    };
    Sockets(std::string prefix, int count, std::vector<Socket> sockets);

    // A tap on socket k (1-based) with the bar's selection; true when a piece moved. While
    // locked nothing moves, nor does a piece that a full bar could not take back.
    bool tap(int k);
    // Sets piece n into socket k without the bar (a piece that comes up by itself).
    void put(int k, int n);
    // The piece in socket k, 0 when it is empty.
    int at(int k) const;
    // Sockets 1, 2, ... hold exactly these pieces (the sockets after them are not looked at).
    bool hold(const std::vector<int>& pieces) const;
    // The pieces stay where they are from now on.
    void lock() { locked_ = true; }
    bool locked() const { return locked_; }

  private:
    // The piece number of an item type, 0 when it is not one of these pieces.
    int pieceOf(const std::string& type) const;

    std::string prefix_;
    int count_;
    std::vector<Socket> sockets_;
    bool locked_ = false;
};

} // namespace engine
