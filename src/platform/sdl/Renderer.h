#pragma once
// Draws the display tree with an SDL_Renderer. Every texture it makes can be thrown away and
// made again (atlases from their files, snapshots from their pixels, text by rasterising it),
// which is what a lost rendering device needs.
//
// A frame is first listed as draw operations in output pixels, then compared with the frame
// before: only the rectangles where something changed are painted again, on a target that
// keeps its pixels between frames (the window surface in software, a window-sized texture on
// a GPU). Pictures are resampled once to the size they are shown at and then copied pixel for
// pixel; only a picture whose size changes from frame to frame (a zoom) is resampled as it is
// drawn.
#include "display/Picture.h"
#include "display/Stage.h"
#include "platform/sdl/ImageStore.h"
#include "platform/sdl/RenderStats.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

// A snapshot. Pixel size is the logical size times the snapshot scale. On a GPU its pixels are
// kept on the processor too, so its texture can be made again; the software renderer, which
// loses no texture, keeps them in the texture alone (until its textures are dropped).
class SdlImage : public display::Image {
  public:
    SdlImage(int w, int h, int pixelW, int pixelH, std::vector<std::uint32_t> argb, bool opaque)
        : Image(w, h), pixelWidth(pixelW), pixelHeight(pixelH), pixels(std::move(argb)),
          opaque(opaque) {}
    int pixelWidth, pixelHeight;
    mutable std::vector<std::uint32_t> pixels; // 0xAARRGGBB, row after row; may be empty
    bool opaque;
};

// The font file: the game's own copy, else the system's.
std::filesystem::path findFont(const std::filesystem::path& assetDir);

class Renderer : public display::SnapshotRenderer {
  public:
    // Snapshots are drawn at this many pixels per unit, so a stretched window shows them sharp.
    static constexpr int kSnapshotScale = 2;
    // Resampled pictures not shown in the current frame are kept up to this many bytes.
    static constexpr std::size_t kScaledBudget = 24u << 20;

    using Stats = RenderStats;

    Renderer(SDL_Renderer* r, std::filesystem::path fontFile);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Brings the output of outW x outH pixels up to date with the stage and returns the
    // rectangles it painted (none: nothing looks different). The output keeps its pixels between
    // calls; `full` paints all of it (a new or resized window). On a GPU the frame is kept in a
    // texture, which this copies to the window's back buffer, ready to present.
    // `spentMs`: what the pass has done before, so that work which can wait (images decoded
    // ahead becoming textures) waits for a lighter pass.
    const std::vector<SDL_Rect>& drawFrame(const display::Stage& stage, int outW, int outH,
                                           bool full, double spentMs = 0);
    // Draws the whole stage stretched over the current render target of outW x outH pixels.
    void drawStage(const display::Stage& stage, int outW, int outH);
    std::shared_ptr<display::Image> capture(const display::DisplayObject& source, int w, int h,
                                            std::uint32_t fill, bool opaque,
                                            const display::Matrix& place) override;
    // Renders the stage into w x h RGBA pixels off screen.
    bool renderPixels(const display::Stage& stage, int w, int h, std::vector<std::uint8_t>& rgba);
    // The last frame drawn by drawFrame, as RGBA pixels.
    bool readFrame(int& w, int& h, std::vector<std::uint8_t>& rgba);

    // Forgets every texture (the device lost them); they are made again when next drawn.
    void dropTextures();
    std::size_t textureCount() const;
    // Atlas textures beyond this many bytes of pixels go, least lately drawn from first,
    // unless the frame being drawn uses them. (Their resampled copies have a budget of their
    // own.)
    void setTextureBudget(std::size_t bytes) { textureBudget_ = bytes; }
    std::size_t textureBytes() const { return textureBytes_; }
    // Where atlas images are decoded, ahead of need or when first drawn.
    ImageStore& images() { return images_; }
    const ImageStore& images() const { return images_; }
    std::uint64_t textureResets() const { return resets_; }
    bool software() const { return software_; }
    const Stats& stats() const { return stats_; }

