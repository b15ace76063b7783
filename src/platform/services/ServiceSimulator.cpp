/*
 * Answers named service calls on the desktop: call() logs the request, then returns a flag at
 * once, puts something on the stage or queues a status. A queued status goes from answerLater()
 * through the clock to deliver(), which logs it and hands it to onStatus, so the caller has its
 * return value first. The toast, the advert and the exit dialog are each owned by a member pointer
 * while the stage is passed a reference, and resetting that pointer is how each is taken down. The
 * flags are read once, in the constructor.
 */
#include "platform/services/ServiceSimulator.h"

#include "com/qiv/sdk/extension/StatusText.h"
#include "display/JsonText.h"
#include "display/Library.h"
#include "display/Trace.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace platform::services {

using com::qiv::sdk::extension::redactToken;
using com::qiv::sdk::extension::data::QivLoginResult;
using com::qiv::sdk::extension::data::toText;
using display::DisplayObject;
using display::FillRect;
using display::TextField;

namespace {

// The game's UI colours: dark panels with a brass rim, light text.
constexpr std::uint32_t kBrass = 0xc9a24a;
constexpr std::uint32_t kDark = 0x20242e;
constexpr std::uint32_t kCardBack = 0x181b22;
constexpr std::uint32_t kCardPanel = 0x2b3a55;
constexpr std::uint32_t kButton = 0x8d6b26;
constexpr std::uint32_t kText = 0xf4efe3;

// One log line per entry: line breaks and tabs inside a value are written as \n, \r, \t.
std::string oneLine(const std::string& s) {
    // Tabs are escaped as well as line breaks because the log puts a tab between the fields of a
    // line.
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

// The text is centred in a box whose left edge is x and whose width is w. The box is 1.4 times the
// text size high, so size 22 gives 30.8; callers that centre a label vertically repeat that factor
// and must change with it.
TextField& label(DisplayObject& parent, const std::string& text, double x, double y, double w,
                 double size, std::string name = "") {
    auto tf = std::make_unique<TextField>(std::move(name));
    tf->text = text;
    tf->x = x;
    tf->y = y;
    tf->width = w;
    tf->height = size * 1.4;
    tf->size = size;
    tf->color = kText;
    tf->align = "center";
    return parent.addChild(std::move(tf));
}

FillRect& rect(DisplayObject& parent, double x, double y, double w, double h, std::uint32_t rgb,
               std::string name = "") {
    auto r = std::make_unique<FillRect>(w, h, rgb, std::move(name));
    r->x = x;
    r->y = y;
    return parent.addChild(std::move(r));
}

// A dark panel with a brass rim: the library's "NoticeFrame" when the art has one.
void frame(DisplayObject& parent, double x, double y, double w, double h) {
    // The art is measured in the parent's space before it is scaled, then stretched on each axis
    // to w x h. Its own origin may lie anywhere, so the offset is scaled too: with b.x = -10, b.w
    // = 280, x = 0 and w = 560, the scale is 2 and pic.x is 20, which puts the left edge at 20 -
    // 20 = 0.
    auto& lib = display::Library::main();
    if (lib.has("NoticeFrame")) {
        auto& pic = parent.addChild(lib.create("NoticeFrame"));
        pic.name.clear(); // its paint belongs to the panel it frames
        display::Rect b = pic.bounds(&parent);
        if (!b.empty()) {
            pic.scaleX = w / b.w;
            pic.scaleY = h / b.h;
            pic.x = x - b.x * pic.scaleX;
            pic.y = y - b.y * pic.scaleY;
            return;
        }
        // Empty bounds would mean dividing by zero above, so such art is taken out again and the
        // plain panel is drawn instead.
        parent.removeChild(pic);
    }
    // The rim is the part of the brass rectangle left uncovered, 3 units on each side: a 560 x 64
    // panel gets a 554 x 58 dark middle.
    rect(parent, x, y, w, h, kBrass);
    rect(parent, x + 3, y + 3, w - 6, h - 6, kDark);
}

// The name goes on the rectangle, which is also what callers attach their click listener to. The
// label is its child, so it is placed from the button's own corner: at height 48 it starts at (48
// - 30.8) / 2 = 8.6.
FillRect& button(DisplayObject& parent, const std::string& name, const std::string& text, double x,
                 double y, double w, double h) {
    auto& b = rect(parent, x, y, w, h, kButton, name);
    label(b, text, 0, (h - 22 * 1.4) / 2, w, 22);
    return b;
}

} // namespace

ServiceSimulator::ServiceSimulator(std::filesystem::path dataDir, display::Stage& stage,
                                   std::function<void()> quit)
    : dataDir_(std::move(dataDir)), stage_(stage), quit_(std::move(quit)) {
    // The error code keeps a failed directory creation from throwing. If the log then cannot be
    // opened, that is traced below and the simulator runs on without one.
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // A fresh log per run, so a run's log reads on its own.
    log_.open(logPath(), std::ios::binary | std::ios::trunc);
    if (!log_) display::trace(logPath().string() + ": cannot write the native log");
    flags_ = readFlags(dataDir_ / kSettingsFile);

    toastTimer_.onComplete = [this] { hideToast(); };
    // The text shows the seconds left: after two of the five ticks it reads 5 - 2 = 3. The pointer
    // is null whenever no advert is up.
    advertTimer_.onTick = [this] {
        if (countdown_)
            countdown_->text = std::to_string(kAdvertSeconds - advertTimer_.currentCount());
    };
    // Running out of ticks counts as watching to the end; the Close button passes false instead.
    advertTimer_.onComplete = [this] { closeAdvert(true); };
}

ServiceSimulator::~ServiceSimulator() {
    // The queued calls capture this, so the ones that have not fired yet must not outlive the
    // simulator.
    for (auto& [n, task] : pending_)
        display::Clock::main().cancel(task);
}

ServiceSimulator::Flags ServiceSimulator::readFlags(const std::filesystem::path& file) {
    Flags f;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        display::trace(file.string() + ": not found, the services use their default flags");
        return f;
    }
    // A settings file is a few lines; anything this large is not one, and is not read.
    std::error_code ec;
    // If the size cannot be found, the check is passed over and the bounded read below enforces
    // the limit on its own.
    if (auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxSettingsBytes) {
        display::trace(file.string() + ": " + std::to_string(size) + " bytes, more than " +
                       std::to_string(kMaxSettingsBytes) +
                       "; not read, the services use their default flags");
        return f;
    }
    // The buffer has room for one byte over the limit, which tells a file of exactly 1048576
    // bytes, which is accepted, from a longer one, which is refused, without reading the rest.
    std::string text(kMaxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxSettingsBytes) {
        display::trace(file.string() + ": more than " + std::to_string(kMaxSettingsBytes) +
                       " bytes; not read, the services use their default flags");
        return f;
    }
    auto j = display::parseBoundedJson<nlohmann::json>(text);
    if (j.is_discarded() || !j.is_object()) {
        display::trace(file.string() + ": not a JSON object, the services use their default flags");
        return f;
    }
    // The variable out already holds the default, so a missing key leaves it alone without a
    // trace, and a value of another type leaves it alone with one. One bad entry does not affect
    // the other flags.
    auto read = [&](const char* key, bool& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            display::trace(file.string() + ": \"" + key + "\" is not true or false, using " +
                           (out ? "true" : "false"));
    };
    read("video", f.video);
    read("interstitial", f.interstitial);
    read("rate", f.rate);
    read("banner", f.banner);
    read("splash", f.splash);
    return f;
}

