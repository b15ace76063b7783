#pragma once
#include <optional>
#include <string>
#include <utility>

namespace billing {

// An application event on the bus: a name and an optional value. It reaches only the bus's
// listeners and cannot be cancelled.
class GameEvent {
  public:
    // A rewarded video has ended; the value is the video result as text.
    static constexpr const char* VIDEO_RESULT = "video_result";
    // The tip counter of the game record changed; no value.
    static constexpr const char* FLUSH_TIPS_NUM = "flush_tips_num";

    explicit GameEvent(std::string type, std::optional<std::string> value = std::nullopt)
        : type(std::move(type)), value(std::move(value)) {}

    GameEvent clone() const { return GameEvent(type, value); }

    std::string type;
    std::optional<std::string> value;
};

} // namespace billing
