#pragma once
#include "billing/EventSource.h"
#include "com/qiv/sdk/extension/QivSDKEvent.h"
#include "com/qiv/sdk/extension/data/Json.h"
#include "com/qiv/sdk/extension/data/QivExtraGameData.h"
#include "com/qiv/sdk/extension/data/QivSubmitExtraData.h"
#include "platform/Host.h"

#include <memory>
#include <optional>
#include <string>

namespace com::qiv::sdk::extension {

// The bridge to the publisher's native service layer. Each operation writes a line to the
// native log (a "qiv_log" call) and then calls its native function; statuses coming back are
// logged, parsed and announced as QivSDKEvents on the bridge itself.
//
// Without a channel every call does nothing and answers "" (no); so does a call that throws
// on the native side, after a line on the debug trace.
class QivSDKInterface : public billing::EventSource<QivSDKEvent> {
  public:
    static constexpr const char* kSingletonMessage =
        "QivSDKInterface is a singleton class. please use QivSDKInterface.getInstance() to get "
        "the only instance";

    // Creating a second instance throws std::logic_error with kSingletonMessage.
    QivSDKInterface();
    ~QivSDKInterface();
    QivSDKInterface(const QivSDKInterface&) = delete;
    QivSDKInterface& operator=(const QivSDKInterface&) = delete;

    // The single instance, created on first call.
    static QivSDKInterface& getInstance();

    // The channel to the native layer, set once before use; its onStatus is taken over. Set
    // it to null before the channel goes away.
    static void setChannel(platform::NativeChannel* channel);
    static platform::NativeChannel* channel();
    // The channel is opened with the service layer's identifier and an empty context type.
    static const char* extensionId();
    static const char* contextType() { return ""; }

    // How callers read a returned value as yes or no: true for a true boolean, a non-zero
    // number or a non-empty text (JSON texts are decoded first); false for false, zero, empty
    // text, null or nothing.
    static bool isYes(const std::string& value);

    // Test only: drops the instance (and its listeners) and forgets the channel.
    static void resetForTests();

    void log(const std::string& msg);

    void init();
    void login();
    void switchLogin();
    bool isSupportLogout();
    void logout();
    bool isSupportAccountCenter();
    void showAccountCenter();
    bool isSupportExit();
    void sdkExit();
    void submitGameData(const data::QivExtraGameData& gameData);

    void qiv_toast(const std::string& msg);
    void qiv_submitExtraData(const data::QivSubmitExtraData& extraData);
    std::string qiv_getBannerFlag();
    void qiv_showBanner();
    void qiv_hideBanner();
    void qiv_showInters(int level);
    std::string qiv_getIntersFlag();
    void qiv_showSplash();
    std::string qiv_getSplashFlag();
    void qiv_showVideo();
    std::string qiv_getVideoFlag();
    void qiv_isAdControlJugde();
    void qiv_rate();
    void qiv_share();
    void qiv_startLevel(int level);
    void qiv_finishLevel(int level);
    void qiv_failLevel(int level);
    void qiv_userCustomEvent(const std::string& str);
    // `obj` holds the texts user_level, user_buff and user_coin.
    void qiv_setUserInfo(const data::Json& obj);
    std::string qiv_getRateFlag();

    // A status from the native layer: three log lines, then the event its code stands for.
    // A JSON text that does not parse to an object is dropped after the log lines.
    void onStatus(const std::string& code, const std::string& level);

  private:
    std::string callNative(const std::string& function,
                           const std::optional<std::string>& arg = std::nullopt);
    // The log line, then the call.
    std::string logAndCall(const std::string& line, const std::string& function,
                           const std::optional<std::string>& arg = std::nullopt);
};

} // namespace com::qiv::sdk::extension