// Both kinds of login report the same visitor; only isSwitchAccount tells them apart.
QivLoginResult ServiceSimulator::fakeLogin(bool switchAccount) {
    QivLoginResult r;
    r.isSuc = true;
    r.isSwitchAccount = switchAccount;
    r.userID = "desktop_visitor_1";
    r.sdkUserID = "sim_100001";
    r.username = "Visitor";
    r.sdkUsername = "desktop_visitor";
    r.token = kFakeToken;
    return r;
}

// Does nothing when the log could not be opened. Flushing after each line hands it to the system
// at once, so the log stays useful if the program ends abruptly.
void ServiceSimulator::writeLine(const std::string& line) {
    if (!log_) return;
    log_ << line << '\n';
    log_.flush();
}

void ServiceSimulator::answerLater(std::string code, std::string text) {
    // Each answer gets its own number, so several can be under way together and each removes just
    // its own entry.
    std::uint64_t n = nextAnswer_++;
    pending_[n] = display::delayedCall(*this, kAnswerDelay,
                                       [this, n, code = std::move(code), text = std::move(text)] {
                                           // The entry goes before the status is delivered,
                                           // because the handler may call back into the simulator
                                           // and queue further answers. From here on pending_
                                           // lists only tasks that have yet to fire.
                                           pending_.erase(n);
                                           deliver(code, text);
                                       });
}

