#pragma once
#include "display/Picture.h"
#include "engine/TipPage.h"

#include <memory>
#include <vector>

namespace engine {

// The review panel: pages through the steps revealed by tips in this level, in step order,
// opening on the last one. Opened by the view button; removes itself when closed.
class TipReviewPanel : public display::DisplayObject {
  public:
    TipReviewPanel();

    display::Picture& art;
    const display::Picture* states() const override { return &art; }
    display::Picture& levelName; // state n names level n
    display::Picture& btn_close;
    display::Picture& btn_left;
    display::Picture& btn_right;
    int level;
    std::vector<int> pages;        // the revealed steps (0-based), in step order
    int curPage = -1;              // index into `pages`; -1 when nothing is revealed
    std::unique_ptr<TipPage> page; // made only when there is something to show

  private:
    void showPage(int k);
};

} // namespace engine
