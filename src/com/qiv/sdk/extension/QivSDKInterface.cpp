/*
 * Turns the game's calls into named native functions that take at most one text argument, and
 * turns native statuses into events. Outgoing operations pass through logAndCall() to
 * callNative(), where a missing channel or a thrown std::exception ends as an empty answer.
 * Statuses come the other way, from the channel's onStatus handler through the file-level current
 * pointer into onStatus(), which logs, parses and dispatches them. Channel and bridge may be set
 * up in either order, since both the constructor and setChannel() attach the handler.
 */
#include "com/qiv/sdk/extension/QivSDKInterface.h"

#include "com/qiv/sdk/extension/QivSDKLoginEvent.h"
#include "com/qiv/sdk/extension/StatusText.h"
#include "display/Trace.h"

#include <stdexcept>

#ifndef MR_EXTENSION_ID
#error "MR_EXTENSION_ID (the service layer's extension identifier) must be defined by the build"
#endif

namespace com::qiv::sdk::extension {
namespace {

// The live bridge, set by the constructor and cleared by the destructor. It owns nothing: a bridge
// constructed directly is found here too, and getInstance() then returns that one.
QivSDKInterface* current = nullptr;
// Filled only by getInstance(), so a bridge constructed directly stays with whoever made it.
std::unique_ptr<QivSDKInterface> owned;
platform::NativeChannel* nativeChannel = nullptr;

// Statuses go to whichever bridge exists when they arrive, so the channel never holds on to a
// bridge that has gone.
void attach(platform::NativeChannel* channel) {
    if (!channel) return;
    channel->onStatus = [](const std::string& code, const std::string& level) {
        if (current) current->onStatus(code, level);
    };
}

} // namespace

QivSDKInterface::QivSDKInterface() {
    // The check comes before current is assigned, so a refused second instance leaves the first
    // one in place and still receiving statuses.
    if (current) throw std::logic_error(kSingletonMessage);
    current = this;
    attach(nativeChannel);
}

QivSDKInterface::~QivSDKInterface() {
    // Once this is null, statuses that still arrive are ignored and the next getInstance() builds
    // a new bridge.
    if (current == this) current = nullptr;
}

QivSDKInterface& QivSDKInterface::getInstance() {
    // The constructor sets current, so the dereference below is valid even on the first call.
    if (!current) owned = std::make_unique<QivSDKInterface>();
    return *current;
}

void QivSDKInterface::setChannel(platform::NativeChannel* channel) {
    // The old channel is written to here, so it must still be alive when it is replaced or set to
    // null.
    if (nativeChannel && nativeChannel != channel) nativeChannel->onStatus = nullptr;
    nativeChannel = channel;
    if (current) attach(nativeChannel);
}

platform::NativeChannel* QivSDKInterface::channel() {
    return nativeChannel;
}

const char* QivSDKInterface::extensionId() {
    return MR_EXTENSION_ID;
}

void QivSDKInterface::resetForTests() {
    // Destroying the bridge clears current. The handler left on the channel then finds no bridge
    // and does nothing.
    owned.reset();
    nativeChannel = nullptr;
}

bool QivSDKInterface::isYes(const std::string& value) {
    if (value.empty()) return false;
    // Parsing without exceptions tells JSON from plain text: "0" and "false" decode and give no,
    // while "yes" is not JSON and gives yes. JSON is case-sensitive, so "False" counts as plain
    // text and also gives yes.
    auto j = data::Json::parse(value, nullptr, false);
    if (j.is_discarded()) return true; // a plain non-empty text
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>() != 0;
    if (j.is_string()) return !j.get<std::string>().empty();
    if (j.is_null()) return false;
    // Objects and arrays end here and count as yes, even when they are empty.
    return true;
}

std::string QivSDKInterface::callNative(const std::string& function,
                                        const std::optional<std::string>& arg) {
    // The empty answer reads as no in isYes(), so a flag query without a channel says that the
    // feature is unavailable.
    if (!nativeChannel) return {};
    // A call that fails on the native side is skipped: the game never sees the failure.
    try {
        return nativeChannel->call(function, arg);
    } catch (const std::exception& e) {
        display::trace("Native call " + function + " failed: " + e.what());
        return {};
    }
}

std::string QivSDKInterface::logAndCall(const std::string& line, const std::string& function,
                                        const std::optional<std::string>& arg) {
    // The line goes out first, so the log shows the attempt even when the call fails. A failing
    // log call is caught in callNative() and does not stop the real call.
    log(line);
    return callNative(function, arg);
}

void QivSDKInterface::log(const std::string& msg) {
    // Goes straight to callNative(); going through logAndCall() would call log() again without
    // end.
    callNative("qiv_log", msg);
}

void QivSDKInterface::init() {
    // Nothing is returned to the caller; success is announced by onStatus() when "OnInitSuc"
    // arrives.
    logAndCall("init called in extension", "qiv_init");
}

void QivSDKInterface::login() {
    // The account data comes later with the "OnLoginSuc" status, not from this call.
    logAndCall("login called in extension", "qiv_login");
}

void QivSDKInterface::switchLogin() {
    logAndCall("switchLogin called in extension", "qiv_switchLogin");
}

bool QivSDKInterface::isSupportLogout() {
    return isYes(logAndCall("isSupportLogout called in extension", "qiv_isSupportLogout"));
}

void QivSDKInterface::logout() {
    logAndCall("logout called in extension", "qiv_logout");
}

bool QivSDKInterface::isSupportAccountCenter() {
    // The native function's name is misspelt on the native side; it must stay so.
    return isYes(
        logAndCall("isSupportAccountCenter called in extension", "qiv_isSupportAccoutCenter"));
}

void QivSDKInterface::showAccountCenter() {
    logAndCall("showAccountCenter called in extension", "qiv_showAccountCenter");
}

bool QivSDKInterface::isSupportExit() {
    return isYes(logAndCall("isSupportExit called in extension", "qiv_isSupportExit"));
}

void QivSDKInterface::sdkExit() {
    logAndCall("sdkExit called in extension", "qiv_exit");
}

void QivSDKInterface::submitGameData(const data::QivExtraGameData& gameData) {
    // The text is built once, so the log shows exactly what is sent. The native function is the
    // same one qiv_submitExtraData() uses; only the fields of the JSON differ.
    std::string json = data::toText(gameData.toJson());
    logAndCall("submitGameData called in extension:" + json, "qiv_submitExtraData", json);
}

void QivSDKInterface::qiv_toast(const std::string& msg) {
    // The words "logout called in" here and in the log lines below are only text; no logout is
    // requested.
    logAndCall("logout called in qiv_toast", "qiv_toast", msg);
}

void QivSDKInterface::qiv_submitExtraData(const data::QivSubmitExtraData& extraData) {
    std::string json = data::toText(extraData.toJson());
    logAndCall("logout called in qiv_submitExtraData : " + json, "qiv_submitExtraData", json);
}

std::string QivSDKInterface::qiv_getBannerFlag() {
    // The native text is returned undecoded, as in the other flag getters below; callers pass it
    // to isYes() for a yes or no.
    return logAndCall("logout called in qiv_getBannerFlag", "qiv_getBannerFlag");
}

void QivSDKInterface::qiv_showBanner() {
    logAndCall("logout called in qiv_showBanner", "qiv_showBanner");
}

void QivSDKInterface::qiv_hideBanner() {
    logAndCall("logout called in qiv_hideBanner", "qiv_hideBanner");
}

void QivSDKInterface::qiv_showInters(int level) {
    // The channel carries text, so the level travels as decimal digits: 7 is sent as "7".
    std::string lv = std::to_string(level);
    logAndCall("logout called in qiv_showInters    " + lv, "qiv_showInters", lv);
}

std::string QivSDKInterface::qiv_getIntersFlag() {
    return logAndCall("logout called in qiv_getIntersFlag", "qiv_getIntersFlag");
}

void QivSDKInterface::qiv_showSplash() {
    logAndCall("logout called in qiv_showSplash", "qiv_showSplash");
}

std::string QivSDKInterface::qiv_getSplashFlag() {
    return logAndCall("logout called in qiv_getSplashFlag", "qiv_getSplashFlag");
}

void QivSDKInterface::qiv_showVideo() {
    logAndCall("logout called in qiv_showVideo", "qiv_showVideo");
}

std::string QivSDKInterface::qiv_getVideoFlag() {
    return logAndCall("logout called in qiv_getVideoFlag", "qiv_getVideoFlag");
}

void QivSDKInterface::qiv_isAdControlJugde() {
    logAndCall("logout called in qiv_isAdControlJugde", "qiv_isAdControlJugde");
}

void QivSDKInterface::qiv_rate() {
    logAndCall("logout called in qiv_rate", "qiv_rate");
}

void QivSDKInterface::qiv_share() {
    logAndCall("logout called in qiv_share", "qiv_share");
}

void QivSDKInterface::qiv_startLevel(int level) {
    std::string lv = std::to_string(level);
    logAndCall("logout called in qiv_startLevel  " + lv, "qiv_startLevel", lv);
}

void QivSDKInterface::qiv_finishLevel(int level) {
    std::string lv = std::to_string(level);
    logAndCall("logout called in qiv_finishLevel  " + lv, "qiv_finishLevel", lv);
}

void QivSDKInterface::qiv_failLevel(int level) {
    std::string lv = std::to_string(level);
    logAndCall("logout called in qiv_failLevel  " + lv, "qiv_failLevel", lv);
}

void QivSDKInterface::qiv_userCustomEvent(const std::string& str) {
    // The text is sent as it is, without being wrapped in JSON.
    logAndCall("logout called in qiv_userCustomEvent   " + str, "qiv_userCustomEvent", str);
}

void QivSDKInterface::qiv_setUserInfo(const data::Json& obj) {
    std::string json = data::toText(obj);
    logAndCall("logout called in qiv_setUserInfo  " + json, "qiv_setUserInfo", json);
}

std::string QivSDKInterface::qiv_getRateFlag() {
    return logAndCall("logout called in qiv_getRateFlag", "qiv_getRateFlag");
}

void QivSDKInterface::onStatus(const std::string& code, const std::string& level) {
    log("接收回调信息");
    log("onStatus code:" + code);
    // The login text carries the session token, which has no business in a log.
    log("onStatus level:" + redactToken(level));

    // Runs only for the codes that need an object, so "OnInitSuc" and "OnLogout" are announced
    // whatever their text holds. It parses the original text, not the redacted one, so the login
    // event carries the real token.
    auto parsed = [&]() -> std::optional<data::Json> {
        auto obj = parseStatusObject(level);
        if (!obj)
            display::trace("Dropped native status " + code + ": its text is not a JSON object");
        return obj;
    };
    if (code == "OnInitSuc") {
        dispatchEvent(QivSDKEvent(QivSDKEvent::INIT_SUC));
    } else if (code == "OnLoginSuc") {
        // The isSuc field is not checked here; listeners have to read it from the result.
        if (auto obj = parsed())
            dispatchEvent(QivSDKLoginEvent(data::QivLoginResult::fromJson(*obj)));
    } else if (code == "OnLogout") {
        dispatchEvent(QivSDKEvent(QivSDKEvent::LOGOUT));
    } else if (code == "OnPlayVideoSuc") {
        if (auto obj = parsed())
            dispatchEvent(QivSDKEvent(QivSDKEvent::PLAY_VIDEO_SUC, std::move(*obj)));
    } else if (code == "OnGetAdsInfo") {
        // A code that matches no branch leaves only its log lines.
        if (auto obj = parsed())
            dispatchEvent(QivSDKEvent(QivSDKEvent::GET_ADS_INFO, std::move(*obj)));
    }
}

} // namespace com::qiv::sdk::extension
