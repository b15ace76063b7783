#include "engine/SceneCopy.h"

#include "engine/Room.h"

namespace engine {

SceneCopy::SceneCopy(View& view, std::string name, std::string hotspot)
    : view_(view), name_(std::move(name)), hotspot_(std::move(hotspot)) {}

void SceneCopy::show(const display::DisplayObject& source, display::Rect area) {
    auto& spot = view_.get<display::DisplayObject>(hotspot_);
    // Placed and sized by the hotspot at every call, wherever the room has put it.
    const display::Rect at = spot.bounds(&view_.scene);
    if (!copy_) {
        auto copy = std::make_unique<display::Snapshot>(source, display::Rect{}, at.w, at.h, name_);
        copy->mouseEnabled = false;
        copy_ = &view_.scene.addChild(std::move(copy));
    }
    copy_->x = at.x;
    copy_->y = at.y;
    copy_->width = at.w;
    copy_->height = at.h;
    copy_->redraw(source, area);
}

void SceneCopy::clear() {
    if (copy_) copy_->image.reset();
}

} // namespace engine
