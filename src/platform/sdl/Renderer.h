#pragma once
// Draws the display tree with an SDL_Renderer. Every texture it makes can be thrown away and
// made again (atlases from their files, snapshots from their pixels, text by rasterising it),
// which is what a lost rendering device needs.
#include "display/Picture.h"
#include "display/Stage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::sdl {

// A snapshot's pixels, kept on the CPU so its texture can be restored. Pixel size is the
// logical size times the snapshot scale.
class SdlImage : public display::Image {
  public:
    SdlImage(int w, int h, int pixelW, int pixelH, std::vector<std::uint32_t> argb, bool opaque)
        : Image(w, h), pixelWidth(pixelW), pixelHeight(pixelH), pixels(std::move(argb)),
          opaque(opaque) {}
    int pixelWidth, pixelHeight;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, row after row
    bool opaque;
};

// The font file: the game's own copy, else the system's.
std::filesystem::path findFont(const std::filesystem::path& assetDir);

class Renderer : public display::SnapshotRenderer {
  public:
    // Snapshots are drawn at this many pixels per unit, so a stretched window shows them sharp.
    static constexpr int kSnapshotScale = 2;

    Renderer(SDL_Renderer* r, std::filesystem::path fontFile);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage stretched over the current render target of outW x outH pixels.
    void drawStage(const display::Stage& stage, int outW, int outH);
    std::shared_ptr<display::Image> capture(const display::DisplayObject& source, int w, int h,
                                            std::uint32_t fill, bool opaque,
                                            const display::Matrix& place) override;
    // Renders the stage into w x h RGBA pixels off screen.
    bool renderPixels(const display::Stage& stage, int w, int h, std::vector<std::uint8_t>& rgba);

    // Forgets every texture (the device lost them); they are made again when next drawn.
    void dropTextures();
    std::size_t textureCount() const;
    std::uint64_t textureResets() const { return resets_; }

  private:
    struct Ctx {
        display::Matrix stageToOut; // for mask rectangles, which are in stage units
        double baseScale = 1;       // output pixels per stage unit (vertically)
        std::optional<SDL_Rect> clip;
    };
    // Which 8 x 8 tiles of an atlas have no transparent pixel: a picture lying on those alone
    // can be copied without blending, which the software renderer does several times faster.
    struct Atlas {
        static constexpr int kTile = 8;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        int tilesX = 0, tilesY = 0;
        std::vector<bool> solidTiles;
        std::map<std::uint64_t, bool> solidRects;
        bool solid(int x, int y, int rw, int rh);
    };
    struct Text {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    struct Snap {
        std::weak_ptr<const display::Image> image;
        SDL_Texture* tex = nullptr;
    };

    void drawTree(const display::DisplayObject& o, const display::Matrix& parent, double alpha,
                  Ctx ctx);
    void drawContent(const display::DisplayObject& o, const display::Matrix& m, double alpha,
                     const Ctx& ctx);
    void drawPicture(const display::Picture& p, const display::Matrix& m, double alpha);
    void drawText(const display::TextField& t, const display::Matrix& m, double alpha,
                  const Ctx& ctx);
    void drawLines(const display::LineLayer& l, const display::Matrix& m, double alpha);
    void drawSnapshot(const display::Snapshot& s, const display::Matrix& m, double alpha);
    // `solid`: the texture part has no transparent pixel.
    void quad(SDL_Texture* tex, const display::Matrix& m, display::Rect local, SDL_FRect uv,
              SDL_Color c, bool solid = false);
    void applyClip(const std::optional<SDL_Rect>& clip);
    void collectMasks(const display::DisplayObject& o);
    void beginPass(const display::Stage* stage);
    void endPass();

    Atlas& atlas(const std::string& file);
    SDL_Texture* snapshotTexture(const std::shared_ptr<const display::Image>& img);
    TTF_Font* font(int px);
    const Text* text(const display::TextField& t, double scale);

    SDL_Renderer* r_;
    std::filesystem::path fontFile_;
    bool fontFailed_ = false;
    std::map<std::string, Atlas> atlases_;
    std::map<std::string, Text> texts_;
    std::map<const display::Image*, Snap> snaps_;
    std::map<int, TTF_Font*> fonts_;
    std::set<const display::DisplayObject*> masks_; // masks clip, they are not painted
    std::optional<SDL_Rect> appliedClip_;
    std::uint64_t pass_ = 0, resets_ = 0;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

} // namespace platform::sdl
