// shot_diff A.png B.png [TOLERANCE [DIFF.png]]: compares two screenshots pixel by pixel. Prints
// the largest channel difference, how many pixels differ by more than TOLERANCE (default 8) and
// the box around them; exits 1 when any does or the sizes differ. DIFF.png shows A faded, with
// those pixels in red.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* load(const char* file) {
    SDL_Surface* s = IMG_Load(file);
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shot_diff A.png B.png [TOLERANCE]\n");
        return 2;
    }
    int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
    SDL_Surface* a = load(argv[1]);
    SDL_Surface* b = load(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "shot_diff: %s\n", IMG_GetError());
        return 2;
    }
    if (a->w != b->w || a->h != b->h) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    int worst = 0;
    long over = 0;
    int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y) {
        auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        auto* pb = static_cast<Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int d = 0;
            for (int c = 0; c < 4; ++c)
                d = std::max(d, std::abs(int(pa[x * 4 + c]) - int(pb[x * 4 + c])));
            worst = std::max(worst, d);
            bool bad = d > tolerance;
            over += bad;
            if (bad && std::getenv("SHOT_DIFF_VERBOSE") && over <= 12)
                std::printf("  %d,%d: %d %d %d %d / %d %d %d %d\n", x, y, pa[x * 4], pa[x * 4 + 1],
                            pa[x * 4 + 2], pa[x * 4 + 3], pb[x * 4], pb[x * 4 + 1], pb[x * 4 + 2],
                            pb[x * 4 + 3]);
            if (bad) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
            // B becomes the picture of the differences.
            Uint8* o = pb + x * 4;
            for (int c = 0; c < 3; ++c)
                o[c] = bad ? (c == 0 ? 255 : 0) : static_cast<Uint8>(pa[x * 4 + c] / 3);
            o[3] = 255;
        }
    }
    std::printf("max %d, %ld pixels over %d", worst, over, tolerance);
    if (over) std::printf(" in x %d-%d, y %d-%d", x0, x1, y0, y1);
    std::printf("\n");
    if (argc > 4 && IMG_SavePNG(b, argv[4]) != 0)
        std::fprintf(stderr, "shot_diff: %s\n", IMG_GetError());
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return over ? 1 : 0;
}