  private:
    struct Ctx {
        display::Matrix stageToOut; // for mask rectangles, which are in stage units
        double baseScale = 1;       // output pixels per stage unit (vertically)
        std::optional<SDL_Rect> clip;
    };
    // One image of an atlas file, or a whole image file whose rects are pictures. For those,
    // which 8 x 8 tiles have no transparent pixel: a picture lying on those alone can be copied
    // without blending. Atlas files say it for each image.
    struct Atlas {
        static constexpr int kTile = 8;
        SDL_Texture* tex = nullptr;
        std::uint64_t serial = 0;
        int w = 0, h = 0;
        std::size_t bytes = 0;
        std::uint64_t used = 0; // the pass that last drew from it
        bool opaque = false;
        int tilesX = 0, tilesY = 0;
        std::vector<bool> solidTiles;
        std::map<std::uint64_t, bool> solidRects;
        bool solid(int x, int y, int rw, int rh);
    };
    struct Text {
        SDL_Texture* tex = nullptr;
        std::uint64_t serial = 0;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    struct Snap {
        std::weak_ptr<const display::Image> image;
        SDL_Texture* tex = nullptr;
        std::uint64_t serial = 0;
    };
    // A picture resampled to the size it is shown at.
    struct ScaledKey {
        std::uint64_t source; // a snapshot's serial; an atlas file's name, hashed
        int x, y, w, h, dw, dh;
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct Scaled {
        SDL_Texture* tex = nullptr;
        std::uint64_t serial = 0;
        bool opaque = false;
        std::uint64_t used = 0;
    };
    // A translucent group drawn into a texture of its own, then blended as one picture.
    struct LayerTex {
        SDL_Texture* tex = nullptr;  // premultiplied
        SDL_Texture* flat = nullptr; // straight alpha, where the renderer cannot blend the other
        int w = 0, h = 0;
        std::uint64_t key = 0, used = 0;
    };

    // One draw operation of a frame, in output pixels.
    struct Op {
        enum Kind : std::uint8_t { Fill, Copy, CopyF, Geometry, Layer };
        const void* id = nullptr; // the object it draws
        int sub = 0;              // 1: the object's group layer
        Kind kind = Fill;
        SDL_Texture* tex = nullptr;
        std::uint64_t serial = 0; // of the texture drawn from
        std::uint64_t origin = 0; // the picture's own texture, before any resampling
        SDL_Rect src{}, originSrc{};
        SDL_Rect dst{};   // Fill, Copy: exact pixels
        SDL_FRect dstF{}; // CopyF, Fill on a GPU
        SDL_Color color{255, 255, 255, 255};
        double alpha = 1;
        bool blend = true;
        bool clipped = false;
        bool rescale = false;      // to be resampled to its shown size once the frame is listed
        std::uint32_t pending = 0; // 1 + its atlas image in Frame::pending: no texture yet
        SDL_Rect clip{};
        SDL_Rect bounds{};                    // every pixel it may touch
        SDL_Rect cover{};                     // pixels it paints opaque (empty when it blends)
        std::uint32_t first = 0, count = 0;   // Geometry: vertices; Layer: operations inside
        std::uint32_t iFirst = 0, iCount = 0; // Geometry: indices
        std::uint64_t key = 0;
        std::uint64_t content = 0; // Layer: what is inside, whatever the fading
        Atlas* atlas = nullptr;    // the atlas texture drawn from, listed before it is marked
        bool exact = false;        // `blend` says exactly whether it has a clear pixel
    };
    // The size each picture was shown at, hidden ones too.
    struct Shown {
        std::uint64_t origin;
        int x, y, w, h, dw, dh;
    };
    struct Frame {
        std::vector<Op> ops;   // in paint order
        std::vector<Op> inner; // the insides of layers
        std::vector<SDL_Vertex> verts;
        std::vector<int> indices;
        std::unordered_map<std::uintptr_t, Shown> shown;
        std::vector<std::pair<std::string, int>> pending; // atlas images listed, not yet made
        int w = 0, h = 0;
        void clear();
    };
    struct Pass {
        Frame* frame;
        const Frame* prev; // the frame before, to tell a zoom from a picture at rest
        bool keepScaled;   // resample pictures to keep (not for shots and snapshots)
    };

    void build(Pass& p, const display::DisplayObject& o, const display::Matrix& parent,
               double reach, Ctx ctx, std::vector<Op>& out);
    void buildContent(Pass& p, const display::DisplayObject& o, const display::Matrix& m,
                      double reach, const Ctx& ctx, std::vector<Op>& out);
    void addPicture(Pass& p, const display::Picture& pic, const display::Matrix& m, const Ctx& ctx,
                    std::vector<Op>& out);
    void addText(Pass& p, const display::TextField& t, const display::Matrix& m, const Ctx& ctx,
                 std::vector<Op>& out);
    void addLines(Pass& p, const display::LineLayer& l, const display::Matrix& m, const Ctx& ctx,
                  std::vector<Op>& out);
    void addSnapshot(Pass& p, const display::Snapshot& s, const display::Matrix& m, const Ctx& ctx,
                     std::vector<Op>& out);
    void addFill(const void* id, const display::Matrix& m, display::Rect local, SDL_Color c,
                 const Ctx& ctx, Pass& p, std::vector<Op>& out);
    // A textured quad: `uv` the part of the texture, `solid` when that part has no clear pixel.
    // `serial` names the texture, `source` the pixels in it (what resampled copies are of).
    void addQuad(Pass& p, const void* id, SDL_Texture* tex, std::uint64_t serial,
                 std::uint64_t source, int texW, int texH, const display::Matrix& m,
                 display::Rect local, SDL_FRect uv, SDL_Color c, bool solid, bool resample,
                 const Ctx& ctx, std::vector<Op>& out);
    // The whole pixels a picture at `q`, w x h output pixels in size, is drawn on.
    SDL_Rect shownRect(display::Point q, double w, double h) const;
    void addGroup(Pass& p, const display::DisplayObject& group, double alpha,
                  std::vector<Op>& local, std::vector<Op>& out);
    bool finish(Op& op, const Ctx& ctx, int outW, int outH);
    void useScaled(Op& op, const Scaled& s);
    SDL_Texture* pendingTexture();
    // Gives an operation listed before its atlas was a texture that texture.
    void resolve(Frame& f, Op& op);
    // Whether a tween runs on it or on a parent of it.
    static bool animated(const display::DisplayObject& o);
    void rescale(Op& op);
    void finishKeys(Frame& f);
    std::uint64_t keyOf(Frame& f, Op& op);

