#pragma once
#include "com/qiv/sdk/extension/data/QivLoginResult.h"
#include "display/Lifetime.h"
#include "display/Picture.h"
#include "display/Stage.h"
#include "display/Timer.h"
#include "platform/Host.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::services {

// The publisher's service layer as a desktop build has it: logs every call and status to
// <data-dir>/native.log, answers start-up and login, shows notices, simulated adverts and a
// real exit dialog on the stage, and answers the flag queries from <data-dir>/services.json.
// Everything it shows, and every timer and pending answer, dies with it. The stage must
// outlive it.
class ServiceSimulator : public NativeChannel, public display::Lifetime {
  public:
    struct Flags {
        bool video = true;
        bool interstitial = false;
        bool rate = true;
        bool banner = false;
        bool splash = false;
        bool operator==(const Flags&) const = default;
    };

    static constexpr const char* kLogFile = "native.log";
    static constexpr const char* kSettingsFile = "services.json";
    static constexpr std::size_t kMaxSettingsBytes = 1 << 20;
    static constexpr const char* kFakeToken = "sim-token-0d15ea5e";
    static constexpr display::Ms kAnswerDelay = 50;
    static constexpr display::Ms kToastTime = 2000;
    static constexpr int kAdvertSeconds = 5;

    ServiceSimulator(std::filesystem::path dataDir, display::Stage& stage,
                     std::function<void()> quit);
    ~ServiceSimulator() override;
    ServiceSimulator(const ServiceSimulator&) = delete;
    ServiceSimulator& operator=(const ServiceSimulator&) = delete;

    std::string call(const std::string& function, const std::optional<std::string>& arg) override;

    const Flags& flags() const { return flags_; }
    // The flags of a settings file; the defaults (and a trace line) for whatever is missing
    // or broken.
    static Flags readFlags(const std::filesystem::path& file);
    // The login the simulator reports.
    static com::qiv::sdk::extension::data::QivLoginResult fakeLogin(bool switchAccount = false);

    std::filesystem::path logPath() const { return dataDir_ / kLogFile; }
    bool showingToast() const { return toast_ != nullptr; }
    bool showingAdvert() const { return advert_ != nullptr; }
    bool showingExitDialog() const { return exitDialog_ != nullptr; }

  private:
    void writeLine(const std::string& line);
    void answerLater(std::string code, std::string text);
    void deliver(const std::string& code, const std::string& text);

    void showToast(const std::string& text);
    void hideToast();
    void showAdvert(bool rewarded);
    void closeAdvert(bool watched);
    void showExitDialog();
    void closeExitDialog();

    std::filesystem::path dataDir_;
    display::Stage& stage_;
    std::function<void()> quit_;
    std::ofstream log_;
    Flags flags_;
    // Answers on their way, cancelled when the simulator goes.
    std::map<std::uint64_t, display::Clock::TaskId> pending_;
    std::uint64_t nextAnswer_ = 0;

    std::unique_ptr<display::DisplayObject> toast_;
    display::Timer toastTimer_{kToastTime, 1};

    std::unique_ptr<display::DisplayObject> advert_;
    display::TextField* countdown_ = nullptr;
    display::Timer advertTimer_{1000, kAdvertSeconds};
    bool rewarded_ = false;

    std::unique_ptr<display::DisplayObject> exitDialog_;
};

} // namespace platform::services
