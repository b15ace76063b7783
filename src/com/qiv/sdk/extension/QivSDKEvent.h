#pragma once
#include "com/qiv/sdk/extension/data/Json.h"

#include <string>
#include <utility>

namespace com::qiv::sdk::extension {

// An event announced by the native bridge.
class QivSDKEvent {
  public:
    static constexpr const char* INIT_SUC = "OnQivInitSuc";
    static constexpr const char* LOGIN_SUC = "OnQivLoginSuc";
    static constexpr const char* LOGOUT = "OnQivLogout";
    static constexpr const char* PLAY_VIDEO_SUC = "OnPlayVideoSuc";
    static constexpr const char* GET_ADS_INFO = "OnGetAdsInfo";

    explicit QivSDKEvent(std::string type, data::Json data = nullptr)
        : type(std::move(type)), data(std::move(data)) {}
    virtual ~QivSDKEvent() = default;
    QivSDKEvent(const QivSDKEvent&) = default;
    QivSDKEvent& operator=(const QivSDKEvent&) = default;

    std::string type;
    // The parsed status object of "OnPlayVideoSuc" and "OnGetAdsInfo"; null for the others.
    data::Json data;
};

} // namespace com::qiv::sdk::extension
