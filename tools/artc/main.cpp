// artc: compiles the SVG art into atlases and manifests (see art/README.md).
#include "Atlas.h"
#include "Compile.h"
#include "Hints.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#ifndef ARTC_FONTS_CONF
#error "ARTC_FONTS_CONF names the fontconfig file that pins the bundled font"
#endif

namespace {

constexpr const char* kUsage =
    "usage: artc compile IN.svg OUTDIR [--scale S] [--jobs N]\n"
    "       artc hints TABLE.json ART_DIR OUTDIR [--only LV<level>_<step>] [--scale S] "
    "[--jobs N]\n"
    "       artc unpack ATLAS.mra OUTDIR   (every image as a PNG, to look at)\n"
    "options: --fonts-conf FILE  fontconfig file to use instead of the built-in one\n";

// Exits with 2, which lets a calling script tell a wrong command line from a failed run, which
// returns 1.
[[noreturn]] void usage(const std::string& why) {
    std::cerr << "artc: " << why << "\n" << kUsage;
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> positional;
    artc::Options opt;
    std::string only;
    std::string fontsConf = ARTC_FONTS_CONF;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value so that the main loop does not read it again as an argument. The
        // reference a still names the option afterwards, which the error messages depend on.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) usage(a + " needs a value");
            return args[++i];
        };
        try {
            if (a == "--scale") {
                opt.scale = std::stod(value());
                // Written as a negated range so that NaN, which stod accepts, fails as well; 8 is
                // allowed and 0 is not.
                if (!(opt.scale > 0 && opt.scale <= 8)) usage("--scale is between 0 and 8");
            } else if (a == "--jobs") {
                opt.jobs = std::stoi(value());
            } else if (a == "--only") {
                only = value();
            } else if (a == "--fonts-conf") {
                fontsConf = value();
            } else if (a == "-h" || a == "--help") {
                std::cout << kUsage;
                // Help ends the run at once, so later arguments are not checked.
                return 0;
            } else if (a.starts_with("--")) {
                usage("unknown option " + a);
            } else {
                // Arguments with a single dash, other than -h, also land here.
                positional.push_back(a);
            }
        } catch (const std::logic_error&) {
            usage("bad number for " + a);
        }
    }
    // Pin fontconfig before librsvg first asks it, so every machine draws the same text.
    setenv("FONTCONFIG_FILE", fontsConf.c_str(), 1);
    try {
        // The sizes include the command word itself, so 3 means two operands. Options may stand
        // anywhere, even before the command, as they never enter this list.
        if (!positional.empty() && positional[0] == "compile" && positional.size() == 3) {
            artc::compileSvg(positional[1], positional[2], opt);
        } else if (!positional.empty() && positional[0] == "unpack" && positional.size() == 3) {
            artc::unpackAtlas(positional[1], positional[2]);
        } else if (!positional.empty() && positional[0] == "hints" && positional.size() == 4) {
            // This is the one command that receives the --only value; an empty string means the
            // option was not given or was given empty.
            artc::compileHints(positional[1], positional[2], positional[3], only, opt);
        } else {
            usage("expected a command");
        }
    } catch (const artc::Error& e) {
        std::cerr << "artc: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "artc: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