void ServiceSimulator::deliver(const std::string& code, const std::string& text) {
    // Only the logged copy goes through redactToken(); the handler receives the text unchanged.
    // Logging comes first, so a status is recorded even when no handler is set.
    writeLine("status\t" + oneLine(code) + "\t" + oneLine(redactToken(text)));
    // Calling a copy keeps the function alive while it runs, even if the handler replaces
    // onStatus.
    if (auto cb = onStatus) cb(code, text);
}

std::string ServiceSimulator::call(const std::string& function,
                                   const std::optional<std::string>& arg) {
    // The log tells a missing argument from an empty one: the first leaves the bare name, the
    // second the name and a tab. Names not handled below are logged too and return an empty
    // string, as do the calls that answer later or only show something.
    writeLine(oneLine(function) + (arg ? "\t" + oneLine(*arg) : std::string()));
    auto yes = [](bool b) { return std::string(b ? "true" : "false"); };

    if (function == "qiv_init") {
        answerLater("OnInitSuc", "");
    } else if (function == "qiv_login") {
        answerLater("OnLoginSuc", toText(fakeLogin().toJson()));
    } else if (function == "qiv_switchLogin") {
        answerLater("OnLoginSuc", toText(fakeLogin(true).toJson()));
    } else if (function == "qiv_logout") {
        answerLater("OnLogout", "");
    } else if (function == "qiv_isSupportLogout" || function == "qiv_isSupportExit") {
        return yes(true);
    } else if (function == "qiv_isSupportAccoutCenter") {
        return yes(false);
    } else if (function == "qiv_toast") {
        showToast(arg.value_or(""));
    } else if (function == "qiv_showVideo") {
        showAdvert(true);
    } else if (function == "qiv_showInters") {
        showAdvert(false);
    } else if (function == "qiv_exit") {
        showExitDialog();
    } else if (function == "qiv_getVideoFlag") {
        return yes(flags_.video);
    } else if (function == "qiv_getIntersFlag") {
        return yes(flags_.interstitial);
    } else if (function == "qiv_getRateFlag") {
        return yes(flags_.rate);
    } else if (function == "qiv_getBannerFlag") {
        return yes(flags_.banner);
    } else if (function == "qiv_getSplashFlag") {
        return yes(flags_.splash);
    }
    return {};
}

void ServiceSimulator::showToast(const std::string& text) {
    constexpr double w = 560, h = 64;
    auto root = std::make_unique<DisplayObject>("Toast");
    root->x = (display::Stage::kWidth - w) / 2;
    root->y = display::Stage::kHeight - h - 40;
    // A notice never stands in the player's way.
    root->mouseEnabled = false;
    root->mouseChildren = false;
    frame(*root, 0, 0, w, h);
    label(*root, text, 16, (h - 22 * 1.4) / 2, w - 32, 22, "ToastText");
    toast_ = std::move(root); // a newer notice replaces the one on screen
    stage_.addChild(*toast_);
    // A notice that replaces another restarts the count, so it gets the full 2000 ms and not what
    // was left of the earlier one.
    toastTimer_.reset();
    toastTimer_.start();
}

