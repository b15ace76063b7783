#pragma once
#include "com/qiv/sdk/extension/data/Json.h"
#include "com/qiv/sdk/extension/data/QivSubmitExtraData.h"
#include "display/Lifetime.h"
#include "platform/Host.h"

#include <memory>
#include <string>

namespace billing {

// The game's one way to the publisher's services. Forwards each request to the native bridge
// with the values the native layer expects, logs its progress to the native log, chains login
// after a successful start, and turns the end of a rewarded video into the bus event
// "video_result". It also mutes all sound while the application is in the background.
class SDKManager : public display::Lifetime {
    struct Key {};

  public:
    // Only getInstance() creates the manager.
    explicit SDKManager(Key);

    // The single instance, created on first call; creating it creates the bridge and listens
    // to its start, login, logout and video events.
    static SDKManager& getInstance();

    // Where the global volume goes (handleActivate / handleDeactivate).
    static void setAudio(platform::Audio* audio);

    // Test only: drops the instance (its bridge listeners go with it) and forgets the audio.
    static void resetForTests();

    // The extra-data report: dataType 3 at start-up, 5 when the player asks to leave.
    static com::qiv::sdk::extension::data::QivSubmitExtraData extraData(int dataType);
    // The text the bus's "video_result" carries for a video status object.
    static std::string videoResultText(const com::qiv::sdk::extension::data::Json& status);

    // Called by the game.
    void initSDK();
    void submitExtraData(int dataType);
    void qiv_setUserInfo(const std::string& level, const std::string& buff,
                         const std::string& coin);
    void onExit();
    void showToast(const std::string& msg);
    void qiv_startLevel(int level);
    void qiv_finishLevel(int level);
    bool qiv_getIntersFlag();
    void showInterstitialAd(int level);
    bool qiv_getRateFlag();
    void onEvaluate();
    bool qiv_getVideoFlag();
    void qiv_showVideo();
    void handleActivate();
    void handleDeactivate();

    // Not called by the game; plain forwards to the bridge.
    void qiv_isAdControlJugde();
    bool qiv_getBannerFlag();
    void qiv_showBanner();
    void qiv_hideBanner();
    void qiv_showSplash();
    bool qiv_getSplashFlag();
    void qiv_share();
    void qiv_failLevel(int level);
    void qiv_userCustomEvent(const std::string& smg);
    void log(const std::string& smg);

    // Kept for the native layers that offer them; they do nothing here.
    void showDialog(const std::string& title, const std::string& message,
                    const std::string& yes_msg, const std::string& no_msg);
    void email(const std::string& address, const std::string& title, const std::string& content);
    void qiv_fetchInters();
};

} // namespace billing
