/*
 * Stands between the game and the native SDK bridge. Outgoing calls are passed on, some with a log
 * line, while bridge events arrive at listeners that the constructor registers. A video result
 * comes in as JSON, is turned into text and goes onto the game's bus, where Main::onVideoResult()
 * decides whether it earns a tip. The bridge and the bus are looked up at each use, so the class
 * keeps no reference to either.
 */
#include "billing/SDKManager.h"

#include "billing/GameDispatcher.h"
#include "com/qiv/sdk/extension/QivSDKInterface.h"
#include "display/Trace.h"

#include <chrono>
#include <cmath>

namespace billing {

using com::qiv::sdk::extension::QivSDKEvent;
using com::qiv::sdk::extension::QivSDKInterface;
using com::qiv::sdk::extension::data::Json;
using com::qiv::sdk::extension::data::QivSubmitExtraData;

namespace {

std::unique_ptr<SDKManager> instance;
platform::Audio* audio = nullptr;

QivSDKInterface& bridge() {
    return QivSDKInterface::getInstance();
}

} // namespace

// Passing `this` as the owner ties the listeners to this object's lifetime, so they go silent once
// it is destroyed. The handlers capture nothing and fetch the bridge themselves.
SDKManager::SDKManager(Key) {
    auto& b = bridge();
    b.addEventListener(
        QivSDKEvent::INIT_SUC,
        [](const QivSDKEvent&) {
            // Login waits for this event, so initSDK() only begins the sequence and returns
            // without knowing whether it succeeded.
            bridge().log("初始化成功......");
            bridge().login();
            bridge().log("发送登录请求....");
        },
        this);
    b.addEventListener(
        QivSDKEvent::LOGIN_SUC, [](const QivSDKEvent&) { bridge().log("登录成功...."); }, this);
    b.addEventListener(
        QivSDKEvent::LOGOUT, [](const QivSDKEvent&) { bridge().log("登出......"); }, this);
    b.addEventListener(
        QivSDKEvent::PLAY_VIDEO_SUC,
        [](const QivSDKEvent& e) {
            std::string result = videoResultText(e.data);
            bridge().log("看视频回调." + result);
            // Dispatch is synchronous: the tip is added and the save handed over before this
            // handler returns. Results such as "0" or "undefined" are sent too, and Main ignores
            // them because they do not count as a positive number.
            GameDispatcher::dispatcher().dispatchEvent(GameEvent(GameEvent::VIDEO_RESULT, result));
        },
        this);
}

SDKManager& SDKManager::getInstance() {
    if (!instance) instance = std::make_unique<SDKManager>(Key{});
    return *instance;
}

void SDKManager::setAudio(platform::Audio* a) {
    // Borrowed, not owned: the audio object must outlive its use here or be replaced with null,
    // which turns the two volume handlers into no-ops.
    audio = a;
}

void SDKManager::resetForTests() {
    // Destroying the manager also retires its bridge listeners. The next getInstance() builds a
    // new one that registers its own, so events are not handled twice.
    instance.reset();
    audio = nullptr;
}

// Only `dataType` and the two times differ between reports; the role and server fields are fixed.
// Both times come from one clock reading, so they are equal within a report.
QivSubmitExtraData SDKManager::extraData(int dataType) {
    // The one wall-clock reading of the game: the native layer wants real report times.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    QivSubmitExtraData d;
    d.dataType = dataType;
    d.moneyNum = 100;
    d.roleCreateTime = std::to_string(ms);
    d.roleID = "role_100";
    d.roleName = "test_112";
    d.roleLevel = "10";
    d.roleLevelUpTime = d.roleCreateTime;
    d.serverID = 10;
    d.serverName = "server_10";
    return d;
}

std::string SDKManager::videoResultText(const Json& status) {
    if (!status.is_object()) return "undefined";
    auto it = status.find("videoResult");
    if (it == status.end()) return "undefined"; // not a number: the listener counts it as 0
    const Json& v = *it;
    // Text passes unchanged, so "1" and the number 1 reach the listener alike.
    if (v.is_string()) return v.get<std::string>();
    // 1.0 reads as "1", as the native layer means it.
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The limit keeps the cast in range, where a double still holds whole numbers exactly. 1.0
        // becomes "1", while 1.5 fails the floor test and is left to toText().
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
    }
    return com::qiv::sdk::extension::data::toText(v);
}

