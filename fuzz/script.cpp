// The tap-script runner on arbitrary text: every line either runs or fails with its number and a
// reason; nothing crashes, hangs or is undefined, whatever the numbers and names.
#include "platform/Script.h"
#include "display/Clock.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "display/Timer.h"
#include "display/Trace.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_script: %s\n", what);
    std::abort();
}

// A small scene with what scripts name: a button, a picture with states, a text field, a path.
struct World {
    World() {
        display::setTraceSink([](const std::string&) {});
        auto& room = stage.addChild(std::make_unique<display::DisplayObject>("room"));
        auto& button = room.addChild(std::make_unique<display::FillRect>(100, 100, 0, "button"));
        button.x = 100;
        button.addEventListener(display::ev::click, [this](display::Event&) {
            label.text = "clicked " + std::to_string(++clicks);
            dial.gotoAndStop(clicks % 3 + 1);
        });
        auto& box = room.addChild(std::make_unique<display::DisplayObject>("box"));
        box.addChild(std::make_unique<display::FillRect>(50, 50, 0, "lid")).y = 300;
        room.addChild(dial);
        label.name = "label";
        stage.addChild(label);
    }
    display::Stage stage;
    display::Picture dial{"dial"};
    display::TextField label;
    int clicks = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    display::Clock::main().reset();
    world.clicks = 0;
    int backs = 0;
    platform::ScriptRunner runner(
        world.stage,
        {.shot = [](const std::filesystem::path& p) { return !p.empty(); },
         .backKey = [&] { ++backs; },
         .background = [] {},
         .foreground = [] {},
         // Game time passes at once, in at most a second per wait: the parser is the target,
         // not the clock.
         .realWait = [](double ms) { display::Clock::main().advance(std::min(ms, 1000.0)); }});
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    auto r = runner.run(in);
    const auto lines = static_cast<int>(std::count(data, data + size, '\n')) + 1;
    check(r.line >= 0 && r.line <= lines, "a line number past the script");
    check(r.ok || !r.reason.empty(), "a failed line without a reason");
    return 0;
}
