#pragma once
#include "display/Picture.h"

namespace engine {

// Offered by the help button when no tips are left: a rewarded video for a free tip (when the
// services have one) or nothing. Removes itself when closed.
class TipsDialog : public display::DisplayObject {
  public:
    TipsDialog();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& btn_close;
    display::Picture& free; // starts a rewarded video; shown only when one is on offer

  private:
    void close();
};

} // namespace engine
