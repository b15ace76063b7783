// Start-up of the game's host: SdlHost (window, renderer, sound, fonts) showing one picture
// with a line of text. Prints CLOCK_MONOTONIC in nanoseconds once the first frame is presented.
#include "display/Library.h"
#include "display/Picture.h"
#include "platform/sdl/SdlHost.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    std::filesystem::path atlas = argv[1];
    platform::sdl::SdlHost host(platform::sdl::Options{});
    display::Library::main().setDirectory(atlas.parent_path());
    auto m = std::make_shared<display::Manifest>();
    m->atlases = {atlas.filename().string()};
    display::StateArt art;
    art.atlas = 0;
    art.aw = 1700;
    art.ah = 1080;
    art.w = 960;
    art.h = 540;
    m->root.states = {art};
    host.stage().addChild(std::make_unique<display::Picture>(m, &m->root));
    auto& t = host.stage().addChild(std::make_unique<display::TextField>());
    t.text = "Museum Rooms";
    t.width = 400;
    host.run([&] {
        if (host.framesPresented() == 0) {
            host.wake(); // come round once more, after the first present
            return;
        }
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
        std::fflush(stdout);
        host.requestQuit();
    });
    return 0;
}
