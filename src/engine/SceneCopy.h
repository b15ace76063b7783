#pragma once
#include "display/Picture.h"

#include <string>

namespace engine {

class View;

// A room's copy of what one of its close-ups shows (a puzzle as it stands): a snapshot of a
// subtree of the close-up, drawn at the size it has in the room, over one of the room's hotspots
// and on top of the room's other objects. It takes no presses, so a press on it reaches the
// hotspot below.
class SceneCopy {
  public:
    // The copy, named `name`, lies over `hotspot` of `view`'s art once first shown.
    SceneCopy(View& view, std::string name, std::string hotspot);

    // Draws `area` of `source` (in the source's units) over the hotspot, now; the previous image
    // is let go. The copy keeps its visibility.
    void show(const display::DisplayObject& source, display::Rect area);
    // The copy shows nothing (until the next `show`).
    void clear();
    // The copy, or null before the first `show`.
    display::Snapshot* picture() const { return copy_; }

  private:
    View& view_;
    std::string name_, hotspot_;
    display::Snapshot* copy_ = nullptr; // owned by the view's art
};

} // namespace engine
