#pragma once
#include "app/GameRecord.h"
#include "display/Stage.h"
#include "platform/Host.h"
#include "platform/Storage.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Game;
}
namespace screens {
class MainMenu;
class OptionsPanel;
class ChapterSelect;
class HowToPlay;
} // namespace screens

namespace app {

// What Main is started with: the machine as the game sees it.
struct Platform {
    display::Stage& stage;
    platform::Audio& audio;
    platform::Storage& storage;
    platform::AppEvents& app;
    platform::NativeChannel& native;
};

// The root of the application: owns the game record, the long-lived screens and the current
// game view, and starts everything in a fixed order.
class Main : public display::DisplayObject {
  public:
    static Main* _instance;
    static constexpr const char* kStoreName = "com.lumerid.Kelvaro5";

    static constexpr int kEnglish = 1, kChinese = 2;

    // `language` is chosen at start-up by the host (languageFor) or on the command line.
    Main(Platform platform, int language);
    ~Main() override;

    // The language for the system's preferred locales, most preferred first ("zh_CN", "en"):
    // the first one the game speaks, Chinese or English; English when none is either.
    static int languageFor(const std::vector<std::string>& locales);

    int language;
    static const std::vector<std::string> fontAryEN, fontAryCH;
    std::vector<std::string> fontAry;
    GameRecord gameInfo;

    screens::MainMenu* menu = nullptr;
    screens::OptionsPanel* options = nullptr;
    screens::ChapterSelect* chapters = nullptr;
    screens::HowToPlay* howToPlay = nullptr;
    std::unique_ptr<engine::Game> game;

    // Writes the whole record to the local store and the save file (in the background).
    void saveData();
    void gotoGame();
    void newGameAdvice();

    platform::Storage& storage() { return platform_.storage; }
    display::Stage& stage() { return platform_.stage; }

  private:
    void init();
    bool onBackKey();
    void onVideoResult(const std::optional<std::string>& value);
    Platform platform_;
};

} // namespace app
