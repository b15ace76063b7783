#pragma once
#include "display/Picture.h"
#include "engine/TipPage.h"

#include <functional>

namespace engine {

// The hint panel: reveals the first open step of the level's walkthrough and shows its picture
// and line. Opened by the help button once a tip is spent; removes itself when closed.
class TipPanel : public display::DisplayObject {
  public:
    // `onClosed` runs when the player closes the panel, before it goes.
    explicit TipPanel(std::function<void()> onClosed = {});

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& levelName; // state n names level n
    display::Picture& btn_close;
    int level;
    TipPage page;

  private:
    std::function<void()> onClosed_;
};

} // namespace engine