void ServiceSimulator::hideToast() {
    toast_.reset();
}

// Only one advert is up at a time: a further request is traced and dropped, and the running one
// keeps its countdown and its rewarded setting.
void ServiceSimulator::showAdvert(bool rewarded) {
    if (advert_) {
        display::trace("Service simulator: an advert is already showing");
        return;
    }
    // Kept for closeAdvert(), whose callers know only whether the countdown ran out.
    rewarded_ = rewarded;
    constexpr double W = display::Stage::kWidth, H = display::Stage::kHeight;
    // The backdrop is part of the card itself, so the card takes every tap while shown.
    auto card = std::make_unique<DisplayObject>("AdCard");
    rect(*card, 0, 0, W, H, kCardBack);
    rect(*card, 180, 110, 600, 320, kCardPanel);
    label(*card, "Advert", 180, 140, 600, 44, "AdTitle");
    // This points into the card, which stays where it is when its unique_ptr is moved to advert_.
    // closeAdvert() has to clear it.
    countdown_ = &label(*card, std::to_string(kAdvertSeconds), 180, 220, 600, 72, "AdCountdown");
    label(*card,
          rewarded ? "Watch to the end to earn a tip" : "The game goes on when the advert ends",
          180, 340, 600, 22, "AdCaption");
    auto& close = button(*card, "AdClose", "Close", W - 150, 20, 130, 48);
    close.addEventListener(
        display::ev::click, [this](display::Event&) { closeAdvert(false); }, this);
    advert_ = std::move(card);
    stage_.addChild(*advert_);
    advertTimer_.reset();
    advertTimer_.start();
}

void ServiceSimulator::closeAdvert(bool watched) {
    // Makes a second close harmless, so one advert gives at most one answer.
    if (!advert_) return;
    // The timer is stopped and the pointer cleared before the card is destroyed, so no later tick
    // can write to a text field that is gone.
    advertTimer_.reset();
    countdown_ = nullptr;
    advert_.reset();
    // Only a rewarded advert reports back, with videoResult 1 after the full countdown and 0 after
    // Close. The other kind ends without a status.
    if (rewarded_)
        answerLater("OnPlayVideoSuc", watched ? R"({"videoResult":1})" : R"({"videoResult":0})");
}

void ServiceSimulator::showExitDialog() {
    if (exitDialog_) return;
    constexpr double W = display::Stage::kWidth, H = display::Stage::kHeight;
    constexpr double pw = 440, ph = 220, px = (W - pw) / 2, py = (H - ph) / 2;
    auto dlg = std::make_unique<DisplayObject>("ExitDialog");
    auto& dim = rect(*dlg, 0, 0, W, H, 0x000000);
    dim.alpha = 0.6;
    frame(*dlg, px, py, pw, ph);
    label(*dlg, "Leave the museum?", px, py + 40, pw, 30, "ExitTitle");
    // Both buttons are 150 wide and sit 50 from the panel's sides: Quit spans 50 to 200 and Stay
    // 240 to 390 of the 440, leaving a gap of 40.
    auto& quit = button(*dlg, "ExitQuit", "Quit", px + 50, py + 130, 150, 52);
    auto& stay = button(*dlg, "ExitStay", "Stay", px + pw - 200, py + 130, 150, 52);
    quit.addEventListener(
        display::ev::click,
        [this](display::Event&) {
            // A copy is called because the simulator, and quit_ with it, may be destroyed while
            // the function is still running.
            auto q = quit_;
            closeExitDialog();
            if (q) q(); // may end the simulator: nothing of it is touched after this
        },
        this);
    stay.addEventListener(
        display::ev::click, [this](display::Event&) { closeExitDialog(); }, this);
    exitDialog_ = std::move(dlg);
    stage_.addChild(*exitDialog_);
}

void ServiceSimulator::closeExitDialog() {
    exitDialog_.reset();
}

} // namespace platform::services