void SDKManager::initSDK() {
    // The listeners are already in place, since the constructor added them, so even an INIT_SUC
    // raised inside init() would be heard.
    bridge().init();
    bridge().log("发送初始化请求....");
}

void SDKManager::submitExtraData(int dataType) {
    bridge().qiv_submitExtraData(extraData(dataType));
}

void SDKManager::qiv_setUserInfo(const std::string& level, const std::string& buff,
                                 const std::string& coin) {
    // The pairs form one JSON object whose three values are all strings; callers convert numbers
    // first, as Main does with the level and the tip count.
    bridge().qiv_setUserInfo(Json{{"user_level", level}, {"user_buff", buff}, {"user_coin", coin}});
}

void SDKManager::onExit() {
    bridge().sdkExit();
}

void SDKManager::showToast(const std::string& msg) {
    bridge().qiv_toast(msg);
}

void SDKManager::qiv_startLevel(int level) {
    display::trace("开始关卡   " + std::to_string(level));
    bridge().qiv_startLevel(level);
}

void SDKManager::qiv_finishLevel(int level) {
    display::trace("胜利关卡   " + std::to_string(level));
    bridge().qiv_finishLevel(level);
}

bool SDKManager::qiv_getIntersFlag() {
    bridge().log("获取插屏标志位....");
    // The bridge answers in its own form, and isYes() reduces that to a bool. The other flag
    // getters work the same way.
    return QivSDKInterface::isYes(bridge().qiv_getIntersFlag());
}

void SDKManager::showInterstitialAd(int level) {
    bridge().qiv_showInters(level);
    bridge().log("显示插屏....");
}

bool SDKManager::qiv_getRateFlag() {
    return QivSDKInterface::isYes(bridge().qiv_getRateFlag());
}

void SDKManager::onEvaluate() {
    display::trace("评价弹窗");
    bridge().qiv_rate();
}

bool SDKManager::qiv_getVideoFlag() {
    return QivSDKInterface::isYes(bridge().qiv_getVideoFlag());
}

void SDKManager::qiv_showVideo() {
    bridge().qiv_showVideo();
}

void SDKManager::handleActivate() {
    // Only the global volume changes. SoundManager's entries keep their levels, so the mix need
    // not be set again on return.
    if (audio) audio->setGlobalVolume(1);
}

void SDKManager::handleDeactivate() {
    // Sets a fixed value instead of toggling, so repeated calls do no harm. Main calls this on
    // going to the background, just before flushing the storage.
    if (audio) audio->setGlobalVolume(0);
}

void SDKManager::qiv_isAdControlJugde() {
    bridge().log("获取广告控制信息....");
    bridge().qiv_isAdControlJugde();
}

bool SDKManager::qiv_getBannerFlag() {
    bridge().log("获取广告标志位....");
    return QivSDKInterface::isYes(bridge().qiv_getBannerFlag());
}

void SDKManager::qiv_showBanner() {
    bridge().qiv_showBanner();
    bridge().log("显示banner....");
}

void SDKManager::qiv_hideBanner() {
    bridge().qiv_hideBanner();
    bridge().log("隐藏banner....");
}

void SDKManager::qiv_showSplash() {
    bridge().qiv_showSplash();
}

bool SDKManager::qiv_getSplashFlag() {
    return QivSDKInterface::isYes(bridge().qiv_getSplashFlag());
}

void SDKManager::qiv_share() {
    display::trace("分享");
    bridge().qiv_share();
}

void SDKManager::qiv_failLevel(int level) {
    display::trace("失败关卡   " + std::to_string(level));
    bridge().qiv_failLevel(level);
}

void SDKManager::qiv_userCustomEvent(const std::string& smg) {
    display::trace("自定义事件" + smg);
    bridge().qiv_userCustomEvent(smg);
}

void SDKManager::log(const std::string& smg) {
    bridge().log(smg);
}

void SDKManager::showDialog(const std::string&, const std::string&, const std::string&,
                            const std::string&) {}

void SDKManager::email(const std::string&, const std::string&, const std::string&) {}

void SDKManager::qiv_fetchInters() {}

} // namespace billing
