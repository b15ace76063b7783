#pragma once
#include "display/DisplayObject.h"
#include "display/Manifest.h"
#include "display/Timer.h"

#include <memory>

namespace display {

// A library picture with numbered visual states (1-based), optionally playing through them at
// the frame rate. The states' art and hit masks come from a compiled manifest.
class Picture : public DisplayObject {
  public:
    static constexpr double kFrameRate = 30;

    Picture(std::string name = "");
    // `node` must live as long as `asset` (it points into it).
    Picture(std::shared_ptr<const Manifest> asset, const NodeSpec* node);

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    void gotoAndStop(int state);
    void gotoAndPlay(int state);
    void play();
    void stop();
    bool playing() const { return ticker_ && ticker_->running(); }
    // While playing, reaching `last` jumps back to `first` (the whole range by default).
    void setLoop(int first, int last);

    const Manifest* asset() const { return asset_.get(); }
    const StateArt* art() const; // the current state's art, or null

    bool hitSelf(double lx, double ly) const override;
    Rect selfBounds() const override;
    std::uint64_t lookHash() const override;
    const Picture* states() const override { return this; }

  private:
    void tick();
    std::shared_ptr<const Manifest> asset_;
    const NodeSpec* spec_ = nullptr;
    int frame_ = 1;
    int loopFirst_ = 1, loopLast_ = 0;
    std::unique_ptr<Timer> ticker_;
};

// Text drawn by the host's text renderer. Labels take no taps unless asked to.
class TextField : public DisplayObject {
  public:
    explicit TextField(std::string name = "");
    explicit TextField(const TextSpec& style, std::string name = "");
    std::string text;
    double size = 20;
    std::uint32_t color = 0xf4efe3;
    double width = 100, height = 24;
    std::string align = "left"; // left, center, right
    bool bold = false;
    bool wrap = true;

    bool hitSelf(double lx, double ly) const override {
        return lx >= 0 && ly >= 0 && lx < width && ly < height;
    }
    Rect selfBounds() const override { return {0, 0, width, height}; }
    std::uint64_t lookHash() const override;
};

// Line drawing on a layer.
class LineLayer : public DisplayObject {
  public:
    struct Segment {
        Point a, b;
        double width;
        std::uint32_t color;
        double alpha;
    };
    explicit LineLayer(std::string name = "");
    void lineStyle(double width, std::uint32_t color, double alpha = 1);
    void moveTo(double px, double py);
    void lineTo(double px, double py);
    void clear();
    const std::vector<Segment>& segments() const { return segs_; }
    Rect selfBounds() const override;
    std::uint64_t lookHash() const override;

  private:
    std::vector<Segment> segs_;
    Point pen_;
    double width_ = 1, alpha_ = 1;
    std::uint32_t color_ = 0xffffff;
    std::uint64_t version_ = 0;
};

// An image made by the renderer; headless it has a size and no pixels.
class Image {
  public:
    Image(int w, int h) : width(w), height(h) {}
    virtual ~Image() = default;
    int width, height;
};

// What draws subtrees into images; the host installs one. Without one, snapshots only have a size.
class SnapshotRenderer {
  public:
    virtual ~SnapshotRenderer() = default;
    // Draws `source` into a w x h image; `place` maps the source's own units onto the image's
    // (the identity draws it at its natural size).
    virtual std::shared_ptr<Image> capture(const DisplayObject& source, int w, int h,
                                           std::uint32_t fill, bool opaque,
                                           const Matrix& place) = 0;
};
void setSnapshotRenderer(SnapshotRenderer* r);
SnapshotRenderer* snapshotRenderer();

// A subtree drawn into an off-screen image once, shown smoothed. Can be cut into pieces.
class Snapshot : public DisplayObject {
  public:
    // Draws `source` now, at its natural size, over a `fill` background (opaque or clear).
    Snapshot(const DisplayObject& source, double w, double h, std::uint32_t fill = 0x000000,
             bool opaque = true, std::string name = "");
    // A piece of another snapshot's image.
    Snapshot(const Snapshot& from, Rect part, std::string name = "");
    // Draws `area` of `source` (in the source's own units) over a clear w x h image, now: the
    // image has the size it is shown at, however large the source is.
    Snapshot(const DisplayObject& source, Rect area, double w, double h, std::string name = "");

    // Draws `area` of `source` again over this snapshot's width x height, at once; the previous
    // image is let go. An empty area leaves no image.
    void redraw(const DisplayObject& source, Rect area);

    double width, height;
    Rect source;                        // the part of the image shown
    std::shared_ptr<const Image> image; // null when headless
    bool hitSelf(double lx, double ly) const override {
        return lx >= 0 && ly >= 0 && lx < width && ly < height;
    }
    Rect selfBounds() const override { return {0, 0, width, height}; }
    std::uint64_t lookHash() const override;
};

} // namespace display
