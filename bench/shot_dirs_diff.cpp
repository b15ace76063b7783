// shot_dirs_diff BEFORE AFTER [TOLERANCE]: compares two folders of screenshots file by file (the
// same relative names) and prints, per picture, the largest channel difference and how many
// pixels differ by more than the tolerance (default 8 of 255). Exit 1 when a picture is missing
// or differs in size.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

SDL_Surface* load(const fs::path& p) {
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shot_dirs_diff BEFORE AFTER [TOLERANCE]\n");
        return 2;
    }
    fs::path before = argv[1], after = argv[2];
    int tol = argc > 3 ? std::atoi(argv[3]) : 8;
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(before))
        if (e.path().extension() == ".png") files.push_back(fs::relative(e.path(), before));
    std::sort(files.begin(), files.end());
    int rc = 0;
    for (auto& f : files) {
        SDL_Surface* a = load(before / f);
        SDL_Surface* b = load(after / f);
        if (!a || !b || a->w != b->w || a->h != b->h) {
            std::printf("%-50s missing or of another size\n", f.c_str());
            rc = 1;
        } else {
            int worst = 0;
            long off = 0;
            for (int y = 0; y < a->h; ++y) {
                auto* pa = static_cast<Uint8*>(a->pixels) + y * a->pitch;
                auto* pb = static_cast<Uint8*>(b->pixels) + y * b->pitch;
                for (int x = 0; x < a->w; ++x) {
                    int d = 0;
                    for (int c = 0; c < 3; ++c)
                        d = std::max(d, std::abs(pa[4 * x + c] - pb[4 * x + c]));
                    worst = std::max(worst, d);
                    off += d > tol;
                }
            }
            std::printf("%-50s max %3d  over %d: %7ld px (%.3f %%)\n", f.c_str(), worst, tol, off,
                        100.0 * off / (static_cast<double>(a->w) * a->h));
        }
        if (a) SDL_FreeSurface(a);
        if (b) SDL_FreeSurface(b);
    }
    return rc;
}
