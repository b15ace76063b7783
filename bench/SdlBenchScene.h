/*
 * Draws two PNG atlases in memory, describes them with hand-made manifests, and puts pictures,
 * filled rectangles and text on a stage the caller owns. buildScene writes both files before it
 * points the shared library at their folder, and that setting stays after the call. The Scene it
 * returns shares the manifests and points at the item pictures, so a caller can move an item
 * between frames. writePng can also be used alone for a single test image.
 */
#pragma once
// A stage like a room in play: a full 850 x 540 scene picture, the inventory column with six
// item pictures, and some text. The art is made on the fly in a scratch folder.
#include "display/Library.h"
#include "display/Picture.h"
#include "display/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdlbench {

inline void writePng(const std::filesystem::path& file, int w, int h, bool withAlpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto r = static_cast<Uint32>((x * 255) / w), g = static_cast<Uint32>((y * 255) / h);
            // The wave stays between 28 and 228, so the cast never meets a negative number.
            Uint32 b = static_cast<Uint32>(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.07));
            Uint32 a = 255;
            if (withAlpha) {
                // Round items: opaque inside a circle, clear outside, soft at the rim.
                int cell = h, cx = (x % cell) - cell / 2, cy = y - cell / 2;
                // d is 0 at the centre and 1 at the rim. In a 160 pixel cell, a point 75 pixels
                // out has d = 0.9375, so (1 - d) * 8 = 0.5 and alpha is 127.
                double d = std::sqrt(cx * cx + cy * cy) / (cell / 2.0);
                a = static_cast<Uint32>(255 * std::clamp((1 - d) * 8, 0.0, 1.0));
            }
            // pitch counts bytes and may include padding, hence the division by 4 instead of using
            // w.
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                a << 24 | r << 16 | g << 8 | (b & 0xff);
        }
    if (IMG_SavePNG(s, file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    SDL_FreeSurface(s);
}

struct Scene {
    std::shared_ptr<display::Manifest> room, items;
    // Not owned: the stage holds these pictures, so the pointers last only as long as it keeps
    // them.
    std::vector<display::Picture*> slots;
};

// Fills `stage`; the art goes to `dir`, which becomes the library's folder.
inline Scene buildScene(display::Stage& stage, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    writePng(dir / "Room_0.png", 1700, 1080, false);
    writePng(dir / "Items_0.png", 6 * 160, 160, true);
    display::Library::main().setDirectory(dir);

    Scene sc;
    sc.room = std::make_shared<display::Manifest>();
    sc.room->atlases = {"Room_0.png"};
    display::StateArt full;
    full.atlas = 0;
    full.aw = 1700;
    full.ah = 1080;
    full.w = 850;
    full.h = 540;
    sc.room->root.states = {full};
    sc.items = std::make_shared<display::Manifest>();
    sc.items->atlases = {"Items_0.png"};
    // Sized once, before the pictures take the addresses of these children; resizing later could
    // leave them dangling.
    sc.items->root.children.resize(6);
    for (int i = 0; i < 6; ++i) {
        display::StateArt a;
        a.atlas = 0;
        a.ax = 160 * i;
        a.aw = a.ah = 160;
        a.w = a.h = 80;
        sc.items->root.children[static_cast<std::size_t>(i)].states = {a};
    }

    stage.addChild(std::make_unique<display::Picture>(sc.room, &sc.room->root));
    auto& bar = stage.addChild(std::make_unique<display::FillRect>(110, 540, 0x2a2320));
    bar.x = 850;
    for (int i = 0; i < 6; ++i) {
        auto& slot = stage.addChild(std::make_unique<display::FillRect>(90, 80, 0x4a3f36));
        slot.x = 860;
        // Slots are 80 high with gaps of 6; the last starts at 450 and ends at 530, inside the 540
        // high stage.
        slot.y = 20 + 86 * i;
        auto& item = stage.addChild(std::make_unique<display::Picture>(
            sc.items, &sc.items->root.children[static_cast<std::size_t>(i)]));
        item.x = 865;
        item.y = 20 + 86 * i;
        sc.slots.push_back(&item);
    }
    const char* lines[] = {"Tips: 2", "Room 7", "The lamp is lit; try the drawer next.",
                           "提示：点击抽屉"};
    for (int i = 0; i < 4; ++i) {
        auto& t = stage.addChild(std::make_unique<display::TextField>());
        t.text = lines[i];
        t.size = i < 2 ? 20 : 24;
        t.x = i < 2 ? 860 : 40;
        t.y = i < 2 ? 540 - 30.0 * (i + 1) : 440 + 40.0 * (i - 2);
        t.width = i < 2 ? 90 : 700;
        t.align = i < 2 ? "center" : "left";
    }
    return sc;
}

} // namespace sdlbench
