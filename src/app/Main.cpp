#include "app/Main.h"

#include "app/SaveFile.h"
#include "app/SoundManager.h"
#include "billing/GameDispatcher.h"
#include "billing/SDKManager.h"
#include "display/Prefetch.h"
#include "display/Trace.h"
#include "engine/Game.h"
#include "screens/Screens.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace app {

Main* Main::_instance = nullptr;

const std::vector<std::string> Main::fontAryEN = {
    "Welcome to my museum, stranger! Let me show you how things work around here!",
    "First, tap on this statue to zoom in.",
    "Great! Now take the screwdriver.",
    "Good job! Press Back to return to the main screen.",
    "Tap on the security panel.",
    "Now use the screwdriver on the security panel.",
    "Look around the room and see what other items you can find and use. Good Luck!",
};

const std::vector<std::string> Main::fontAryCH = {
    "欢迎到这个古老的公寓！现在我来教你怎样找到线索！",
    "首先，点击这个雕像。",
    "对的！拿到这把螺丝刀。",
    "很好！按返回键，回到主屏幕。",
    "点击密码板。",
    "然后用螺丝刀打开它",
    "看看四周有什么物品能用的，祝你好运！",
};

Main::Main(Platform p, int lang) : DisplayObject("Main"), language(lang), platform_(p) {
    // The stage is stretched to the screen exactly by the host.
    _instance = this;
    fontAry = language == kEnglish ? fontAryEN : fontAryCH;
    platform_.stage.addChild(*this);
    init();
}

int Main::languageFor(const std::vector<std::string>& locales) {
    for (const auto& l : locales) {
        // The language part: "zh" of "zh_CN", "zh-Hans" or "zh".
        std::string lang = l.substr(0, l.find_first_of("_-."));
        for (auto& c : lang)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lang == "zh") return kChinese;
        if (lang == "en") return kEnglish;
    }
    return kEnglish;
}

Main::~Main() {
    game.reset();
    platform_.app.onActivate = nullptr;
    platform_.app.onDeactivate = nullptr;
    platform_.app.onBackKey = nullptr;
    if (_instance == this) _instance = nullptr;
}

void Main::init() {
    auto& sdk = billing::SDKManager::getInstance();
    billing::GameDispatcher::dispatcher().addEventListener(
        "video_result", [this](const billing::GameEvent& e) { onVideoResult(e.value); }, this);
    platform_.app.onActivate = [] { billing::SDKManager::getInstance().handleActivate(); };
    platform_.app.onDeactivate = [this] {
        // A finger held down when the game goes to the background is gone when it comes back:
        // the stage hears it as the pointer leaving, which ends any drag.
        platform_.stage.pointerLeave();
        billing::SDKManager::getInstance().handleDeactivate();
        // Whatever happens in the background, the last save is on disk.
        platform_.storage.flush();
    };
    platform_.app.onBackKey = [this] { return onBackKey(); };

    gameInfo = SaveFile::load(platform_.storage);
    sdk.initSDK();
    sdk.submitExtraData(3);
    sdk.qiv_setUserInfo(std::to_string(gameInfo.maxLevel), std::to_string(gameInfo.tipsNum), "0");
    if (gameInfo.curChapter > 21) gameInfo.curChapter = 21;

    SoundManager::init();

    menu = &addChild(std::make_unique<screens::MainMenu>());
    options = &addChild(std::make_unique<screens::OptionsPanel>());
    options->visible = false;
    chapters = &addChild(std::make_unique<screens::ChapterSelect>());
    chapters->visible = false;
    chapters->initChapter(gameInfo.curChapter);
    howToPlay = &addChild(std::make_unique<screens::HowToPlay>());
    howToPlay->visible = false;

    SoundManager::setMasterVolume(gameInfo.effects);
    SoundManager::setVol("Melo", gameInfo.music);
    options->musicBtn->visible = gameInfo.music == 1;
    options->musicOffBtn->visible = gameInfo.music == 0;

    newGameAdvice();
}

bool Main::onBackKey() {
    auto& sdk = billing::SDKManager::getInstance();
    sdk.onExit();
    sdk.submitExtraData(5);
    return true; // the system's own action (closing the app) is cancelled
}

namespace {

// The value as an integer: a number is cut to its whole part ("1.5" is 1), anything else is 0.
long long wholeNumber(const std::optional<std::string>& value) {
    if (!value) return 0;
    std::string_view t = *value;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
    double d = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(d)) return 0;
    return d >= 1e18 ? 1 : static_cast<long long>(d);
}

} // namespace

void Main::onVideoResult(const std::optional<std::string>& value) {
    if (wholeNumber(value) <= 0) return;
    gameInfo.addTip();
    billing::SDKManager::getInstance().showToast("你获得1个提示，请在游戏中查收！");
    billing::GameDispatcher::dispatcher().dispatchEvent(billing::GameEvent("flush_tips_num"));
    saveData();
}

void Main::saveData() {
    // A record read from a file may hold unknown fields that no longer fit the save file's
    // frame; they give way so that the progress is still saved.
    std::vector<std::string> dropped;
    gameInfo.fitWithin(SaveFile::kMaxText, dropped);
    for (auto& f : dropped)
        display::trace("Save record: " + f + " dropped, the record would not fit the save file");
    display::trace("Saving data!");
    auto obj = gameInfo.toObject();
    for (auto& [k, v] : obj.items())
        display::trace(k + ": " + v.dump());
    LocalData::saveData(platform_.storage, kStoreName, gameInfo);
    SaveFile::save(platform_.storage, obj.dump());
}

void Main::gotoGame() {
    if (game) {
        removeChild(*game);
        game.reset();
    }
    game = std::make_unique<engine::Game>();
    addChild(*game);
    menu->visible = false;
    chapters->visible = false;
}

void Main::newGameAdvice() {
    addChild(std::make_unique<screens::GameAdvice>());
    // The notice covers the menu: the menu decodes behind it, off the main thread.
    display::prefetchShown(*menu);
}

} // namespace app
