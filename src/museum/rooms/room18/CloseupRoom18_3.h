#pragma once
#include "engine/Room.h"

#include <string>

namespace museum::rooms::room18 {

// The work table: alcohol and a stirrer, a drawer behind four digit wheels, a test-tube rack
// and the mixing pot.
class CloseupRoom18_3 : public engine::Closeup {
  public:
    explicit CloseupRoom18_3(engine::Room& room);

    static constexpr const char* kCode = "7510"; // the flask's figures, d1 to d4

    // The wheels as they read, d1 first.
    std::string code() const;

  private:
    void tookAlchoholOrPaddle();
    void digit(int n);
    // A selected `item` on `tube` turns it into `next`; `last` when that finishes the tube.
    void onTube(const std::string& tube, const char* item, const std::string& next,
                const char* sound, bool last);
    void completion();
};

} // namespace museum::rooms::room18
