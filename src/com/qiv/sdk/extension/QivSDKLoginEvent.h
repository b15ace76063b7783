#pragma once
#include "com/qiv/sdk/extension/QivSDKEvent.h"
#include "com/qiv/sdk/extension/data/QivLoginResult.h"

#include <utility>

namespace com::qiv::sdk::extension {

// Announced as "OnQivLoginSuc" when the native layer reports a successful login.
class QivSDKLoginEvent : public QivSDKEvent {
  public:
    explicit QivSDKLoginEvent(data::QivLoginResult result)
        : QivSDKEvent(LOGIN_SUC), loginResult(std::move(result)) {}

    data::QivLoginResult loginResult;
};

} // namespace com::qiv::sdk::extension