    // The last object in painting order whose opaque paint covers the whole output.
    const display::DisplayObject* findCover(const display::DisplayObject& o,
                                            const display::Matrix& parent, double reach,
                                            bool clipped, int outW, int outH) const;
    void listFrame(Pass& p, const display::DisplayObject& root, const display::Matrix& rootM,
                   const Ctx& ctx, bool rootContentOnly);
    void paint(const Frame& f, const std::vector<SDL_Rect>& rects, bool clear);
    void execute(const Frame& f, const Op& op, int dx, int dy, const SDL_Rect& area);
    void renderLayer(const Frame& f, const Op& op);
    void diff(const Frame& prev, const Frame& next, std::vector<SDL_Rect>& dirty) const;

    void applyClip(const std::optional<SDL_Rect>& clip);
    void collectMasks(const display::DisplayObject& o);
    void beginPass(const display::DisplayObject* root);
    void endPass();
    void targetChanged() { clipKnown_ = false; }
    void evictScaled();
    // Lets go of snapshots whose image is gone; a texture of one is made free.
    void sweepSnapshots();
    void releaseTextures();
    void forgetSnapshot(Snap& snap);

    Atlas& atlas(const std::string& file, int image);
    void makeTexture(Atlas& a, const ImagePixels& px, int image);
    // In software, an image not decoded ahead goes straight into its texture's pixels (no
    // buffer of its own to fill, copy and free). True when made, false when the image cannot be
    // read, nullopt when this way cannot be taken.
    std::optional<bool> decodeIntoTexture(Atlas& a, const std::string& file, int image);
    // Makes textures of images decoded ahead, as many as the pass has time for.
    void adoptAhead(double spentMs);
    void evictTextures();
    // Lets atlas textures no one draws from now go until `incoming` more bytes fit the budget.
    bool evictFor(std::size_t incoming);
    const Snap* snapshotTexture(const std::shared_ptr<const display::Image>& img);
    // `exactOpacity`: `solid` is known exactly (an atlas image's flag), so a copy that is not
    // solid is not opaque either.
    const Scaled* scaled(SDL_Texture* src, std::uint64_t source, SDL_Rect from, int dw, int dh,
                         bool solid, bool make, bool exactOpacity = false);
    TTF_Font* font(int px);
    const Text* text(const display::TextField& t, double scale);
    std::uint64_t nextSerial() { return ++serial_; }

    SDL_Renderer* r_;
    std::filesystem::path fontFile_;
    bool software_ = false;
    bool fontFailed_ = false;
    ImageStore images_{2, std::size_t(12) << 20};
    std::map<std::pair<std::string, int>, Atlas> atlases_;
    std::size_t textureBytes_ = 0, textureBudget_ = std::size_t(24) << 20;
    std::map<std::string, Text> texts_;
    std::map<const display::Image*, Snap> snaps_;
    std::map<ScaledKey, Scaled> scaled_;
    std::unordered_map<const void*, LayerTex> layers_;
    std::map<int, TTF_Font*> fonts_;
    std::set<const display::DisplayObject*> masks_; // masks clip, they are not painted
    std::optional<SDL_Rect> appliedClip_;
    const display::DisplayObject* cover_ = nullptr;   // listing starts there
    const display::DisplayObject* listing_ = nullptr; // the object whose paint is listed
    bool clipKnown_ = false;
    std::uint64_t pass_ = 0, resets_ = 0, serial_ = 0;
    Frame frames_[2];
    int current_ = 0;
    SDL_Texture* back_ = nullptr;        // a GPU's frame
    SDL_Texture* spareTarget_ = nullptr; // a capture target no snapshot holds now (within a pass)
    std::uint64_t framePass_ = 0;        // the pass of the frame last drawn
    char pendingTag_ = 0;
    std::vector<SDL_Rect> dirty_;
    std::vector<SDL_Vertex> scratch_;
    Stats stats_;
};

} // namespace platform::sdl
