#pragma once
#include "engine/Room.h"

namespace museum::rooms::room14 {

// The barrel propped on the stool: ball and powder go in at the muzzle, in either order; the
// fuse goes in the touch hole, and a lit match on it fires the cannon once both are in.
class CloseupRoom14_1 : public engine::Closeup {
  public:
    explicit CloseupRoom14_1(engine::Room& room);

    bool cannonLoaded = false; // the ball is in
    bool powderLoaded = false; // the powder is in
    bool fuseFitted() const;

  private:
    void fire();
};

} // namespace museum::rooms::room14
