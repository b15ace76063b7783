/*
 * Reads the tap scripts into memory, then runs them in level order through one ScriptRunner, with
 * a short script built on the spot before each level after the first.
 */
#include "app/Demo.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace app::demo {

std::vector<std::pair<int, std::string>> scripts(const std::filesystem::path& dir) {
    std::vector<std::pair<int, std::string>> out;
    for (int level = 1; level <= 20; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.tap", level);
        std::ifstream in(dir / name);
        if (!in) continue;
        std::stringstream body;
        std::string line;
        // `on` turns true once the marker line has been read, so the marker itself is not kept; a
        // later level's file without one gives an empty text.
        bool on = level == 1;
        while (std::getline(in, line)) {
            if (!on) {
                on = line.rfind("# walkthrough", 0) == 0;
                continue;
            }
            body << line << "\n";
        }
        out.emplace_back(level, body.str());
    }
    return out;
}

Result play(platform::ScriptRunner& runner, const std::filesystem::path& dir,
            const std::function<void(int level)>& played) {
    Result r;
    for (auto& [level, text] : scripts(dir)) {
        r.level = level;
        if (level > 1) {
            // The pop-ups are looked up before this wait runs, so one gets its tap only if it is
            // visible by then. This run's result is dropped: a failed tap does not end the demo.
            std::string arrival = "wait 1000\n";
            for (auto [pop, close] :
                 {std::pair{"RatePanel", "btn_close"}, std::pair{"AdCard", "AdClose"}})
                if (auto* o = runner.resolve(pop); o && platform::ScriptRunner::visibleOnStage(*o))
                    arrival += std::string("tap ") + close + "\n";
            std::istringstream in(arrival);
            runner.run(in);
        }
        std::istringstream in(text);
        r.script = runner.run(in);
        if (!r.script.ok || r.script.quit) break;
        if (played) played(level);
    }
    return r;
}

} // namespace app::demo
